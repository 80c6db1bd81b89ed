#pragma once
// Small UI widgets placed by scene data:
//
// OnOffSwitch             two objects, one shown for on and one for off (the settings panel's
//                         sound and music switches drive it).
// OnOffPanel              a panel of icons, each with an "on" and an "off" picture, optionally
//                         shuffled in place when first active; turning an icon on can pulse it
//                         and the panel's background. Operations bound by name: IconOn/IconOff
//                         (an index) and IconOnByName/IconOffByName (a tag name).
// NumberTag               a number picture that bounces and then hides, and can follow a target.
// AppearMoveUI            a UI element that starts `offset` away and slides into place when first
//                         active, after `delay`.
// FadeImage               fades its UI image to `alpha` when first active.
// CopyRectTransformSize   each frame the follower takes the target's size and anchored position.
// ConvertImageToSpriteRenderer  authoring: turns a UI image into a world sprite.
//
// Index arguments outside the lists are refused with a log line.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <string>
#include <vector>

class OnOffSwitch : public engine::Component {
 public:
  engine::Ref<engine::GameObject> onObj;
  engine::Ref<engine::GameObject> offObj;

  bool IsOn() const { return isOn_; }
  void SetEnabled(bool enable);
  void Toggle() { SetEnabled(!isOn_); }

  static void Reflect(engine::TypeBuilder<OnOffSwitch>& t);

 private:
  bool isOn_ = false;
};

struct SpriteTag {
  std::string name;
  engine::Ref<engine::GameObject> obj;
  static void Reflect(engine::TypeBuilder<SpriteTag>& t);
};

class OnOffPanel : public engine::Component {
 public:
  static constexpr float kPulseTime = 0.2f;  // each way

  bool useOnAnim = true;
  float iconAnimScale = 1.25f;
  float bgAnimScale = 1.1f;
  bool useSuffle = false;
  engine::Ref<engine::GameObject> bg;
  std::vector<SpriteTag> offIcons;
  std::vector<SpriteTag> onIcons;

  int GetIconCount() const { return int(onIcons.size()); }
  void IconOn(int iconIdx);
  void IconOn(const std::string& iconName);
  void IconOff(int iconIdx);
  void IconOff(const std::string& iconName);

  static void Reflect(engine::TypeBuilder<OnOffPanel>& t);

 protected:
  void OnStart() override;

 private:
  void ScaleAnim(engine::GameObject* target, float mul);
  void SetIcon(size_t index, bool on);
};

class NumberTag : public engine::Component {
 public:
  static constexpr float kBounceScale = 1.2f;
  static constexpr float kBounceTime = 0.4f;

  engine::Ref<engine::SpriteRenderer> image;
  std::vector<std::shared_ptr<const engine::Sprite>> numbers;
  int number = 0;
  engine::Vec3 imageStartPosition;
  engine::Vec3 imageStartScale = engine::Vec3::One();

  void Show(int number);
  void Hide();
  // Bounces the picture (to 1.2 times its start scale and back, twice) and hides it at the end.
  void Action();
  void SetFollowTarget(engine::Transform* target);

  static void Reflect(engine::TypeBuilder<NumberTag>& t);

 protected:
  void OnCreate() override;
};

class AppearMoveUI : public engine::Component {
 public:
  engine::Vec2 offset;
  float duration = 1;
  float delay = 0;
  engine::Ease ease = engine::Ease::Linear;

  static void Reflect(engine::TypeBuilder<AppearMoveUI>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Vec2 _anchoredPosition;
};

class FadeImage : public engine::Component {
 public:
  float alpha = 0.5f;
  float duration = 0.5f;
  static void Reflect(engine::TypeBuilder<FadeImage>& t);

 protected:
  void OnStart() override;
};

class CopyRectTransformSize : public engine::Component {
 public:
  engine::Ref<engine::ui::UIRect> target;
  engine::Ref<engine::ui::UIRect> follower;
  static void Reflect(engine::TypeBuilder<CopyRectTransformSize>& t);

 protected:
  void OnUpdate() override;
};

class ConvertImageToSpriteRenderer : public engine::Component {
 public:
  void Convert();
  static void Reflect(engine::TypeBuilder<ConvertImageToSpriteRenderer>& t);
};
