/*
 * Steps points towards a target, mirrors directions and draws random disc points. The random draws
 * use the shared engine stream, so they advance it for its other users.
 */
#include "engine/vector_math.h"

#include "engine/random.h"

#include <cmath>

namespace engine::vec {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float distance = delta.Length();
  // The zero test matters for a negative maxDistance, where equal points would otherwise divide by
  // zero.
  if (distance <= maxDistance || distance == 0) return target;
  return current + delta / distance * maxDistance;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  const Vec2 delta = target - current;
  const float distance = delta.Length();
  if (distance <= maxDistance || distance == 0) return target;
  return current + delta / distance * maxDistance;
}

Vec2 Reflect(Vec2 direction, Vec2 normal) {
  const Vec2 n = normal.Normalized();
  if (n.SqrLength() == 0) return direction;
  // Subtracting the normal part twice flips it: (1, -1) on normal (0, 1) gives (1, 1).
  return direction - n * (2 * Vec2::Dot(direction, n));
}

Vec2 RandomInsideUnitCircle() {
  // The square root keeps the density even across the disc.
  const float angle = random::Range(0.0f, 2 * kPi);
  // Radius 0.5 encloses a quarter of the area, and a draw of 0.25 maps to it.
  const float radius = std::sqrt(random::Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace engine::vec
