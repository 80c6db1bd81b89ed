/*
 * Tests points against 2D shapes and computes their world bounds under an affine map. For boxes
 * and polygons, containment brings the point into local space through the inverse, while bounds
 * send the corners out to the world. Circles are handled in world space with a scaled radius.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

bool Contains(const CircleShape& shape, const Affine2& toWorld, Vec2 world) {
  // The circle test needs no inverse, so it must reject flat maps itself: with scales 2 and 0 the
  // larger one would still give a usable radius.
  if (std::fabs(toWorld.Determinant()) < 1e-12f) return false;
  const Vec2 scale = toWorld.AxisScale();
  // Radius 0.5 under scales 2 and 3 gives 1.5; a negative radius acts as its absolute value.
  const float r = std::fabs(shape.radius) * std::max(scale.x, scale.y);
  return (world - toWorld.Apply(shape.offset)).SqrLength() <= r * r;
}

bool Contains(const BoxShape& shape, const Affine2& toWorld, Vec2 world) {
  const auto toLocal = toWorld.Inverse();
  if (!toLocal) return false;
  const Vec2 p = toLocal->Apply(world) - shape.offset;
  // A little slack so points exactly on an edge survive the round trip through the inverse.
  const float slack = 1e-5f;
  // Half sizes are compared around the offset, so size 2 accepts -1 to 1. The slack is in local
  // units and grows with the object's scale.
  return std::fabs(p.x) <= std::fabs(shape.size.x) * 0.5f + slack &&
         std::fabs(p.y) <= std::fabs(shape.size.y) * 0.5f + slack;
}

bool Contains(const PolygonShape& shape, const Affine2& toWorld, Vec2 world) {
  if (shape.points.size() < 3) return false;
  const auto toLocal = toWorld.Inverse();
  if (!toLocal) return false;
  return PolygonContains(shape.points, toLocal->Apply(world) - shape.offset);
}

bool PolygonContains(std::span<const Vec2> points, Vec2 p) {
  bool inside = false;
  const size_t n = points.size();
  // j trails i and starts at the last point, which closes the path. With no points the loop body
  // never runs, so the wrapped n - 1 is not used.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    // Counts edges crossed by a ray towards +x. The y test skips horizontal edges, which also
    // keeps the divisor from being zero, and counts a shared vertex once. For a square from -0.5
    // to 0.5 and p at the origin, only the right edge toggles, so the point is inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Bounds WorldBounds(const CircleShape& shape, const Affine2& toWorld) {
  const Vec2 scale = toWorld.AxisScale();
  const float r = std::fabs(shape.radius) * std::max(scale.x, scale.y);
  return {Vec3(toWorld.Apply(shape.offset)), Vec3(r, r, 0)};
}

Bounds WorldBounds(const BoxShape& shape, const Affine2& toWorld) {
  const Vec2 h{shape.size.x * 0.5f, shape.size.y * 0.5f};
  const Vec2 o = shape.offset;
  const Vec2 corners[4] = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
  return MapBounds(corners, toWorld);
}

Bounds WorldBounds(const PolygonShape& shape, const Affine2& toWorld) {
  if (shape.points.empty()) return {Vec3(toWorld.Apply(shape.offset)), {}};
  // The offset is applied before the map, mirroring Contains, which subtracts it after the
  // inverse.
  return MapBounds(shape.points, toWorld * Affine2::Translation(shape.offset));
}

}  // namespace engine::shapes
