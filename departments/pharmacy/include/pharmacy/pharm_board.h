#pragma once
// The prescription board: the patient's card that shows two or three medicines, each of another
// kind and a random colour, side by side. Each kind has its own picture component on the board
// (IPharmItem); Init picks the colour and shows it.
#include <array>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "scene/behaviours/pharm_kind.h"

namespace pharmacy {

using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

class IPharmItem {
 public:
  virtual ~IPharmItem() = default;
  // Picks a uniform random colour of the item's kind, shows it and returns its index.
  virtual int Init() = 0;
};

class PharmItemBase : public engine::Component, public IPharmItem {
 public:
  PharmKind kind = PharmKind::Syrup;

  // Each kind's picture says how it picks; the base alone shows nothing and logs it.
  int Init() override;

  static void Reflect(engine::TypeBuilder<PharmItemBase>& t);

 protected:
  // Shows sprites[color] on the renderer; a short list or a missing renderer is logged.
  void SetSprite(engine::SpriteRenderer* renderer, const SpriteList& sprites, int color,
                 const char* what) const;
};

class Syrup : public PharmItemBase {
 public:
  using EColor = SyrupColor;
  engine::Ref<engine::SpriteRenderer> cup, cap, liquid, sticker;
  SpriteList cupColors, capColors, liquidColors, stickerColors;

  int Init() override;
  static void Reflect(engine::TypeBuilder<Syrup>& t);
};

class Pill : public PharmItemBase {
 public:
  using EColor = PillColor;
  engine::Ref<engine::SpriteRenderer> image;
  SpriteList colors;

  int Init() override;
  void InitWithColor(EColor color);
  static void Reflect(engine::TypeBuilder<Pill>& t);
};

class PowderPack : public PharmItemBase {
 public:
  using EColor = PowderPackColor;
  engine::Ref<engine::SpriteRenderer> pack, powder;
  SpriteList packColors, powderColors;

  int Init() override;
  void InitWithColor(EColor color);
  static void Reflect(engine::TypeBuilder<PowderPack>& t);
};

class PillDozen : public PharmItemBase {
 public:
  using EColor = PillDozenColor;
  engine::Ref<engine::SpriteRenderer> image;
  SpriteList colors;

  int Init() override;
  void InitWithColor(EColor color);
  static void Reflect(engine::TypeBuilder<PillDozen>& t);
};

class Vitamin : public PharmItemBase {
 public:
  using EColor = VitaminColor;
  engine::Ref<engine::SpriteRenderer> image;
  SpriteList colors;

  int Init() override;
  void InitWithColor(EColor color);
  static void Reflect(engine::TypeBuilder<Vitamin>& t);
};

class PharmBoard : public engine::Component {
 public:
  using EKind = PharmKind;
  struct Item {
    EKind kind = EKind::Syrup;
    engine::Ref<engine::GameObject> pharmItem;  // carries the kind's IPharmItem
    static void Reflect(engine::TypeBuilder<Item>& t);
  };
  struct Correct {
    EKind kind = EKind::Syrup;
    int uniqueType = 0;  // the colour index of the kind
    bool operator==(const Correct&) const = default;
    static void Reflect(engine::TypeBuilder<Correct>& t);
  };

  static constexpr std::array<float, 2> POSITION_X_TWO_ITEM{-1.7f, 1.7f};
  static constexpr std::array<float, 3> POSITION_X_THREE_ITEM{-2.7f, 0, 2.7f};

  std::vector<Item> itemList;        // one per kind (scene data)
  std::vector<Correct> correctList;  // what this visit asks for, left to right

  // Pops the board in and shows showItemCount (2 or 3) items of different kinds, each in a
  // random colour, at the fixed places; returns what it asks for in left-to-right order.
  std::vector<Correct> Init(int showItemCount);

  static void Reflect(engine::TypeBuilder<PharmBoard>& t);
};

}  // namespace pharmacy
