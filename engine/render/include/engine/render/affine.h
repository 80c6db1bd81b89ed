#pragma once
// A 2D affine map, column-vector convention:
//   x' = a*x + c*y + tx
//   y' = b*x + d*y + ty
// A * B applies B first. Renderers, cameras and colliders pass these around instead of
// position/rotation/scale triples, so parents with non-uniform scale compose exactly.
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotation(float degrees) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale, then rotate about z, then translate: how a transform places its local space.
  static Affine2 TRS(Vec2 translation, float degrees, Vec2 scale) {
    Affine2 m = Rotation(degrees);
    m.a *= scale.x; m.b *= scale.x;
    m.c *= scale.y; m.d *= scale.y;
    m.tx = translation.x; m.ty = translation.y;
    return m;
  }

  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,
            a * o.c + c * o.d,       b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Directions and sizes: no translation.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // The lengths of the mapped unit axes: the world scale a transform shows.
  Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  constexpr Vec2 Origin() const { return {tx, ty}; }

  // None when the map squashes space flat (a zero scale), so callers decide what "inside" means.
  std::optional<Affine2> Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  constexpr bool operator==(const Affine2&) const = default;
};

// Axis-aligned bounds (z = 0) of points after a map; empty at the map's origin for no points.
inline Bounds MapBounds(std::span<const Vec2> points, const Affine2& map) {
  if (points.empty()) return {Vec3(map.Origin()), {}};
  Vec2 lo = map.Apply(points[0]), hi = lo;
  for (Vec2 p : points.subspan(1)) {
    const Vec2 q = map.Apply(p);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Bounds::FromMinMax(Vec3(lo), Vec3(hi));
}

}  // namespace engine
