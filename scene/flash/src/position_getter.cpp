/*
 * Supplies spawn positions in three ways: a random point in a box, a random pick from stored
 * points, or the current place of a transform. When there is no point or target, the getters warn
 * and return the origin.
 */
#include "scene/flash/position_getter.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/transform.h"

engine::Vec3 PositionGetter_RandomPointInBounds::GetPosition() {
  const engine::Vec3 lo = bounds.min(), hi = bounds.max();
  // Drawn one after the other, x first: the order a seeded run repeats.
  const float x = engine::random::Range(lo.x, hi.x);
  const float y = engine::random::Range(lo.y, hi.y);
  const float z = engine::random::Range(lo.z, hi.z);
  return {x, y, z};
}

PositionGetter_RandomPoints::PositionGetter_RandomPoints(const std::vector<engine::Transform*>& transforms) {
  genPositions.reserve(transforms.size());
  for (engine::Transform* t : transforms) {
    if (t) {
      // Copies the position now, so moving the transform later does not move the spawn point.
      genPositions.push_back(t->Position());
    } else {
      engine::LogWarning("PositionGetter_RandomPoints: a transform of the list is missing; it is left out");
    }
  }
}

engine::Vec3 PositionGetter_RandomPoints::GetPosition() {
  if (genPositions.empty()) {
    engine::LogWarning("PositionGetter_RandomPoints has no points; the origin is used");
    return {};
  }
  // Needs the non-empty check above; each stored point is equally likely, and repeats in a row can
  // happen.
  return genPositions[size_t(engine::random::Range(0, int(genPositions.size())))];
}

PositionGetter_Transform::PositionGetter_Transform(engine::Transform* t) : target(t) {
  if (!t) engine::LogWarning("PositionGetter_Transform without a target; it gives the origin");
}

engine::Vec3 PositionGetter_Transform::GetPosition() {
  // Read on each call, so a moving target is followed.
  if (engine::Transform* t = target.Get()) return t->Position();
  engine::LogWarning("PositionGetter_Transform: the target is gone; the origin is used");
  return {};
}
