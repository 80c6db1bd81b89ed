#pragma once
// The integer part of a float as the effects count with it, kept inside int range so a wild
// value from content or a far-off pointer cannot overflow the conversion.
#include <algorithm>
#include <cmath>

namespace effects_detail {

inline int WholePart(float value) {
  constexpr float kLimit = 1e6f;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace effects_detail
