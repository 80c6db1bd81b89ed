#pragma once
// Plane geometry: angles of vectors (degrees, counter-clockwise from +x, y up) and the distance
// from a point to a line.
#include "engine/math.h"

namespace Vorlin::Math {

class VorlinMath {
 public:
  // The angle of the vector in [0, 360); a zero vector gives 0.
  static float VectorToAngle(engine::Vec2 vector);
  // The unit vector at that angle.
  static engine::Vec2 AngleToVector(float angleInDegree);
  // The signed angle from v1 to v2 in (-180, 180], positive when v2 lies counter-clockwise of v1.
  static float ClockwiseAngle(engine::Vec2 v1, engine::Vec2 v2);
  // The distance from the point to the line a*x + b*y + c = 0 given as (a, b, c).
  static float DistancePointToLine(engine::Vec3 line, engine::Vec2 point);
};

}  // namespace Vorlin::Math
