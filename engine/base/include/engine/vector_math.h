#pragma once
// Vector helpers that movement code keeps needing: stepping towards a point without passing it,
// bouncing a direction off a surface, and a random point in the unit disc.
#include "engine/math.h"

namespace engine::vec {

// `current` moved towards `target` by at most maxDistance; exactly `target` once it is that close.
// A negative distance moves away.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);

// `direction` mirrored on a surface whose normal is `normal` (normalised here; a zero normal
// returns the direction unchanged).
Vec2 Reflect(Vec2 direction, Vec2 normal);

// A point uniform over the disc of radius 1 around the origin, from engine::random.
Vec2 RandomInsideUnitCircle();

}  // namespace engine::vec
