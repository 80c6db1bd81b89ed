// The shaped tweens: rotation modes, punch, shake, jump and paths.
#include "tween_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;
using engine::Tween;
using engine::Vec3;
using tween_test::TweenTest;

class ShapeTest : public TweenTest {
 protected:
  engine::tween::Getter<Vec3> Get() { return [this] { return point; }; }
  engine::tween::Setter<Vec3> Set() {
    return [this](Vec3 p) {
      point = p;
      trace.push_back(p);
    };
  }
  Vec3 point;
  std::vector<Vec3> trace;
};

TEST_F(ShapeTest, RotationModesTurnTheWayTheirNamesSay) {
  struct Case { float from, to; RotateMode mode; float halfway, end; };
  const Case cases[] = {
      {0, 180, RotateMode::Signed, 90, 180},
      {0, -180, RotateMode::Signed, -90, -180},  // the sign of a half turn is honoured
      {0, -180, RotateMode::Shortest, 90, -180},  // a half turn always goes counter-clockwise
      {350, 10, RotateMode::Signed, 360, 10},     // across 0 the short way, ending on the asked angle
      {350, 10, RotateMode::Shortest, 360, 10},
      {10, 350, RotateMode::Shortest, 0, 350},
      {350, 10, RotateMode::FullTurn, 180, 10},   // the long way, as asked
      {0, 360, RotateMode::FullTurn, 180, 360},   // one full turn
      {0, -720, RotateMode::FullTurn, -360, -720},
      {90, 90, RotateMode::Signed, 90, 90},
  };
  for (const Case& c : cases) {
    engine::TweenManager::Reset();
    point = {0, 0, c.from};
    engine::tween::Rotate(Get(), Set(), {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(point.z, c.halfway, 1e-3) << c.from << " -> " << c.to << " mode " << static_cast<int>(c.mode);
    Frames(15);
    EXPECT_NEAR(point.z, c.end, 1e-3) << c.from << " -> " << c.to << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(ShapeTest, RelativeRotationTurnsByTheAmountWhateverTheMode) {
  point = {0, 0, 30};
  engine::tween::Rotate(Get(), Set(), {0, 0, -720}, 1, RotateMode::Signed)
      .SetRelative()
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(point.z, -330, 1e-3);
  Frames(15);
  EXPECT_NEAR(point.z, -690, 1e-3);
}

TEST_F(ShapeTest, PunchKicksOutSwingsBackAndRestsAtTheStart) {
  point = {1, 2, 0};
  const Vec3 strength{0.3f, 0, 0};
  engine::tween::Punch(Get(), Set(), strength, 1, /*vibrato=*/2, /*elasticity=*/0.5f).SetEase(Ease::Linear);
  Frames(30);
  float furthest_out = 0, furthest_back = 0;
  for (const Vec3& p : trace) {
    furthest_out = std::max(furthest_out, p.x - 1);
    furthest_back = std::min(furthest_back, p.x - 1);
    EXPECT_EQ(p.y, 2);
  }
  EXPECT_GT(furthest_out, 0.2f);
  EXPECT_LT(furthest_out, 0.3f);  // the swing shrinks from the first moment
  EXPECT_LT(furthest_back, -0.05f);
  EXPECT_GT(furthest_back, -0.15f);  // swings past the start at half strength
  EXPECT_GT(trace[1].x, 1);          // the first move goes the way of the strength
  EXPECT_EQ(point, (Vec3{1, 2, 0}));
}

TEST_F(ShapeTest, PunchWithoutElasticityNeverPassesTheStart) {
  engine::tween::Punch(Get(), Set(), {0, -1, 0}, 0.5f, 3, 0).SetEase(Ease::Linear);
  Frames(15);
  for (const Vec3& p : trace) EXPECT_LE(p.y, 0);
  EXPECT_EQ(point, Vec3{});
}

TEST_F(ShapeTest, ShakeStaysWithinItsStrengthRepeatsForASeedAndEndsAtTheStart) {
  auto run = [&](bool fade_out) {
    engine::TweenManager::Reset();
    engine::random::Seed(99);
    point = {5, 5, 3};
    trace.clear();
    engine::tween::Shake(Get(), Set(), 1, {0.4f, 0.2f, 0}, /*vibrato=*/10, /*randomness=*/90, fade_out)
        .SetEase(Ease::Linear);
    Frames(30);
    return trace;
  };
  std::vector<Vec3> first = run(false);
  std::vector<Vec3> again = run(false);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], again[i]) << i;
  float widest = 0;
  for (const Vec3& p : first) {
    EXPECT_LE(std::fabs(p.x - 5), 0.4f + 1e-5f);
    EXPECT_LE(std::fabs(p.y - 5), 0.2f + 1e-5f);
    EXPECT_EQ(p.z, 3);
    widest = std::max(widest, std::fabs(p.x - 5));
  }
  EXPECT_GT(widest, 0.1f);
  EXPECT_EQ(point, (Vec3{5, 5, 3}));

  // Fading out: the last tenth of the time stays within a fifth of the strength.
  std::vector<Vec3> faded = run(true);
  for (size_t i = 26; i < faded.size(); ++i) EXPECT_LE(std::fabs(faded[i].x - 5), 0.08f + 1e-5f) << i;
}

TEST_F(ShapeTest, ShakeWithoutRandomnessGoesBackAndForthAlongOneLine) {
  engine::tween::Shake(Get(), Set(), 1, {1, 1, 0}, 6, 0, false).SetEase(Ease::Linear);
  Frames(30);
  // Every point lies on one line through the start: all cross products with the first vanish.
  Vec3 first = trace[2];
  for (const Vec3& p : trace) EXPECT_NEAR(p.x * first.y - p.y * first.x, 0, 1e-4);
}

TEST_F(ShapeTest, JumpHopsOverTheGroundLineAndLandsExactly) {
  point = {0, 1, 0};
  engine::tween::Jump(Get(), Set(), {3, 1, 0}, /*power=*/2, /*jumps=*/2, 1).SetEase(Ease::Linear);
  Frames(8);  // a quarter of the time: the top of the first hop
  EXPECT_NEAR(point.x, 0.8f, 1e-4);
  EXPECT_NEAR(point.y, 1 + 2 * 4 * (8 / 15.f) * (7 / 15.f), 1e-4);
  Frames(7);  // halfway: between the hops, on the ground
  EXPECT_NEAR(point.x, 1.5f, 1e-4);
  EXPECT_NEAR(point.y, 1, 1e-4);
  Frames(15);
  EXPECT_EQ(point, (Vec3{3, 1, 0}));
}

TEST_F(ShapeTest, PathReportsEachWaypointOnceInOrder) {
  std::string reached;
  engine::tween::Path(Get(), Set(), {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}}, 2)  // 4 units long
      .SetEase(Ease::Linear)
      .OnWaypointChange([&](int i) { reached += std::to_string(i); });
  Frame();
  EXPECT_EQ(reached, "0");
  Frames(14);  // 1 unit: the first waypoint
  EXPECT_EQ(reached, "01");
  EXPECT_NEAR(point.x, 1, 1e-4);
  EXPECT_NEAR(point.y, 0, 1e-4);
  Frames(15);
  EXPECT_EQ(reached, "012");
  EXPECT_NEAR(point.y, 1, 1e-4);
  Frames(30);
  EXPECT_EQ(reached, "0123");
  EXPECT_EQ(point, (Vec3{3, 1, 0}));
}

TEST_F(ShapeTest, YoyoPathReportsWaypointsBackwardsOnTheWayBack) {
  std::string reached;
  engine::tween::Path(Get(), Set(), {{1, 0, 0}, {2, 0, 0}}, 0.2f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnWaypointChange([&](int i) { reached += std::to_string(i); });
  Frames(12);
  EXPECT_EQ(reached, "012210");
  EXPECT_EQ(point, Vec3{});
}

TEST_F(ShapeTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
  Tween t = engine::tween::Path(Get(), Set(), {{0, 3, 0}, {4, 3, 0}}, 7).SetSpeedBased();  // 7 units at 7/s
  Frame();
  EXPECT_FLOAT_EQ(t.Duration(), 1);
}

TEST_F(ShapeTest, CurvedPathPassesThroughEveryWaypoint) {
  std::vector<Vec3> at_waypoint;
  engine::tween::Path(Get(), Set(), {{2, 2, 0}, {4, 0, 0}}, 1, engine::PathKind::CatmullRom)
      .SetEase(Ease::Linear)
      .OnWaypointChange([&](int) { at_waypoint.push_back(point); });
  Frames(30);
  ASSERT_EQ(at_waypoint.size(), 3u);
  EXPECT_NEAR(at_waypoint[1].x, 2, 0.25f);  // reported on the first frame at or past it
  EXPECT_NEAR(at_waypoint[1].y, 2, 0.25f);
  EXPECT_EQ(point, (Vec3{4, 0, 0}));
  float highest = 0;
  for (const Vec3& p : trace) highest = std::max(highest, p.y);
  EXPECT_NEAR(highest, 2, 0.05f);  // a smooth arch, topping out at the middle waypoint
}

TEST_F(ShapeTest, PathWithoutWaypointsStaysPut) {
  int reached = 0;
  point = {1, 1, 1};
  engine::tween::Path(Get(), Set(), {}, 1).OnWaypointChange([&](int) { ++reached; });
  Frames(31);
  EXPECT_EQ(point, (Vec3{1, 1, 1}));
  EXPECT_EQ(reached, 1);
}

}  // namespace
