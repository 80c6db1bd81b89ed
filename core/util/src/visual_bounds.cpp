/*
 * Describes a 2D box attached to a transform, and tweens one such box onto another box or a point.
 * The box is worked out from the transform's current position and local scale on each call, so it
 * follows the object without any update step. Contains and both MoveTo versions rely on Center,
 * and so share the same offset rule.
 */
#include "core/util/visual_bounds.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/transform_tweens.h"

// Only the object's own local scale enters, not its rotation or a parent's scale: an offset of 1
// at scale 2 gives 2.
engine::Vec2 VisualBounds::WorldOffset() const {
  const engine::Vec3 s = transform()->LocalScale();
  return {offset.x * s.x, offset.y * s.y};
}

engine::Vec2 VisualBounds::WorldScale() const {
  const engine::Vec3 s = transform()->LocalScale();
  return {scale.x * s.x, scale.y * s.y};
}

engine::Vec2 VisualBounds::Center() const {
  const engine::Vec3 p = transform()->Position();
  return engine::Vec2{p.x, p.y} + WorldOffset();
}

bool VisualBounds::Contains(engine::Vec3 point) const {
  const engine::Vec2 c = Center();
  const engine::Vec2 size = WorldScale();
  // The edges count as inside: a box 4 wide centred on x = 1 holds x from -1 to 3. The point's z
  // is ignored.
  return std::abs(point.x - c.x) <= size.x / 2 && std::abs(point.y - c.y) <= size.y / 2;
}

void VisualBounds::Reflect(engine::TypeBuilder<VisualBounds>& t) {
  t.Field("offset", &VisualBounds::offset)
      .Field("scale", &VisualBounds::scale)
      .Field("showGizmo", &VisualBounds::showGizmo)
      .Field("borderColor", &VisualBounds::borderColor);
}

void VisualBoundsExtentions::MoveTo(VisualBounds* bounds, VisualBounds* destination, float moveTime,
                                    engine::Ease ease) {
  if (!bounds || !destination) {
    engine::LogError("VisualBounds.MoveTo: {} is missing", bounds ? "the destination" : "the bounds");
    return;
  }
  const engine::Vec2 from = bounds->WorldScale();
  const engine::Vec2 to = destination->WorldScale();
  // Both sizes are divisors in the fit below.
  if (from.x == 0 || from.y == 0) {
    engine::LogError("VisualBounds.MoveTo: \"{}\" has no size to fit", bounds->gameObject()->Path());
    return;
  }
  // The smaller ratio keeps the proportions and fits the box inside the destination: 2 x 4 into 4
  // x 4 gives min(2, 1) = 1.
  const float f = std::min(to.x / from.x, to.y / from.y);
  engine::Transform* t = bounds->transform();
  const engine::Vec3 s = t->LocalScale();
  engine::tween::Scale(t, engine::Vec3{s.x * f, s.y * f, 0}, moveTime);
  const engine::Vec3 p = t->Position();
  // The tween moves the pivot, not the box's centre. Their distance shrinks or grows with the
  // scale, so it is multiplied by f: a pivot 1 left of the centre ends 0.5 left of the
  // destination's centre when f is 0.5.
  const engine::Vec2 offset = engine::Vec2{p.x, p.y} - bounds->Center();
  const engine::Vec2 end = destination->Center() + engine::Vec2{offset.x * f, offset.y * f};
  engine::tween::Move(t, engine::Vec3{end.x, end.y, 0}, moveTime).SetEase(ease);
}

void VisualBoundsExtentions::MoveTo(VisualBounds* bounds, engine::Vec2 destination, float moveTime) {
  if (!bounds) {
    engine::LogError("VisualBounds.MoveTo: the bounds are missing");
    return;
  }
  const engine::Vec3 p = bounds->transform()->Position();
  // The scale does not change here, so the distance from centre to pivot is added in full.
  const engine::Vec2 end = destination + (engine::Vec2{p.x, p.y} - bounds->Center());
  engine::tween::Move(bounds->transform(), engine::Vec3{end.x, end.y, 0}, moveTime);
}
