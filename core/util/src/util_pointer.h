#pragma once
// Where "the pointer" is: the mouse where there is one, else the first touch.
#include <optional>

#include "engine/input/input.h"
#include "engine/math.h"

namespace util_detail {

inline std::optional<engine::Vec2> PointerScreenPosition() {
  if (engine::Input::MousePresent()) return engine::Input::MousePosition();
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  return std::nullopt;
}

}  // namespace util_detail
