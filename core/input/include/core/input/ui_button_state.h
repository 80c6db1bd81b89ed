#pragma once
// UIButtonState: a component that hears the UI pointer events of its element (enter, exit, down,
// up; the up goes to the element that got the down). Derived buttons override what they need.
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/ui/pointer_events.h"

namespace Vorlin::Module::Core {

class UIButtonState : public engine::Component,
                      public engine::ui::PointerEnterHandler,
                      public engine::ui::PointerExitHandler,
                      public engine::ui::PointerDownHandler,
                      public engine::ui::PointerUpHandler {
 public:
  void OnPointerEnter(const engine::ui::PointerEvent&) override {}
  void OnPointerExit(const engine::ui::PointerEvent&) override {}
  void OnPointerDown(const engine::ui::PointerEvent&) override {}
  void OnPointerUp(const engine::ui::PointerEvent&) override {}

  static void Reflect(engine::TypeBuilder<UIButtonState>&) {}
};

}  // namespace Vorlin::Module::Core
