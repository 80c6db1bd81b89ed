#pragma once
// CustomUIButton: the popups' button. Pressing plays the default click sound, raises onPress and
// shrinks the target graphic; releasing raises onRelease and, when the pointer is still over the
// button, onComplete (at the release, before the graphic grows back). Presses closer together
// than pressAllowElapsedMilliSec are refused, so a hammering finger cannot stack popups.
//
// The click sound plays on a throwaway object outside the sound manager: its mutes and volumes
// do not apply.
#include "core/input/stopwatch.h"
#include "core/input/ui_button_state.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <functional>

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Image;
}

namespace Vorlin::Module::Core {

class CustomUIButton : public UIButtonState {
 public:
  static constexpr float INACTIVE_SIZE = 1;
  static constexpr float ACTIVE_SIZE = 0.8f;
  static constexpr const char* kClickSoundPath = "PopupResources/Sound/DefaultButton";

  float SCALING_DURATION = 0.3f;
  // The graphic that shrinks.
  engine::Ref<engine::ui::Image> scaleTarget;
  // The last click-sound source made.
  engine::Ref<engine::AudioSource> audioSource;
  // Shrink by local scale around the centre instead of by rectangle size.
  bool isBasedScale = false;
  // onComplete fires once per enable.
  bool once = false;
  // While false every pointer event is ignored.
  bool Interactouble = true;
  float inactiveSize = INACTIVE_SIZE;
  float activeSize = ACTIVE_SIZE;

  engine::Event<> onPress;
  engine::Event<> onRelease;
  engine::Event<> onComplete;

  // onComplete has fired since the last enable.
  bool PlayedOnce = false;
  // The least time between two accepted presses.
  int pressAllowElapsedMilliSec = 1000;

  void OnPointerEnter(const engine::ui::PointerEvent& event) override;
  void OnPointerExit(const engine::ui::PointerEvent& event) override;
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;

  void SetScaleAcitve();
  // Runs endCallback at once, then lets the target grow back to rest.
  void SetScaleInActive(const std::function<void()>& endCallback);
  void OnComplete();
  void PlayInstanceSound();

  static void Reflect(engine::TypeBuilder<CustomUIButton>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void TweenTarget(float factor);

  bool _isPressed = true;
  bool _isEnter = true;
  Stopwatch sw;
  engine::Vec2 _originTargetSize;
  engine::Vec3 _originTargetScale;
};

}  // namespace Vorlin::Module::Core
