#pragma once
// UIRaycaster: lets pointers hit the graphics of the canvas on its object (those of a canvas
// nested inside need a raycaster of their own). A canvas without one, or with it disabled, is
// never hit: presses go through it to whatever lies below, and it does not count as "pointer
// over UI". Switching it off is how a screen stops taking touches.
#include "engine/component.h"
#include "engine/reflect.h"

namespace engine::ui {

class UIRaycaster final : public Component {
 public:
  static void Reflect(TypeBuilder<UIRaycaster>&) {}
};

}  // namespace engine::ui
