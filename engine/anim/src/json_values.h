#pragma once
// Readers for the small value shapes our anim files use. Each returns nullopt on a wrong shape
// and never throws, so the caller can name the place in its log line.
#include "engine/math.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine::anim_json {

using Json = nlohmann::ordered_json;

inline std::optional<float> ReadFloat(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  double v = j.get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

inline std::optional<int> ReadInt(const Json& j) {
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v < -1'000'000'000LL || v > 1'000'000'000LL) return std::nullopt;
    return static_cast<int>(v);
  }
  return std::nullopt;
}

// [x, y]
inline std::optional<Vec2> ReadVec2(const Json& j) {
  if (!j.is_array() || j.size() != 2) return std::nullopt;
  auto x = ReadFloat(j[0]), y = ReadFloat(j[1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

// A number for both axes, or [x, y].
inline std::optional<Vec2> ReadScale(const Json& j) {
  if (auto s = ReadFloat(j)) return Vec2{*s, *s};
  return ReadVec2(j);
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
inline std::optional<Color> ReadColor(const Json& j) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      auto v = ReadFloat(j[i]);
      if (!v) return std::nullopt;
      c[i] = *v;
    }
    return Color{c[0], c[1], c[2], c[3]};
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  return std::nullopt;
}

}  // namespace engine::anim_json
