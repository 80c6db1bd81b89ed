// Animation curves against values worked out by hand, and the vector helpers movement code uses.
#include "engine/anim_curve.h"
#include "engine/random.h"
#include "engine/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// A key lists time, value, incoming tangent and outgoing tangent. For "steep start, flat end" at
// 0.5, the end values weigh 0.5 each and the outgoing tangent 0.125, so 0.5 * 1 + 0.125 * 2 =
// 0.75. Outside the keys the nearest key's value holds, and a curve without keys gives 0.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsToKnownValues) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      {"linear, a quarter in", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
      {"linear over 2 s from 1 to 5", AnimationCurve::Linear(0, 1, 2, 5), 1.5f, 4.0f},
      {"ease in-out, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out, half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"steep start, flat end", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
      {"before the first key holds it", AnimationCurve::Linear(1, 3, 2, 4), -5.0f, 3.0f},
      {"after the last key holds it", AnimationCurve::Linear(1, 3, 2, 4), 9.0f, 4.0f},
      {"a single key", AnimationCurve({{0.5f, 7, 1, 1}}), 0.1f, 7.0f},
      {"no keys", AnimationCurve(), 0.3f, 0.0f},
      {"second of three segments", AnimationCurve({{0, 0, 1, 1}, {1, 1, 0, 0}, {2, 0, 0, 0}}), 1.5f, 0.5f},
      {"keys given out of order", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.75f, 0.75f},
      {"an infinite tangent steps", AnimationCurve({{0, 2, 0, inf}, {1, 5, 0, 0}}), 0.9f, 2.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

// The target is 5 away (a 3-4-5 triangle), so a step of 1 covers a fifth of each axis, while a
// step of 7 lands exactly on the target. Starting on the target must not divide by the zero
// distance.
TEST(VectorMathTest, MoveTowardsNeverPassesTheTarget) {
  using engine::Vec3;
  EXPECT_EQ(engine::vec::MoveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1), (Vec3{0.6f, 0.8f, 0}));
  EXPECT_EQ(engine::vec::MoveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 7), (Vec3{3, 4, 0}));
  EXPECT_EQ(engine::vec::MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0.5f), (Vec3{1, 1, 1}));
}

// The expected values follow d - 2 (d.n / n.n) n. For (1, 0) on (-2, 0) that is d.n = -2 and n.n =
// 4, giving (-1, 0); without the division by n.n it would be (-7, 0). A zero normal leaves the
// direction as it was.
TEST(VectorMathTest, ReflectMirrorsOnTheNormal) {
  using engine::Vec2;
  struct Case {
    Vec2 direction, normal, expected;
  } cases[] = {
      {{-1, -1}, {1, 0}, {1, -1}},
      {{0.6f, 0.8f}, {0, -1}, {0.6f, -0.8f}},
      {{1, 0}, {-2, 0}, {-1, 0}},  // the normal need not be unit length
      {{1, 2}, {0, 0}, {1, 2}},
  };
  for (const Case& c : cases) {
    Vec2 r = engine::vec::Reflect(c.direction, c.normal);
    EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
  }
}

TEST(VectorMathTest, RandomPointsFillTheUnitDiscAndStayInIt) {
  // The fixed seed makes the run repeatable. Drawing the radius evenly would crowd the centre and
  // put about 71% of the points in the inner half, far outside the tolerance below.
  engine::random::Seed(5);
  int inner = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    engine::Vec2 p = engine::vec::RandomInsideUnitCircle();
    ASSERT_LE(p.Length(), 1.0f + 1e-6f);
    if (p.Length() < std::sqrt(0.5f)) ++inner;
  }
  // Half the disc's area lies within radius sqrt(1/2): an even spread puts half the points there.
  EXPECT_NEAR(double(inner) / n, 0.5, 0.04);
}

}  // namespace
