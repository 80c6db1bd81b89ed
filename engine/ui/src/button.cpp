/*
 * Runs onClick when a pointer click or a direct call to Press arrives while the control is
 * interactive.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (IsInteractive()) onClick.Invoke();
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Base<UIControl>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace engine::ui
