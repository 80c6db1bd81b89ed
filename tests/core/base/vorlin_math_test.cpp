// The plane-geometry functions.
#include <gtest/gtest.h>

#include "core/util/vorlin_math.h"

using engine::Vec2;
using Vorlin::Math::VorlinMath;

namespace {

// Checks the angle, vector and distance functions against values worked out by hand, with
// tolerances for float rounding.
TEST(VorlinMathTest, VectorToAngleRunsCounterClockwiseFromPlusX) {
  // Angles run from 0 up to 360 and are never negative here: (0, -1) gives 270, not -90. Length
  // does not matter, and the zero vector, which has no direction, gives 0.
  struct Case {
    Vec2 v;
    float degrees;
  } cases[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180}, {{0, -1}, 270},
               {{1, -1}, 315}, {{-3, 3}, 135}, {{0, 0}, 0},    {{2, 2}, 45}};
  for (const Case& c : cases)
    EXPECT_NEAR(VorlinMath::VectorToAngle(c.v), c.degrees, 1e-3) << c.v.x << ", " << c.v.y;
}

TEST(VorlinMathTest, AngleToVectorIsTheUnitVectorAndInvertsVectorToAngle) {
  for (float degrees : {0.0f, 30.0f, 90.0f, 200.0f, 359.0f}) {
    const Vec2 v = VorlinMath::AngleToVector(degrees);
    EXPECT_NEAR(v.x * v.x + v.y * v.y, 1, 1e-5);
    EXPECT_NEAR(VorlinMath::VectorToAngle(v), degrees, 1e-2);
  }
}

TEST(VorlinMathTest, ClockwiseAngleIsSignedCounterClockwisePositive) {
  EXPECT_NEAR(VorlinMath::ClockwiseAngle({1, 0}, {0, 1}), 90, 1e-4);
  EXPECT_NEAR(VorlinMath::ClockwiseAngle({0, 1}, {1, 0}), -90, 1e-4);
  EXPECT_NEAR(VorlinMath::ClockwiseAngle({1, 0}, {-1, 0}), 180, 1e-4);  // the half turn is +180
  EXPECT_NEAR(VorlinMath::ClockwiseAngle({2, 0}, {1, -1}), -45, 1e-4);  // lengths do not matter
}

TEST(VorlinMathTest, DistancePointToLine) {
  // The line is (a, b, c) in ax + by + c = 0, and the distance is |ax + by + c| divided by the
  // length of (a, b): |5 - 2| / 1 = 3.
  EXPECT_NEAR(VorlinMath::DistancePointToLine({1, 0, -2}, {5, 3}), 3, 1e-5);  // x = 2
  // Here the division matters: (3 * 3 + 4 * 4) / 5 = 5, while the undivided sum is 25.
  EXPECT_NEAR(VorlinMath::DistancePointToLine({3, 4, 0}, {3, 4}), 5, 1e-5);
  EXPECT_NEAR(VorlinMath::DistancePointToLine({0, 2, 2}, {7, -1}), 0, 1e-5);  // on y = -1
}

}  // namespace
