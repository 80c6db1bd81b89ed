// The tap-to-walk steps, by touch in the real scene.
#include "story_fixture.h"
#include "support/story_bot.h"

#include "core/input/user_input.h"
#include "scene/flash/flash_object.h"

namespace story_test {
namespace {

class WalkTest : public StoryWorld {
 protected:
  template <class Step>
  Step* ReachWalk() {
    Step* walk = StartAt<Step>();
    if (!walk) return nullptr;
    StoryBot bot(World());
    bot.patience = 60;
    return bot.Wait([&] { return harness::Bot::Ready(walk->screenInput.Get()); }, "the walk") ? walk
                                                                                              : nullptr;
  }
  static float X(const StoryWalk& walk) { return walk.character->transform()->Position().x; }
  static float Duration(const StoryWalk& walk) { return walk.data->walkToHospitalDuration; }
  static float Speed(const StoryWalk& walk) { return walk.data->walkToHospitalSpeed; }

  StoryBot Bot() { return StoryBot(World()); }
};

TEST_F(WalkTest, TheFirstCaptionCannotBeTappedAwayAndTheScreenWaitsForTheLines) {
  Story1* walk = StartAt<Story1>();
  ASSERT_TRUE(walk);
  World().RunSeconds(1.5f);  // the pair is walking in under the first caption
  ASSERT_TRUE(walk->IsNarrPlaying());
  const float x = X(*walk);
  World().Tap({0, -3.6f});
  World().RunSeconds(0.5f);
  EXPECT_TRUE(walk->IsNarrPlaying());
  EXPECT_TRUE(World().Sounds().Played().back() != "hospital_lets_go_thgether_en");
  EXPECT_GE(X(*walk), x);  // still walking in, not taken over by the tap
  EXPECT_FALSE(walk->screenInput->Interactable());
  EXPECT_FLOAT_EQ(walk->WalkTime(), 0);
}

TEST_F(WalkTest, ATapBuysAFixedStretchOfWalkingAndTapsWhileWalkingRefillIt) {
  Story1* walk = ReachWalk<Story1>();
  ASSERT_TRUE(walk);
  const float start = X(*walk);
  EXPECT_TRUE(walk->touchGuide->ActiveSelf());
  World().Tap({0, -3.6f});
  EXPECT_TRUE(walk->Walking());
  EXPECT_FALSE(walk->touchGuide->ActiveSelf());
  EXPECT_EQ(walk->character->CurrentAnimationKey(), "walk");
  // A second tap at once does not add up: the walk still lasts one stretch.
  World().Tap({1, -3.6f});
  EXPECT_LE(walk->WalkTime(), Duration(*walk));
  World().RunSeconds(Duration(*walk) + 0.2f);
  EXPECT_FALSE(walk->Walking());
  EXPECT_TRUE(walk->touchGuide->ActiveSelf());
  EXPECT_EQ(walk->character->CurrentAnimationKey(), "stop");
  const float stretch = Duration(*walk) * Speed(*walk);
  EXPECT_NEAR(X(*walk) - start, stretch, Speed(*walk) * 3 * engine::Time::FixedStep());

  // Tapping on before the time runs out keeps them going without a stop.
  World().Tap({0, -3.6f});
  for (int i = 0; i < 3; ++i) {
    World().RunSeconds(0.6f * Duration(*walk));
    EXPECT_TRUE(walk->Walking());
    World().Tap({0, -3.6f});
  }
}

TEST_F(WalkTest, ThePairStopsExactlyAtTheEndAndTheStepGoesOn) {
  Story6* walk = ReachWalk<Story6>();
  ASSERT_TRUE(walk);
  StoryBot bot = Bot();
  ASSERT_TRUE(bot.Walk(*walk));
  EXPECT_FLOAT_EQ(X(*walk), walk->characterEndPosition.x);
  EXPECT_FALSE(walk->screenInput->Interactable());
  // Taps after the goal change nothing.
  World().Tap({0, -3.6f});
  World().RunSeconds(1);
  EXPECT_FLOAT_EQ(X(*walk), walk->characterEndPosition.x);
  EXPECT_TRUE(World().RunUntil([&] { return Active<Story7>(); }, 30, "the pharmacy counter"));
}

}  // namespace
}  // namespace story_test
