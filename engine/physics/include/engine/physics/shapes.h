#pragma once
// Collider geometry in 2D: a shape in an object's local space, placed in the world by the
// object's local-to-world map (position, rotation, non-uniform scale, parents).
//
// Boxes and polygons follow the map exactly (a rotated parent with non-uniform scale skews
// them). A circle stays a circle: its radius grows with the larger of the two axis scales,
// as the engines this game was written for do it.
#include "engine/math.h"
#include "engine/render/affine.h"

#include <span>
#include <vector>

namespace engine {

struct CircleShape {
  Vec2 offset;
  float radius = 0.5f;
};

struct BoxShape {
  Vec2 offset;
  Vec2 size{1, 1};
};

struct PolygonShape {
  Vec2 offset;
  std::vector<Vec2> points;  // one closed path, either winding; even-odd inside
};

namespace shapes {

// Edges count as inside. A map that squashes space flat (a zero scale) contains no point.
bool Contains(const CircleShape& shape, const Affine2& toWorld, Vec2 world);
bool Contains(const BoxShape& shape, const Affine2& toWorld, Vec2 world);
bool Contains(const PolygonShape& shape, const Affine2& toWorld, Vec2 world);

// Axis-aligned world bounds (z = 0). A polygon without points has empty bounds at its offset.
Bounds WorldBounds(const CircleShape& shape, const Affine2& toWorld);
Bounds WorldBounds(const BoxShape& shape, const Affine2& toWorld);
Bounds WorldBounds(const PolygonShape& shape, const Affine2& toWorld);

// Even-odd test of a point against a closed path (no transform).
bool PolygonContains(std::span<const Vec2> points, Vec2 p);

}  // namespace shapes
}  // namespace engine
