/*
 * Turns raw pointer events into a two-value button state and animates the scale from it. The
 * pointer handlers only set the pressed and hover flags; Refresh derives the state and announces
 * real changes through onStateChanged, which AutoScaleButton listens to.
 */
#include "core/input/button_state.h"

#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

void ButtonState::OnPointerDown(const engine::ui::PointerEvent&) {
  isPressed = true;
  Refresh();
}

void ButtonState::OnPointerUp(const engine::ui::PointerEvent&) {
  isPressed = false;
  Refresh();
}

void ButtonState::OnPointerEnter(const engine::ui::PointerEvent&) {
  isHover = true;
  Refresh();
}

void ButtonState::OnPointerExit(const engine::ui::PointerEvent&) {
  isHover = false;
  Refresh();
}

void ButtonState::Refresh() {
  const EButtonState previous = state;
  // Sliding off a held button gives Normal; sliding back on while still holding gives
  // PressedWithHover again, because isPressed survives the exit.
  state = isPressed && isHover ? EButtonState::PressedWithHover : EButtonState::Normal;
  if (state != previous) onStateChanged.Invoke(previous, state);
}

void ButtonState::Reflect(engine::TypeBuilder<ButtonState>& t) {
  t.Field("onStateChanged", &ButtonState::onStateChanged);
}

void AutoScaleButton::OnCreate() {
  // Every tween target is computed from this stored scale, so repeated presses never compound.
  originScale = transform()->LocalScale();
  _listener = onStateChanged.AddListener(
      [this](EButtonState previous, EButtonState next) { OnStateChanged(previous, next); });
}

void AutoScaleButton::OnDestroy() {
  onStateChanged.RemoveListener(_listener);
  _listener = 0;
  engine::TweenManager::Kill(this);
}

void AutoScaleButton::OnStateChanged(EButtonState, EButtonState next) {
  // A fade still running would fight the new one over the same scale; the new one continues from
  // wherever the old one stopped.
  engine::TweenManager::Kill(this);
  const engine::Vec3 end =
      next == EButtonState::PressedWithHover ? originScale * pressedScaleMultiplier : originScale;
  engine::tween::Scale(transform(), end, fadeDuration).SetTag(this);
}

void AutoScaleButton::Reflect(engine::TypeBuilder<AutoScaleButton>& t) {
  t.Base<ButtonState>()
      .Field("pressedScaleMultiplier", &AutoScaleButton::pressedScaleMultiplier)
      .Field("fadeDuration", &AutoScaleButton::fadeDuration);
}
