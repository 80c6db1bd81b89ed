/*
 * Converts between 2D vectors and angles in degrees, and measures signed angles and the distance
 * from a point to a line.
 */
#include "core/util/vorlin_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorlin::Math {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The unsigned angle between two vectors in degrees, 0 when either is (nearly) zero.
float UnsignedAngle(engine::Vec2 a, engine::Vec2 b) {
  const float lengths = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * kRadToDeg;
}

}  // namespace

float VorlinMath::VectorToAngle(engine::Vec2 vector) {
  const float angle = UnsignedAngle({1, 0}, vector);
  // The unsigned angle stops at 180, so vectors below the x axis are mirrored: (0, -1) measures 90
  // and returns 270.
  return vector.y >= 0 ? angle : 360 - angle;
}

engine::Vec2 VorlinMath::AngleToVector(float angleInDegree) {
  const float radians = angleInDegree / kRadToDeg;
  return {std::cos(radians), std::sin(radians)};
}

float VorlinMath::ClockwiseAngle(engine::Vec2 v1, engine::Vec2 v2) {
  // The result is signed: from (1, 0) to (0, 1) it is 90, and with the arguments swapped -90.
  return std::atan2(v1.x * v2.y - v1.y * v2.x, v1.x * v2.x + v1.y * v2.y) * kRadToDeg;
}

// The line is given as the coefficients of x * X + y * Y + z = 0, with x and y not both zero. For
// (3, 4, -10) the origin lies 10 / 5 = 2 away.
float VorlinMath::DistancePointToLine(engine::Vec3 line, engine::Vec2 point) {
  return std::abs(line.x * point.x + line.y * point.y + line.z) /
         std::sqrt(line.x * line.x + line.y * line.y);
}

}  // namespace Vorlin::Math
