// The stethoscope game in the doctor's office, played by touch in the real scene.
#include "story_fixture.h"
#include "support/story_bot.h"

#include "engine/physics/collider.h"
#include "scene/flash/flash_object.h"

namespace story_test {
namespace {

using engine::Vec2;

// Checks how the listening game fills, empties and finishes its gauge as a finger presses, slides
// and lifts. Tests normally enter through ReachExamination, which waits until the screen takes
// touches and keeps its own list of the spots. That second list is needed because the step drops a
// spot from holdSpotList once it is cleared, while the tests still ask about it by its first
// index. Hold times are worked out from the step's data, so they follow a change of the configured
// duration.
class StethoscopeTest : public StoryWorld {
 protected:
  Story4* ReachExamination(const std::function<void(Story4&)>& prepare = nullptr) {
    Story4* office = StartAt<Story4>(prepare);
    if (!office) return nullptr;
    StoryBot bot(World());
    bot.patience = 120;
    spots_.clear();
    // Copied before any touch, so that spots_[i] means the same spot for the whole test even as
    // holdSpotList shrinks.
    for (auto& s : office->holdSpotList) spots_.push_back(s);
    const bool ready =
        bot.Wait([&] { return harness::Bot::Ready(office->screenInput.Get()); }, "the examination");
    // Null stands both for a step that did not start and for an examination that did not open in
    // time, so callers assert on the result before using it.
    return ready ? office : nullptr;
  }
  Vec2 Spot(int i) const { return harness::Bot::Where(spots_[size_t(i)].Get()); }
  bool MarkerShown(int i) const {
    // The marker is the spot's first child, so it can be hidden while the spot itself stays active
    // and goes on being listened to.
    const engine::Transform* t = spots_[size_t(i)]->transform();
    return t->GetChild(0)->gameObject()->ActiveSelf();
  }
  // Without data the hold is taken as 1.5 s, the same fallback that StoryBot::Listen uses.
  float Duration(const Story4& office) const { return office.data ? office.data->stethoscopeDuration : 1.5f; }

  std::vector<engine::Ref<engine::CircleCollider>> spots_;
};

TEST_F(StethoscopeTest, EachSpotNeedsAFullHoldOfItsOwnAndTheLastOneEndsTheGame) {
  Story4* office = ReachExamination();
  ASSERT_TRUE(office);
  ASSERT_EQ(spots_.size(), 3u);
  EXPECT_TRUE(office->wexoBody->ActiveSelf());
  StoryBot bot(World());
  const float full = Duration(*office);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    bot.Press(Spot(i));
    // With a duration of 1.5 s this checks at 1.3 s and again at 1.6 s, so the spot has to clear
    // in between, while the finger is still down.
    World().RunSeconds(full - 0.2f);
    EXPECT_TRUE(spots_[size_t(i)]->gameObject()->ActiveSelf()) << "cleared before its full hold";
    EXPECT_TRUE(office->stethoscopeGauge->gameObject()->ActiveSelf());
    World().RunSeconds(0.3f);
    EXPECT_FALSE(spots_[size_t(i)]->gameObject()->ActiveSelf()) << "not cleared after its full hold";
    // The list goes 2, 1, 0 as i goes 0, 1, 2.
    EXPECT_EQ(office->holdSpotList.size(), size_t(2 - i));
    bot.Release();
    World().RunFrames(2);
  }
  EXPECT_TRUE(office->Succeeded());
  EXPECT_TRUE(office->successEffect->ActiveSelf());
  EXPECT_FALSE(office->screenInput->Interactable());
  EXPECT_TRUE(World().RunUntil([&] { return Active<Story5>(); }, 3, "the diagnosis"));
}

TEST_F(StethoscopeTest, TheGaugeSoundStopsWhenTheGaugeHidesAndOnRelease) {
  Story4* office = ReachExamination();
  ASSERT_TRUE(office);
  StoryBot bot(World());
  const float full = Duration(*office);
  struct Case {
    const char* how;
    std::function<void()> end;  // ends the listening somehow, the finger may stay down
  };
  const Case cases[] = {
      {"lifting the finger on the spot", [&] { bot.Release(); }},
      {"sliding off Wexo", [&] { bot.Glide(Vec2(-6, 3)); }},
      {"finishing the spot", [&] { World().RunSeconds(full); }},
  };
  // The cases share one game and run in this order. The first two leave their spot unfinished, so
  // the front spot is still there for the next case, and only the last one clears it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    bot.Press(harness::Bot::Where(office->holdSpotList.front().Get()));
    World().RunSeconds(0.4f);
    ASSERT_TRUE(Sounding("gauge_stethoscope"));
    c.end();
    World().RunFrames(1);
    // Checked before the release below, so in the last two cases the gauge and its sound must have
    // gone with the finger still down.
    EXPECT_FALSE(office->stethoscopeGauge->gameObject()->ActiveSelf());
    EXPECT_FALSE(Sounding("gauge_stethoscope"));
    bot.Release();
    World().RunFrames(2);
    EXPECT_FALSE(Sounding("gauge_stethoscope"));
  }
}

