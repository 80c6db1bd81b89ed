// The clip event and effect components on a 30-frame clip at 30 frames per second, stepped frame
// by frame as the game plays it.
#include "engine/game_object.h"
#include "flash_fixture.h"
#include "scene/flash/swf_clip_effects.h"
#include "scene/flash/swf_clip_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using flash_test::FlashTest;

class SwfClipComponentsTest : public FlashTest {
 protected:
  // A looping or once-playing 30-frame clip with the given extra components (JSON list items).
  engine::GameObject* MakeClip(const std::string& extra, const char* loopMode = "Loop") {
    // The quote that ends the first literal opens the loopMode value, and the next literal closes
    // it. The comma before the extra components is added only when there are some, so the JSON
    // list stays valid without them.
    return Build(R"({"name": "Clip", "components": [
        {"FrameClip": {"clip": "scene-flash/clips/count30"}},
        {"FrameClipController": {"loopMode": ")" +
                 std::string(loopMode) + R"("}})" + (extra.empty() ? "" : ", " + extra) + "]}");
  }
};

TEST_F(SwfClipComponentsTest, FrameEventsRaiseOnTheirFramesOnEveryLoop) {
  engine::GameObject* g = MakeClip(R"({"SwfClipEndEvent": {}}, {"SwfClipEvent": {"frame": 1}},
                                     {"SwfClipEventByFrameList": {"frames": [5, 20]}})");
  auto* clip = g->GetComponent<engine::FrameClip>();
  // Each listener notes the frame the clip shows at the moment of the event, so the lists check
  // both how often an event is raised and where.
  std::vector<int> endAt, oneAt, listAt;
  g->GetComponent<SwfClipEndEvent>()->onFrameReached.AddListener(
      [&] { endAt.push_back(clip->CurrentFrame()); });
  g->GetComponent<SwfClipEvent>()->onFrameReached.AddListener([&] { oneAt.push_back(clip->CurrentFrame()); });
  g->GetComponent<SwfClipEventByFrameList>()->onFrameReached.AddListener(
      [&] { listAt.push_back(clip->CurrentFrame()); });
  // 66 frames in all: one to start, 60 for two loops and 5 that carry the third loop as far as
  // frame 5. That is why 5 appears three times in the list below but 20 and 29 only twice.
  world_.RunFrames(1 + 30 * 2 + 5);  // two loops and a bit
  EXPECT_EQ(endAt, (std::vector<int>{29, 29}));
  EXPECT_EQ(oneAt, (std::vector<int>{1, 1, 1}));  // never on frame 0, the start of each loop
  EXPECT_EQ(listAt, (std::vector<int>{5, 20, 5, 20, 5}));
}

TEST_F(SwfClipComponentsTest, FrameTransformHoldsAPoseUntilTheNextRecordedFrame) {
  // The frame 10 record leaves out its scale, which must then read as one and not carry over the 2
  // of frame 0: a record replaces the whole pose. The second record for frame 10 is a deliberate
  // duplicate.
  engine::GameObject* g = MakeClip(R"({"SwfClipFrameTransform": {"targetClip": {"ref": "Clip"}, "datas": [
      {"frame": 0, "position": [1, 2, 0], "eulerAngle": [0, 0, 30], "scale": [2, 2, 1]},
      {"frame": 10, "position": [-1, 0, 0]},
      {"frame": 10, "position": [9, 9, 0]}]}})");
  auto* clip = g->GetComponent<engine::FrameClip>();
  // 40 frames run past the end of the 30-frame loop, so the pose of frame 0 must also come back
  // after frame 10's. A negative frame number is left unchecked.
  for (int i = 0; i < 40; ++i) {
    world_.RunFrames(1);
    const int f = clip->CurrentFrame();
    const engine::Vec3 p = g->transform()->LocalPosition();
    if (f >= 0 && f < 10) {
      EXPECT_EQ(p, (engine::Vec3{1, 2, 0})) << "frame " << f;
      EXPECT_EQ(g->transform()->LocalScale(), (engine::Vec3{2, 2, 1}));
    } else if (f >= 10) {
      EXPECT_EQ(p, (engine::Vec3{-1, 0, 0})) << "frame " << f << ": the first record of frame 10 wins";
      EXPECT_EQ(g->transform()->LocalScale(), engine::Vec3::One());
    }
  }
}

TEST_F(SwfClipComponentsTest, YoyoRunsForwardsThenBackwardsForEver) {
  engine::GameObject* g = MakeClip(R"({"SwfYoyo": {}})", "Loop");  // it switches the clip to once itself
  auto* clip = g->GetComponent<engine::FrameClip>();
  std::vector<int> turns;  // frames where the direction changed
  int prev = -1, prevDelta = 0;
  for (int i = 0; i < 200; ++i) {
    world_.RunFrames(1);
    const int f = clip->CurrentFrame();
    // The first sample has nothing before it and counts as no movement.
    const int delta = prev < 0 ? 0 : f - prev;
    // A turn is noted as the last frame before the direction changed: 28, 29, 28 gives steps of +1
    // and -1 and records 29. Steps of 0 do not overwrite prevDelta, so 28, 29, 29, 28 still
    // records 29.
    if (delta != 0 && prevDelta != 0 && (delta > 0) != (prevDelta > 0)) turns.push_back(prev);
    if (delta != 0) prevDelta = delta;
    prev = f;
  }
  ASSERT_GE(turns.size(), 4u);
  // The clip starts forwards, so turns 0, 2, 4 fall on the last frame, 29, and the odd ones on
  // frame 0.
  for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], i % 2 == 0 ? 29 : 0) << "turn " << i;
  EXPECT_TRUE(g->GetComponent<engine::FrameClipController>()->IsPlaying());
}

