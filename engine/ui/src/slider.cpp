/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rect.
 * Setters and pointer input end in Set, which clamps, ignores unchanged values, updates the
 * visuals and then notifies if asked. Pointer positions become a fraction of the area the handle
 * or fill moves in, mirrored for reversed directions. Loading bypasses Set, so OnCreate puts the
 * value in range afterwards.
 */
#include "engine/ui/slider.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"

#include <cmath>

namespace engine::ui {

bool Slider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
  // The ends may be given in reverse order, so they are sorted before clamping. NaN becomes the
  // low end, because it would pass through the clamp and never compare equal in Set.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  if (std::isnan(value)) value = lo;
  // Rounded first: the range holds even when its ends are not whole.
  return math::Clamp(wholeNumbers_ ? std::round(value) : value, lo, hi);
}

void Slider::SetMinValue(float value) {
  if (std::isnan(value) || value == minValue_) return;
  minValue_ = value;
  // Set does nothing when the value still fits, yet the fraction has changed: 5 fills half of 0 to
  // 10 but a quarter of 0 to 20. Hence the separate UpdateVisuals.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value) || value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  if (on == wholeNumbers_) return;
  wholeNumbers_ = on;
  Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  // An empty range has no fraction; 0 avoids dividing by zero.
  if (maxValue_ == minValue_) return 0;
  return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
  Set(math::LerpUnclamped(minValue_, maxValue_, math::Clamp01(t)), true);
}

void Slider::Set(float value, bool notify) {
  value = Clamped(value);
  // A listener that sets the same value again ends here instead of recursing. The visuals are
  // updated before the callback, so listeners see a slider that matches its value.
  if (value == value_) return;
  value_ = value;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = Horizontal() ? 0 : 1;
  const float t = NormalizedValue();
  auto at = [axis](Vec2& v) -> float& { return axis == 0 ? v.x : v.y; };
  if (UIRect* fill = fillRect.Get()) {
    Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    // The fill grows from the end where the slider starts: at t = 0.25 it spans 0 to 0.25, or 0.75
    // to 1 when reversed. The other axis keeps its anchors.
    at(lo) = Reversed() ? 1 - t : 0;
    at(hi) = Reversed() ? 1 : t;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (UIRect* handle = handleRect.Get()) {
    Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    // Both anchors meet in one point, so the handle moves along the axis without stretching.
    at(lo) = at(hi) = Reversed() ? 1 - t : t;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The area the handle (or the fill) moves in; the slider itself without either.
  const UIRect* area = nullptr;
  // The handle's parent is preferred; the fill's is used only if that yields no rect.
  for (const UIRect* part : {handleRect.Get(), fillRect.Get()}) {
    if (!area && part && part->transform()->Parent())
      area = part->transform()->Parent()->GetComponent<UIRect>();
  }
  if (!area) area = GetComponent<UIRect>();
  Vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const Rect r = area->LocalRect();
  float t =
      Horizontal() ? math::InverseLerp(r.x, r.xMax(), local.x) : math::InverseLerp(r.y, r.yMax(), local.y);
  // Mirrored in the same way as in UpdateVisuals, so the handle lands under the pointer.
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  UIControl::OnPointerDown(event);
  // The value jumps to the pressed point at once, without waiting for a drag.
  if (IsInteractive()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractive()) SetFromPointer(event.position);
}

// Writes value_ directly, so loading a scene does not raise onValueChanged.
void Slider::OnCreate() {
  // Scene data sets the range and the value in any order: clamp once they are all in.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.Base<UIControl>()
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetMinValue", &Slider::SetMinValue)
      .Method("SetMaxValue", &Slider::SetMaxValue);
}

}  // namespace engine::ui
