#pragma once
// UIControl: the base of the interactive elements (buttons, toggles, sliders). It tracks the
// pointer over it and pressed on it, and tints its target graphic for the state it is in:
// disabled when not interactable, pressed while pressed with the pointer over it, highlighted
// while hovered, else normal. The tint fades over fadeDuration of real time and multiplies the
// graphic's own colour, so colour tweens of the graphic keep working. Only the pressed tint
// changes the look unless scene data says otherwise: a locked screen keeps its looks.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

enum class Transition { None, ColorTint };
enum class ControlState { Normal, Highlighted, Pressed, Disabled };

class UIControl : public Component,
                  public PointerEnterHandler,
                  public PointerExitHandler,
                  public PointerDownHandler,
                  public PointerUpHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<UIGraphic> targetGraphic;  // none: the graphic on the same object, if any
  Color normalColor = Color::White();
  Color highlightedColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::White();
  float fadeDuration = 0.1f;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  // Interactable, active and enabled.
  bool IsInteractive() const;
  ControlState State() const;
  bool IsPressed() const { return pressed_ && hovered_; }
  UIGraphic* TargetGraphic() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  static void Reflect(TypeBuilder<UIControl>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Color TintFor(ControlState state) const;
  void ApplyTint(bool instant);

  bool hovered_ = false;
  bool pressed_ = false;
  Color fromTint_ = Color::White(), toTint_ = Color::White();
  float fade_ = 1;  // 0..1 through the current fade
};

}  // namespace engine::ui
