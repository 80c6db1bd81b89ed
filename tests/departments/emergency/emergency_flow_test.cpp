// The steps around the games: the bed dragged out of the ambulance, the doctor tapped once, the
// way a visit ends and the way the scene is left; and scene data the steps cannot use.
#include "core/util/util.h"
#include "emergency_fixture.h"

namespace emergency_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class FlowTest : public EmergencyWorld {
 protected:
  void SetUp() override {
    EmergencyWorld::SetUp();
    ASSERT_TRUE(LoadEmergency());
  }
  float BedLocalX() const { return Intro()->bed->transform()->LocalPosition().x; }
};

// Short of the end the bed stays where it is let go and can be pulled again; at the end it snaps
// into place during the drag.
TEST_F(FlowTest, TheBedSnapsOutOnlyAtTheEnd) {
  EmergencyBot bot(World());
  ASSERT_TRUE(World().RunUntil([] { return harness::Bot::Ready(Intro()->bed.Get()); }, 20, "the bed"));
  EmergencyIntro* intro = Intro();
  auto* bed = intro->bed.Get();
  EXPECT_TRUE(intro->dragGuide->ActiveInHierarchy());
  const float endX = intro->bedEndPosition.x;
  // Pull it to 0.1 short of the end.
  bot.Press(harness::Bot::Where(bed));
  bot.Glide(bot.Pointer() + Vec2(endX + 0.1f - BedLocalX(), 0));
  bot.Release();
  EXPECT_NEAR(BedLocalX(), endX + 0.1f, 0.01f);
  EXPECT_TRUE(bed->Interactable());
  EXPECT_TRUE(Active(intro));
  World().RunSeconds(0.5f);
  EXPECT_NEAR(BedLocalX(), endX + 0.1f, 0.01f) << "left where it was let go";
  // Again, on to the end: it snaps there while the finger is still down.
  World().Sounds().Clear();
  bot.Press(harness::Bot::Where(bed));
  bot.Glide(bot.Pointer() + Vec2(-0.3f, 0));
  EXPECT_FALSE(bed->Interactable());
  EXPECT_FLOAT_EQ(BedLocalX(), endX);
  EXPECT_FLOAT_EQ(bed->transform()->LocalPosition().y, intro->bedEndPosition.y);
  EXPECT_FALSE(intro->dragGuide->ActiveInHierarchy());
  EXPECT_EQ(World().Sounds().PlayCount("pop"), 1) << "draged";
  EXPECT_GE(Heard("pain_"), 1);
  bot.Release();
  EXPECT_TRUE(World().RunUntil([] { return Active(EmergencyBot::Move()); }, 10, "the ride in"));
}

TEST_F(FlowTest, ASecondTapOnTheDoctorDoesNothing) {
  EmergencyBot bot(World());
  ASSERT_TRUE(bot.TakePatientOut());
  ASSERT_TRUE(bot.PlayBedRun());
  World().Sounds().Clear();
  ASSERT_TRUE(bot.TapDoctor());
  EXPECT_FALSE(BedStep()->tumbel->Interactable());
  EXPECT_FALSE(BedStep()->touchGuide->ActiveInHierarchy());
  bot.Idle(0.2f);
  World().Tap(harness::Bot::Where(BedStep()->tumbel.Get()));
  ASSERT_TRUE(World().RunUntil([] { return Active(CareStep()); }, 20, "the treatment"));
  EXPECT_EQ(Heard("may_i_see"), 1);
  EXPECT_EQ(Heard("hurt_"), 1);
}

// A middle visit fades out for a second and comes back to the ambulance; the last one leaves for
// the hospital story with the scene change's own 2 s fade and no fade-out before it.
TEST_F(FlowTest, VisitsEndWithAFadeAndTheLastWithTheSceneChange) {
  EmergencyBot bot(World());
  for (int visit = 1; visit <= EmergencyEnding::VISIT_COUNT; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    ASSERT_TRUE(bot.TakePatientOut() && bot.PlayBedRun() && bot.TapDoctor() && bot.PlayTreatment());
    ASSERT_TRUE(World().RunUntil([] { return Active(Ending()); }, 20, "the thanks"));
    ASSERT_TRUE(World().RunUntil([&] { return Ending()->Count() == visit; }, 20, "the visit to count"));
    const double thanked = engine::Time::GameTimePrecise();
    if (visit < EmergencyEnding::VISIT_COUNT) {
      EXPECT_TRUE(Util::Instance()->isFadeOut);
      ASSERT_TRUE(World().RunUntil([] { return Active(Intro()); }, 5, "the next visit"));
      EXPECT_NEAR(engine::Time::GameTimePrecise() - thanked, GameBase::FADE_TIME_GAME, 0.1);
      EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Emergency");
    } else {
      ASSERT_TRUE(bot.WaitForHospital());
      // A fade-out of its own first would add a second.
      EXPECT_NEAR(engine::Time::GameTimePrecise() - thanked, GameBase::FADE_TIME_SCENE, 0.15);
    }
  }
}

// Scene data without a treatment for a patient: a clear line, and the visit goes on to the
// thanks rather than waiting for ever.
TEST_F(FlowTest, APatientWithoutATreatmentIsThankedAnyway) {
  CareStep()->characterCares.clear();
  EmergencyBot bot(World());
  ASSERT_TRUE(bot.TakePatientOut() && bot.PlayBedRun() && bot.TapDoctor());
  ASSERT_TRUE(bot.WaitForThanks());
  EXPECT_TRUE(World().Log().Contains("no treatment for patient", engine::LogLevel::Error));
  EXPECT_TRUE(World().RunUntil([] { return Active(Intro()); }, 5, "the next visit"));
}

}  // namespace
}  // namespace emergency_test
