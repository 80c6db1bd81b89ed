#pragma once
// ButtonState: tracks whether its element is pressed and hovered, and reports each change of the
// combined state (pressed while hovered, or not) through onStateChanged(previous, new).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/ui/pointer_events.h"

class ButtonState : public engine::Component,
                    public engine::ui::PointerDownHandler,
                    public engine::ui::PointerUpHandler,
                    public engine::ui::PointerEnterHandler,
                    public engine::ui::PointerExitHandler {
 public:
  enum class EButtonState { Normal = 0, PressedWithHover = 1 };

  engine::Event<EButtonState, EButtonState> onStateChanged;
  EButtonState state = EButtonState::Normal;
  bool isPressed = false;
  bool isHover = false;

  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;
  void OnPointerEnter(const engine::ui::PointerEvent& event) override;
  void OnPointerExit(const engine::ui::PointerEvent& event) override;

  static void Reflect(engine::TypeBuilder<ButtonState>& t);

 private:
  void Refresh();
};

// AutoScaleButton: grows to pressedScaleMultiplier times its scale while pressed under the
// finger, and back when released or left.
class AutoScaleButton : public ButtonState {
 public:
  float pressedScaleMultiplier = 1.2f;
  float fadeDuration = 0.1f;
  // The local scale at creation.
  engine::Vec3 originScale{1, 1, 1};

  static void Reflect(engine::TypeBuilder<AutoScaleButton>& t);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(EButtonState previous, EButtonState next);
  engine::ListenerId _listener = 0;
};