TEST_F(SwfClipComponentsTest, TintPicksOneOfItsColours) {
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // Either colour may come up, so each of the six builds accepts both. The tint is read without
  // running a frame: it must be set by the time Build returns.
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* g = MakeClip(R"({"SwfClipTint": {"colorList": ["#FF0000", "#0000FF"]}})");
    const engine::Color tint = g->GetComponent<engine::FrameClip>()->tint;
    EXPECT_TRUE(tint == red || tint == blue);
  }
}

TEST_F(SwfClipComponentsTest, MotionBlurTrailsCopiesAndClearLeavesOtherClipsAlone) {
  engine::GameObject* car = Build(R"({"name": "Car", "children": [
      {"name": "Body", "position": [1, 0, 0], "components": [
          {"FrameClip": {"clip": "scene-flash/clips/count30"}}, {"FrameClipController": {}},
          {"MeshRenderer": {"sortingOrder": 5}}]},
      {"name": "Wheel", "components": [{"FrameClip": {"clip": "scene-flash/clips/count30"}}]},
      {"name": "Blur", "components": [{"MotionBlurSwfClip": {"target": {"ref": "Car/Body"}, "isOn": true}}]}]})");
  ASSERT_NE(car, nullptr);
  auto* blur = car->transform()->Find("Blur")->gameObject()->GetComponent<MotionBlurSwfClip>();
  // Every copy seen over 1 s.
  std::vector<int> seen;  // by instance id: a freed copy's memory may hold the next one
  // 31 frames are just over 1 s, so at one copy every 0.2 s five are made in all, while 0.8 / 0.2
  // = 4 is the most alive at once.
  for (int i = 0; i < 31; ++i) {
    world_.RunFrames(1);
    for (auto* c : blur->Copies())
      if (std::find(seen.begin(), seen.end(), c->GetInstanceID()) == seen.end())
        seen.push_back(c->GetInstanceID());
    EXPECT_LE(blur->Copies().size(), 4u) << "each lives 0.8 s, one made every 0.2 s";
  }
  ASSERT_EQ(seen.size(), 5u);
  // A copy of the list, ordered from oldest to newest: front has drifted longest and back was made
  // last.
  std::vector<engine::GameObject*> copies = blur->Copies();
  ASSERT_FALSE(copies.empty());
  for (auto* c : copies) {
    EXPECT_EQ(c->transform()->Parent(), car->transform());
    // One below the body's sorting order of 5.
    EXPECT_EQ(c->GetComponent<engine::FrameClip>()->SortingOrder(), 4);
  }
  EXPECT_LT(copies.back()->GetComponent<engine::FrameClip>()->tint.a, 0.31f);
  // The body stands at x = 1, so the oldest copy must have moved more than a whole unit to the
  // left.
  EXPECT_LT(copies.front()->transform()->Position().x, 1 - 1.0f) << "older copies drift left";
  // Switched off before Clear, so that the frame run afterwards cannot add a new copy to the
  // emptied list.
  blur->isOn = false;
  blur->Clear();
  world_.RunFrames(1);
  EXPECT_TRUE(blur->Copies().empty());
  // The copies were children of the car too, next to Wheel, which is itself a clip. Clear must
  // therefore remove its own copies and not every clip under the parent.
  EXPECT_EQ(car->transform()->ChildCount(), 3) << "body, wheel and the blur itself stay";
  EXPECT_NE(car->transform()->Find("Wheel"), nullptr);
}

TEST_F(SwfClipComponentsTest, SmokeLeavesItsParentSurvivesLoadsAndGoesWhenPlayed) {
  engine::GameObject* parent = Build(R"({"name": "Car", "children": [{"name": "Smoke", "components": [
      {"FrameClip": {"clip": "scene-flash/clips/count30"}}, {"FrameClipController": {"loopMode": "Loop"}},
      {"SmokeSceneEffect": {}}]}]})");
  ASSERT_NE(parent, nullptr);
  // The smoke has already left the car when Build returns, so it is looked up by name from here
  // on.
  EXPECT_EQ(parent->transform()->ChildCount(), 0);
  engine::GameObject* smoke = engine::GameObject::Find("Smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_TRUE(smoke->IsPersistent());
  world_.RunFrames(20);
  EXPECT_FALSE(smoke->IsDestroyed()) << "still playing its one pass";
  // 35 frames in all, more than the 30 of a single pass. The object is searched for by name again
  // because the smoke pointer may no longer be used once it is destroyed.
  world_.RunFrames(15);
  EXPECT_EQ(engine::GameObject::Find("Smoke"), nullptr)
      << "played once (its loop setting overruled), then gone";
}

}  // namespace
