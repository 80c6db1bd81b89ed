#pragma once
// Button: raises onClick when clicked (pressed and released over it) while interactive.
#include "engine/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

class Button : public UIControl, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  // Clicks it from code (or scene data) when it is interactive.
  void Press();

  static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine::ui
