/*
 * Tracks whether a pointer hovers over or presses a control and fades its graphic's tint to match.
 * The pointer handlers only set flags; OnUpdate derives the state from them each frame and moves
 * the tint along. Enabling snaps to the right colour, and disabling clears the flags and returns
 * the graphic to white.
 */
#include "engine/ui/control.h"

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine::ui {

bool UIControl::IsInteractive() const { return interactable && IsActiveAndEnabled(); }

ControlState UIControl::State() const {
  if (!interactable) return ControlState::Disabled;
  // A press shows only while the pointer is still over the control; dragged off, it looks Normal,
  // and coming back makes it Pressed again.
  if (pressed_ && hovered_) return ControlState::Pressed;
  if (hovered_) return ControlState::Highlighted;
  return ControlState::Normal;
}

UIGraphic* UIControl::TargetGraphic() const {
  if (UIGraphic* g = targetGraphic.Get()) return g;
  return GetComponent<UIGraphic>();
}

void UIControl::OnPointerEnter(const PointerEvent&) { hovered_ = true; }
void UIControl::OnPointerExit(const PointerEvent&) { hovered_ = false; }

void UIControl::OnPointerDown(const PointerEvent&) {
  if (IsInteractive()) pressed_ = true;
}

// Cleared even when not interactive, or a control switched off in mid-press would stay pressed.
void UIControl::OnPointerUp(const PointerEvent&) { pressed_ = false; }

Color UIControl::TintFor(ControlState state) const {
  if (transition != Transition::ColorTint) return Color::White();
  switch (state) {
    case ControlState::Highlighted: return highlightedColor;
    case ControlState::Pressed: return pressedColor;
    case ControlState::Disabled: return disabledColor;
    case ControlState::Normal: break;
  }
  return normalColor;
}

void UIControl::ApplyTint(bool instant) {
  const Color target = TintFor(State());
  if (target != toTint_) {
    UIGraphic* graphic = TargetGraphic();
    // Starts from the tint now showing, so a state change in the middle of a fade causes no jump.
    fromTint_ = graphic ? graphic->StateTint() : toTint_;
    toTint_ = target;
    fade_ = 0;
  }
  if (instant || fadeDuration <= 0) {
    fade_ = 1;
  } else if (fade_ < 1) {
    // Unscaled time keeps the fade independent of the time scale. With a duration of 0.1 and
    // frames of 0.025 it takes four updates; min stops it at exactly 1.
    fade_ = std::min(1.0f, fade_ + Time::UnscaledDeltaTime() / fadeDuration);
  }
  if (UIGraphic* graphic = TargetGraphic()) graphic->SetStateTint(Color::Lerp(fromTint_, toTint_, fade_));
}

void UIControl::OnEnable() {
  toTint_ = TintFor(State());
  // With both ends equal, ApplyTint sees no change of target and just applies the colour.
  fromTint_ = toTint_;
  ApplyTint(true);
}

void UIControl::OnDisable() {
  hovered_ = pressed_ = false;
  if (UIGraphic* graphic = TargetGraphic()) graphic->SetStateTint(Color::White());
  fromTint_ = toTint_ = Color::White();
}

void UIControl::OnUpdate() { ApplyTint(false); }

void UIControl::Reflect(TypeBuilder<UIControl>& t) {
  t.Field("interactable", &UIControl::interactable)
      .Field("transition", &UIControl::transition)
      .Field("targetGraphic", &UIControl::targetGraphic)
      .Field("normalColor", &UIControl::normalColor)
      .Field("highlightedColor", &UIControl::highlightedColor)
      .Field("pressedColor", &UIControl::pressedColor)
      .Field("disabledColor", &UIControl::disabledColor)
      .Field("fadeDuration", &UIControl::fadeDuration)
      .Method("SetInteractable", &UIControl::SetInteractable);
}

}  // namespace engine::ui