TEST_F(StethoscopeTest, SlidingStraightOntoAnotherSpotStartsThatSpotFromEmpty) {
  Story4* office = ReachExamination();
  ASSERT_TRUE(office);
  StoryBot bot(World());
  const float full = Duration(*office);
  bot.Press(Spot(0));
  World().RunSeconds(full - 0.3f);
  EXPECT_FALSE(MarkerShown(0));
  // A quick finger: from one spot onto the next between two frames, never off Wexo's spots.
  World().MoveTo(Spot(1));
  World().RunFrames(1);
  EXPECT_EQ(office->DetectHoldSpot(), spots_[1].Get());
  // For a 1.5 s duration the first spot was held for 1.2 s. Had that carried over, the gauge would
  // be well above this limit.
  EXPECT_LT(office->GaugeValue(), 0.3f);
  EXPECT_TRUE(MarkerShown(0)) << "the unfinished first spot must show again";
  EXPECT_FALSE(MarkerShown(1));
  EXPECT_TRUE(Sounding("gauge_stethoscope"));
  // What the first spot had does not finish the second.
  World().RunSeconds(full - 0.4f);
  // At 1.5 s the second spot has had about 1.1 s of its own. Together with the first spot's 1.2 s
  // that would be more than enough, so three spots left means the holds are not added up.
  EXPECT_EQ(office->holdSpotList.size(), 3u);
  World().RunSeconds(0.5f);
  EXPECT_EQ(office->holdSpotList.size(), 2u);
  // The second spot clears while the first remains, so the spots need not be done in list order.
  EXPECT_TRUE(spots_[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(spots_[1]->gameObject()->ActiveSelf());
  bot.Release();
}

TEST_F(StethoscopeTest, LiftingTheFingerMidSpotEmptiesTheGaugeAndShowsTheMarkerAgain) {
  Story4* office = ReachExamination();
  ASSERT_TRUE(office);
  StoryBot bot(World());
  bot.Press(Spot(2));
  World().RunSeconds(1);
  ASSERT_FALSE(MarkerShown(2));
  EXPECT_TRUE(office->stethoscope->gameObject()->ActiveSelf());
  bot.Release();
  // The step needs a frame to notice that the finger has gone before its state is read.
  World().RunFrames(1);
  EXPECT_FLOAT_EQ(office->GaugeValue(), 0);
  EXPECT_TRUE(MarkerShown(2));
  EXPECT_FALSE(office->stethoscope->gameObject()->ActiveSelf());
  EXPECT_EQ(office->DetectHoldSpot(), nullptr);
}

TEST_F(StethoscopeTest, WithoutSpotsInTheSceneTheExaminationEndsByItself) {
  // Starts the step directly, since there is nothing to press. The 120 s limit below leaves time
  // for the lines spoken before the examination.
  Story4* office = StartAt<Story4>([](Story4& s) { s.holdSpotList.clear(); });
  ASSERT_TRUE(office);
  EXPECT_TRUE(World().RunUntil([&] { return Active<Story5>(); }, 120, "the diagnosis"));
  EXPECT_TRUE(office->Succeeded());
  EXPECT_TRUE(World().Log().Contains("no spots to listen at"));
}

}  // namespace
}  // namespace story_test
