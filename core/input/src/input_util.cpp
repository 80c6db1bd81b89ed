/*
 * Turns the mouse or a touch into the pointer id the UI query expects; an index is only a slot,
 * whereas fingerId identifies the finger.
 */
#include "core/input/input_util.h"

#include "engine/input/input.h"

namespace Vorlin::Module::Input {

bool Util::IsMouseOverUI() { return engine::Input::IsPointerOverUI(engine::Input::kMousePointerId); }

bool Util::IsTouchOverUI(int touchIndex) {
  if (touchIndex < 0 || touchIndex >= engine::Input::TouchCount()) return IsMouseOverUI();
  return engine::Input::IsPointerOverUI(engine::Input::GetTouch(touchIndex).fingerId);
}

}  // namespace Vorlin::Module::Input
