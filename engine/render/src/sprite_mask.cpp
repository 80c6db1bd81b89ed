/*
 * Works out a mask's corners and bounds in the world from its sprite or, without one, from a box
 * of its own size.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/affine.h"
#include "engine/render/renderer.h"

namespace engine {

std::array<Vec2, 4> SpriteMask::WorldCorners() const {
  std::array<Vec2, 4> local;
  if (sprite) {
    local = sprite->LocalCorners();
  } else {
    // Centred on the origin: size (2, 1) spans (-1, -0.5) to (1, 0.5).
    const Vec2 h = size * 0.5f;
    local = {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
  }
  const Affine2 world = WorldAffine(*transform());
  for (Vec2& p : local) p = world.Apply(p);
  return local;
}

Bounds SpriteMask::WorldBounds() const {
  const auto corners = WorldCorners();
  // The corners are already in world space, so they must not be transformed again.
  return MapBounds(corners, Affine2::Identity());
}

void SpriteMask::Reflect(TypeBuilder<SpriteMask>& t) {
  t.Field("sprite", &SpriteMask::sprite).Field("size", &SpriteMask::size).Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

}  // namespace engine
