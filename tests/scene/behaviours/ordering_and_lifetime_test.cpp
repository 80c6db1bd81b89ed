// Drawing order from position, path events from a waypoint tween authored in scene data, and
// lifetimes, frame by frame.
#include "behaviours_fixture.h"
#include "engine/anim/frame_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_component.h"
#include "scene/behaviours/look_effects.h"
#include "scene/behaviours/ordering_and_lifetime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using behaviours_test::BehavioursTest;

TEST_F(BehavioursTest, OrderByHeightPutsLowerObjectsInFront) {
  // The order is (3.6 - y) * multiple with the fraction cut off, plus defaultAdd. For y = -3.6
  // that is 7.2 * 10 + 5 = 77. For y = 1.25 it is 2.35 * 2 = 4.7, cut to 4, less 3, which gives 1;
  // rounding would give 2.
  struct Case {
    float y, multiple;
    int defaultAdd;
    int order;
  } cases[] = {{3.6f, 1, 5, 5}, {-3.6f, 10, 5, 77}, {0, 10, 0, 36}, {1.25f, 2, -3, 1}};
  for (const Case& c : cases) {
    auto* g =
        Build(R"({"name": "Kid", "position": [0, )" + std::to_string(c.y) +
              R"(, 0], "components": [{"SpriteRenderer": {}}, {"ZOrderByPositionY": {
        "targetRenderer": {"ref": "Kid"}, "multiple": )" +
              std::to_string(c.multiple) + R"(, "defaultAdd": )" + std::to_string(c.defaultAdd) + "}}]}");
    // No frame has run yet, so the order must already be set when Build returns.
    EXPECT_EQ(g->GetComponent<engine::SpriteRenderer>()->sortingOrder, c.order) << "y " << c.y;
    g->transform()->SetPosition({0, -1, 0});
    world_.RunFrames(1);
    EXPECT_EQ(g->GetComponent<engine::SpriteRenderer>()->sortingOrder, c.order) << "kept without updateOrder";
    engine::Destroy(g);
  }
  auto* moving = Build(R"({"name": "Kid", "components": [{"SpriteRenderer": {}}, {"ZOrderByPositionY": {
      "targetRenderer": {"ref": "Kid"}, "multiple": 10, "updateOrder": true}}]})");
  // With updateOrder the order is worked out again from the new height: 7.2 * 10 = 72, where the
  // starting height of 0 gave 36.
  moving->transform()->SetPosition({0, -3.6f, 0});
  world_.RunFrames(1);
  EXPECT_EQ(moving->GetComponent<engine::SpriteRenderer>()->sortingOrder, 72);
}

TEST_F(BehavioursTest, PathWaypointsRaiseEventsSetOrdersAndFlip) {
  auto* g = Build(R"({"name": "Walker", "components": [
      {"SpriteRenderer": {"sortingOrder": 1}},
      {"TweenComponent": {"kind": "Path", "duration": 3, "ease": "Linear",
          "waypoints": [[1, 0, 0], [1, 1, 0], [0, 1, 0]]}},
      {"ToggleFlip": {"flipY": true}},
      {"EventByPath": {"pathIndex": 2, "onEvent": [{"target": {"ref": "Walker/Flag"}, "method": "SetActive",
          "arg": true}]}},
      {"ZOrderByPath": {"changeZOrderInfoList": [{"pathIndex": 1, "zOrder": 10}, {"pathIndex": 3, "zOrder": 30},
          {"pathIndex": 3, "zOrder": 99}]}},
      {"ZOrderByFlip": {"flipPointIndexList": [1, 3]}}],
      "children": [{"name": "Flag", "active": false}]})");
  auto* r = g->GetComponent<engine::SpriteRenderer>();
  engine::GameObject* flag = g->transform()->Find("Flag")->gameObject();
  // The three legs are each one unit long and the ease is linear over 3 s, so waypoint n is
  // reached at n seconds. Indices count from 1, the start of the path being 0. Samples lie 0.2 s
  // past a waypoint to allow for frame steps. Index 3 is listed twice in the order list, and the
  // first entry, 30, wins over 99.
  struct Sample {
    float at;  // seconds since the path started
    bool flag;
    int order;
    float eulerY;
  } samples[] = {
      {0.5f, false, 1, 0},
      {1.2f, false, 10, 180},
      {2.2f, true, 10, 180},
      {3.2f, true, 30, 360},
  };
  world_.RunFrames(1);
  float elapsed = 0;
  for (const Sample& s : samples) {
    // RunSeconds runs on from the current moment, so it gets the difference between two samples.
    world_.RunSeconds(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(flag->ActiveSelf(), s.flag) << "at " << s.at;
    EXPECT_EQ(r->sortingOrder, s.order) << "at " << s.at;
    EXPECT_FLOAT_EQ(g->transform()->LocalEulerAngles().y, s.eulerY) << "at " << s.at;
  }
}

TEST_F(BehavioursTest, LifetimesEndTheirObjectsOnTime) {
  // At 30 frames per second 0.1 s is three frames, so the object outlives two and goes in the
  // third. One second ends in the 30th frame, and zero seconds in the first.
  struct Case {
    float sec;
    int framesAlive;  // frames run before it is gone
  } cases[] = {{0, 0}, {0.1f, 2}, {1, 29}};
  for (const Case& c : cases) {
    auto* g =
        Build(R"({"name": "Spark", "components": [{"LifeTime": {"sec": )" + std::to_string(c.sec) + "}}]}");
    const engine::Ref<engine::GameObject> spark(g);  // the memory goes at the frame's sweep
    world_.RunFrames(c.framesAlive);
    EXPECT_TRUE(spark) << "sec " << c.sec;
    world_.RunFrames(1);
    EXPECT_FALSE(spark) << "sec " << c.sec;
  }
}

TEST_F(BehavioursTest, StartEventAndKillListTieObjectsTogether) {
  auto* root = Build(R"({"name": "Root", "children": [
      {"name": "Shown", "active": false},
      {"name": "Starter", "components": [{"LifeTimeEvent": {"startEvent": [
          {"target": {"ref": "Root/Shown"}, "method": "SetActive", "arg": true}]}}]},
      {"name": "Partner"},
      {"name": "Owner", "components": [{"KillObjectAtDestroyed": {"killTargetList": [{"ref": "Root/Partner"}]}}]}]})");
  engine::GameObject* shown = root->transform()->Find("Shown")->gameObject();
  // Building the scene does not raise the start event: that waits for the first frame.
  EXPECT_FALSE(shown->ActiveSelf());
  world_.RunFrames(1);
  EXPECT_TRUE(shown->ActiveSelf());
  engine::GameObject* partner = root->transform()->Find("Partner")->gameObject();
  engine::Destroy(root->transform()->Find("Owner")->gameObject());
  // The partner is marked destroyed within the Destroy call on its owner. No frame has run since,
  // so its memory has not been swept and the pointer can still be read.
  EXPECT_TRUE(partner->IsDestroyed());
}

}  // namespace
