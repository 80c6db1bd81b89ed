#pragma once
// ShowHideTarget: a pop-up target for tap games. Show raises it from its hiding place to the shown
// place (out-quad, showTime) and makes it touchable; after appearTime it sinks back by itself
// unless it was hit or hidden meanwhile. Hit blinks it, swells it for 0.1 s and pulls it back into
// hiding in hideTime / 2. The game decides what a touch means and calls Hit.
//
// A self-hide belongs to the show that scheduled it: a target hit and shown again before that
// show's delay ran out is not hidden early by it.
//
// Scene-data fields as declared; operations bound by name: Show (no callback), Hide, Hit.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

#include <functional>
#include <string>

class FlashObject;
namespace Vorlin::Module::Input {
class UserInput;
}

class ShowHideTarget : public engine::Component {
 public:
  static constexpr float kHitSwell = 1.2f;
  static constexpr float kHitSwellTime = 0.1f;

  engine::Vec3 moveDir;
  bool isRelative = false;
  float appearTime = 1;
  float showTime = 0.75f;
  float hideTime = 0.5f;
  float hideScale = 1;
  float showScale = 1;
  std::string appearSoundName;
  std::string appearEffectName;
  std::string hideSoundName;
  bool saveStart = false;
  engine::Vec3 startPosition;

  bool Waiting() const { return waiting_; }
  FlashObject* Flash() const;
  Vorlin::Module::Input::UserInput* UserInput() const;

  void Show(std::function<void()> onEnded);
  void ShowTarget() { Show(nullptr); }
  void Hide();
  void Hit();

  static void Reflect(engine::TypeBuilder<ShowHideTarget>& t);

 protected:
  void OnCreate() override;

 private:
  void PlayEffect(const std::string& key);
  bool waiting_ = true;
  unsigned showId_ = 0;  // which show a pending self-hide belongs to
};
