#pragma once
// Slider: a value in [minValue, maxValue], clamped on every write (also when the range changes),
// shown by a fill rectangle and a handle, and set by pressing or dragging along the slider.
// onValueChanged runs whenever the value actually changes.
//
// The fill's anchors run from the slider's start to the value; the handle's anchors sit at the
// value. Both are laid out inside their parents (the fill area and the handle area); a press or
// drag maps the pointer into the handle area (or the fill area, or the slider itself).
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public UIControl, public DragHandler {
 public:
  Ref<UIRect> fillRect;
  Ref<UIRect> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  Event<float> onValueChanged;

  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at minValue, 1 at maxValue (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  static void Reflect(TypeBuilder<Slider>& t);

 protected:
  void OnCreate() override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  bool Horizontal() const;
  bool Reversed() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine::ui
