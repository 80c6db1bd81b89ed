/*
 * Drives a UI button that shrinks or grows its target image, plays a click sound and reports
 * press, release and completion. A press must pass the repeat guard before it sounds, fires
 * onPress and sets _isPressed; a release completes the click only if that flag is set and the
 * pointer is still inside. Both scale directions go through TweenTarget, which works from the size
 * and scale recorded at creation. While Interactouble is false, pointer events are ignored.
 */
#include "core/input/custom_ui_button.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace Vorlin::Module::Core {

void CustomUIButton::OnCreate() {
  engine::ui::Image* target = scaleTarget.Get();
  if (!target) {
    engine::LogWarning("CustomUIButton \"{}\" has no scaleTarget; it will not shrink", gameObject()->Path());
    // Presses still work without a target, since TweenTarget returns early.
    return;
  }
  if (engine::ui::UIRect* rect = target->GetComponent<engine::ui::UIRect>()) _originTargetSize = rect->Size();
  _originTargetScale = target->transform()->LocalScale();
}

// Showing the button again rearms a `once` button.
void CustomUIButton::OnEnable() { PlayedOnce = false; }

void CustomUIButton::OnPointerEnter(const engine::ui::PointerEvent&) {
  if (!Interactouble) return;
  _isEnter = true;
}

void CustomUIButton::OnPointerExit(const engine::ui::PointerEvent&) {
  if (!Interactouble) return;
  _isEnter = false;
  // Leaving restores the look but keeps _isPressed, so returning and releasing inside still
  // completes the click.
  if (_isPressed) SetScaleInActive(nullptr);
}

void CustomUIButton::OnPointerDown(const engine::ui::PointerEvent&) {
  if (!Interactouble) return;
  const int64_t allowed = pressAllowElapsedMilliSec;
  // With 500 ms allowed, a press 200 ms after the last accepted one is dropped without restarting
  // the clock, so one at 600 ms is accepted.
  if (sw.IsRunning() && sw.ElapsedMilliseconds() < allowed) {
    engine::Log("연타하지마세요");
    return;
  }
  if (!sw.IsRunning() || sw.ElapsedMilliseconds() > allowed) sw.Restart();
  PlayInstanceSound();
  onPress.Invoke();
  _isPressed = true;
  if (_isEnter) SetScaleAcitve();
}

void CustomUIButton::OnPointerUp(const engine::ui::PointerEvent&) {
  if (!Interactouble) return;
  onRelease.Invoke();
  // onRelease has already fired by now, even for a release outside; completion is stricter. The
  // flag is cleared afterwards because this test reads it.
  if (_isEnter && _isPressed) SetScaleInActive([this] { OnComplete(); });
  _isPressed = false;
}

void CustomUIButton::TweenTarget(float factor) {
  engine::ui::Image* target = scaleTarget.Get();
  if (!target) return;
  engine::ui::UIRect* rect = target->GetComponent<engine::ui::UIRect>();
  if (isBasedScale) {
    engine::Ref<engine::ui::UIRect> rectRef(rect);
    const engine::Vec2 keptPivot = rect ? rect->Pivot() : engine::Vec2{0.5f, 0.5f};
    // Scaling happens around the pivot, so it is centred for the tween and put back on completion.
    // The callback holds a Ref because the rect may be gone by then.
    if (rect) rect->SetPivot({0.5f, 0.5f});
    engine::tween::Scale(target->transform(), _originTargetScale * factor, SCALING_DURATION)
        .OnComplete([rectRef, keptPivot] {
          if (engine::ui::UIRect* r = rectRef.Get()) r->SetPivot(keptPivot);
        });
  } else if (rect) {
    // Resizes from the original: width 200 with factor 0.9 goes to 180 on every press.
    engine::tween::Resize(rect, _originTargetSize * factor, SCALING_DURATION);
  }
}

void CustomUIButton::SetScaleAcitve() { TweenTarget(activeSize); }

void CustomUIButton::SetScaleInActive(const std::function<void()>& endCallback) {
  // The callback runs before the tween starts, so onComplete listeners do not wait for the
  // animation.
  if (endCallback) endCallback();
  TweenTarget(inactiveSize);
}

void CustomUIButton::OnComplete() {
  if (once) {
    if (PlayedOnce) return;
    PlayedOnce = true;
  }
  onComplete.Invoke();
}

void CustomUIButton::PlayInstanceSound() {
  auto clip = engine::Resources::Load<engine::AudioClip>(kClickSoundPath);
  if (!clip) return;
  // The sound gets its own object, so it keeps playing if a listener hides or destroys the button.
  // A 0.3 s clip keeps its holder for 1.3 s.
  engine::GameObject* holder = engine::GameObject::Create("CustomUI Button Instance SoundSource");
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->clip = clip;
  source->Play();
  audioSource = source;
  engine::Destroy(holder, clip->Length() + 1.0f);
}

void CustomUIButton::Reflect(engine::TypeBuilder<CustomUIButton>& t) {
  t.Base<UIButtonState>()
      .Field("SCALING_DURATION", &CustomUIButton::SCALING_DURATION)
      .Field("scaleTarget", &CustomUIButton::scaleTarget)
      .Field("isBasedScale", &CustomUIButton::isBasedScale)
      .Field("once", &CustomUIButton::once)
      .Field("Interactouble", &CustomUIButton::Interactouble)
      .Field("inactiveSize", &CustomUIButton::inactiveSize)
      .Field("activeSize", &CustomUIButton::activeSize)
      .Field("onPress", &CustomUIButton::onPress)
      .Field("onRelease", &CustomUIButton::onRelease)
      .Field("onComplete", &CustomUIButton::onComplete)
      .Field("pressAllowElapsedMilliSec", &CustomUIButton::pressAllowElapsedMilliSec)
      .Method("SetScaleAcitve", &CustomUIButton::SetScaleAcitve)
      .Method("OnComplete", &CustomUIButton::OnComplete)
      .Method("PlayInstanceSound", &CustomUIButton::PlayInstanceSound);
}

}  // namespace Vorlin::Module::Core
