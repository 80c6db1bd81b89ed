#pragma once
// XraySticker: the bone-sticker board of a visit. The picture of the character shows empty bone
// outlines; a tray holds the bones as stickers in a few slots (the rest wait off the tray and
// move up as slots free). The child drags each sticker onto its outline: a hit fills the outline,
// a miss sends the sticker back to its slot. The board is done when the tray is empty.
//
// A board object holds an OrderStickerUI (the tray, its children the stickers) and a child
// "Corrects" whose children are the outlines, each with a CorrectBone. Each sticker is a
// FlashObject with a UserInput and a BoneSticker; its relativeList names its outline(s).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <string>
#include <vector>

class FlashObject;
namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The tray: slots in order and a waiting place for the stickers beyond them.
class OrderStickerUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> spots;
  engine::Ref<engine::Transform> waitSpot;
  std::vector<engine::Ref<engine::Transform>> itemList;

  // Shuffles the stickers and puts them in the slots in their new order.
  void InitRandomPosition();
  // Takes a placed sticker off the tray; the rest close up (0.5 s) and that place becomes where
  // they return to. Returns how many are left.
  int Subtract(engine::Transform* target);
  // Authoring aid: gives every sticker the outline of the same name under the sibling "Corrects".
  void FindItemRelative();

  // The place of item i: its slot, or the waiting place.
  engine::Vec3 PlaceOf(size_t i) const;

  static constexpr float CLOSE_UP_TIME = 0.5f;

  static void Reflect(engine::TypeBuilder<OrderStickerUI>& t);
};

// A sticker grows while held and shrinks back when let go.
class BoneSticker : public engine::Component {
 public:
  float normalScale = 1;
  float pressScale = 1.2f;
  float judgeDistance = 1;  // kept for the scene data; drops are judged at JUDGE_DISTANCE

  static constexpr const char* BONE_SCALE_ID = "bone_sticker_scale_id";
  static constexpr float SCALE_TIME = 0.15f;

  void ScaleUp();
  void ScaleDown();
  // This sticker's own tween id: stickers never stop each other's scaling.
  std::string ScaleId() const;

  static void Reflect(engine::TypeBuilder<BoneSticker>& t);

 private:
  void ScaleTo(float scale);
};

// An outline of the picture: empty until its bone is placed, then filled in white.
class CorrectBone : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> lineBone;
  engine::Ref<engine::SpriteRenderer> whiteBone;
  engine::Color hideColor{1, 1, 1, 0};

  void Correct();
  bool Corrected() const { return _corrected; }

  static void Reflect(engine::TypeBuilder<CorrectBone>& t);

 private:
  bool _corrected = false;
};

class XraySticker : public GameBase {
 public:
  struct CharacterBoard {
    std::vector<engine::Ref<engine::GameObject>> boneBoardList;  // the character's alternative boards
  };

  // ---- scene data ----
  std::vector<CharacterBoard> characterBoardList;  // by XrayShot::ECharacter
  engine::Ref<engine::GameObject> clearEffect;

  static constexpr float JUDGE_DISTANCE = 1;
  static constexpr float RETURN_TIME = 0.15f;
  static constexpr float CLEAR_TIME = 2;
  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float PULSE_INTERVAL = 1;

  void InitBoardStckers();
  void OnClickStartBoneSticker(FlashObject* sticker);
  void OnClickEndBoneSticker(FlashObject* sticker);
  // Some outline of the board lies closer than JUDGE_DISTANCE to the sticker.
  bool IsWrong(FlashObject* sticker) const;
  void BoneSuccess();

  // ---- what the board stands at (tests and the play-through bot) ----
  engine::GameObject* TargetBoard() const { return _targetBoard.Get(); }
  OrderStickerUI* Tray() const { return _orderStickerUI.Get(); }
  const std::vector<engine::Ref<FlashObject>>& Stickers() const { return _stickerList; }

  static void Reflect(engine::TypeBuilder<XraySticker>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsHit(FlashObject* sticker) const;
  void ReturnSticker(FlashObject* sticker);

  engine::Ref<OrderStickerUI> _orderStickerUI;
  std::vector<engine::Ref<FlashObject>> _stickerList;
  engine::Ref<engine::GameObject> _targetBoard;
  int _chrBoardGroup = -1;  // index into characterBoardList
};
