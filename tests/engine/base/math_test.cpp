/*
 * Pins down the edges of the angle helpers and the random ranges.
 */
#include "engine/math.h"
#include "engine/random.h"

#include <gtest/gtest.h>

namespace {
using engine::Vec2;

TEST(Math, DeltaAngleWrapsIntoHalfOpenRange) {
  struct Case { float from, to, want; };
  // From 0 to 190 is 190 - 360 = -170, and from 350 to 10 is -340 + 360 = 20. Both 180 and -180
  // give 180, so the range excludes -180.
  const Case cases[] = {{0, 190, -170}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {90, 90, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(engine::math::DeltaAngle(c.from, c.to), c.want) << c.from << "->" << c.to;
}

TEST(Math, AngleBetweenVectorsIsUnsigned) {
  EXPECT_NEAR(Vec2::Angle({1, 0}, {0, 1}), 90, 1e-4);
  EXPECT_NEAR(Vec2::Angle({1, 0}, {0, -1}), 90, 1e-4);
  // A zero vector has no direction; the result is 0, not NaN.
  EXPECT_FLOAT_EQ(Vec2::Angle({0, 0}, {1, 0}), 0);
}

TEST(Random, SeededStreamRepeatsAndRangesHoldTheirEnds) {
  engine::random::Seed(7);
  int a = engine::random::Range(0, 100);
  float b = engine::random::Range(-1.0f, 1.0f);
  // The draws must follow in the same order as after the first seeding.
  engine::random::Seed(7);
  EXPECT_EQ(engine::random::Range(0, 100), a);
  EXPECT_FLOAT_EQ(engine::random::Range(-1.0f, 1.0f), b);
  EXPECT_EQ(engine::random::Range(3, 3), 3);  // empty integer range
  for (int i = 0; i < 1000; ++i) {
    // Integer ranges exclude the upper end, float ranges may return it.
    int v = engine::random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    float f = engine::random::Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
}

}  // namespace
