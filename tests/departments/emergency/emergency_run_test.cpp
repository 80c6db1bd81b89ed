// The bed run: the push and the roll back, catches and bomb hits, the drop levels at every visit,
// the end of the game.
#include "emergency_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/ui/smooth_slider.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/tween/tween_manager.h"

namespace emergency_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class BedRunTest : public EmergencyWorld {
 protected:
  void SetUp() override {
    EmergencyWorld::SetUp();
    ASSERT_TRUE(LoadEmergency());
  }
  // Tuning of the test's own, in place before the run's entry reads it.
  void Tune(int gaugeMax, std::vector<EmergencyData::DropItemLevel> levels) {
    auto data = std::make_shared<EmergencyData>(*Run()->data);
    data->bedRunGaugeMax = gaugeMax;
    data->levels = std::move(levels);
    Run()->data = data;
  }
  // Takes the patient out and waits until the bed run takes touches.
  bool StartRun() {
    EmergencyBot bot(World());
    return bot.TakePatientOut() &&
           World().RunUntil([] { return Active(Run()) && Run()->screenInput->Interactable(); }, 20, "the run");
  }
  // Stops the spawners, so only the pieces a test drops fall.
  void Quiet() {
    Run()->itemGenerator->Stop();
    Run()->bombGenerator->Stop();
    World().RunFrames(2);
  }
  // A piece from the spawner, placed right on the bed.
  FlashObject* DropOnBed(FlashObjectGenerator* generator) {
    FlashObject* piece = generator->CreateNewObject(generator->templateList[0].Get());
    piece->transform()->SetPosition(Run()->runner->Position() + Vec3(0, 0.5f, 0));
    return piece;
  }
  float BedX() const { return Run()->runner->Position().x; }
  EmergencyBot Bot() { return EmergencyBot(World()); }
};

TEST_F(BedRunTest, ATapPushesTheBedForwardForAMomentThenItRollsBack) {
  ASSERT_TRUE(StartRun());
  EmergencyRun* run = Run();
  const EmergencyData& data = *run->data;
  // From the first frame the bed heads for its rest at the back speed.
  EXPECT_EQ(run->To(), run->leftLimitPosition);
  EXPECT_FLOAT_EQ(run->Speed(), data.moveBackSpeed);
  World().Sounds().Clear();
  World().Tap(EmergencyBot(World()).pushPoint);
  EXPECT_EQ(run->To(), run->rightLimitPosition);
  EXPECT_FLOAT_EQ(run->Speed(), data.moveFrontSpeed);
  EXPECT_EQ(World().Sounds().PlayCount("emergency_roll"), 1);
  const float pushedFrom = BedX();
  World().RunSeconds(data.moveFrontDurtion * 0.5f);
  EXPECT_GT(BedX(), pushedFrom);
  EXPECT_LE(BedX(), run->rightLimitPosition.x);
  // A second tap during the push starts a fresh one of full length.
  World().Tap(EmergencyBot(World()).pushPoint);
  EXPECT_GT(run->MoveFront(), data.moveFrontDurtion - 0.1f);
  World().RunSeconds(data.moveFrontDurtion + 0.1f);
  EXPECT_EQ(run->To(), run->leftLimitPosition);
  EXPECT_FLOAT_EQ(run->Speed(), data.moveBackSpeed);
  const float top = BedX();
  World().RunSeconds(0.5f);
  EXPECT_NEAR(BedX(), top - data.moveBackSpeed * 0.5f, 0.15f);
}

TEST_F(BedRunTest, ABombOnTheBedEndsThePushAndShakesTheScreen) {
  ASSERT_TRUE(StartRun());
  Quiet();
  EmergencyRun* run = Run();
  World().Tap(EmergencyBot(World()).pushPoint);
  ASSERT_GT(run->MoveFront(), 0);
  World().Sounds().Clear();
  FlashObject* bomb = DropOnBed(run->bombGenerator.Get());
  World().RunFrames(1);
  EXPECT_EQ(bomb->HP, 0);
  EXPECT_LE(run->MoveFront(), 0);
  EXPECT_GE(Heard("bomb_collision_"), 1);
  auto* skeleton = bomb->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
  EXPECT_EQ(skeleton->CurrentAnimation(), "2");
  EXPECT_TRUE(engine::TweenManager::IsTweening(engine::TweenTag("shake")));
  // From the next frame on the bed heads back.
  World().RunFrames(1);
  EXPECT_EQ(run->To(), run->leftLimitPosition);
  EXPECT_FLOAT_EQ(run->Speed(), run->data->moveBackSpeed);
  // A bomb hits once.
  const float gauge = run->gauge->Value();
  World().Tap(EmergencyBot(World()).pushPoint);
  World().RunFrames(2);
  EXPECT_GT(run->MoveFront(), 0);
  EXPECT_EQ(run->gauge->Value(), gauge);
}

TEST_F(BedRunTest, TwoItemsCaughtInOneFrameBothCountAndFillTheGaugeOnce) {
  Tune(2, {});
  ASSERT_TRUE(StartRun());
  Quiet();
  EmergencyRun* run = Run();
  int fullEvents = 0;
  run->gauge->OnFullCharged.AddListener([&] { ++fullEvents; });
  FlashObject* first = DropOnBed(run->itemGenerator.Get());
  FlashObject* second = DropOnBed(run->itemGenerator.Get());
  World().RunFrames(1);
  EXPECT_EQ(first->HP, 0);
  EXPECT_EQ(second->HP, 0);
  EXPECT_FLOAT_EQ(run->gauge->ToValue(), 2);
  World().RunSeconds(EmergencyRun::CATCH_GAUGE_TIME + 0.1f);
  EXPECT_FLOAT_EQ(run->gauge->Value(), 2);
  EXPECT_EQ(fullEvents, 1);
  // Full: no more touches, the spawners stop and clear, and the doctor's step follows.
  EXPECT_FALSE(run->screenInput->Interactable());
  EXPECT_FALSE(run->itemGenerator->IsPlaying());
  EXPECT_FALSE(run->bombGenerator->IsPlaying());
  World().Sounds().Clear();
  World().Tap(EmergencyBot(World()).pushPoint);
  EXPECT_EQ(World().Sounds().PlayCount("emergency_roll"), 0) << "a tap after the gauge is full does nothing";
  EXPECT_LE(run->MoveFront(), 0);
  EXPECT_TRUE(World().RunUntil([] { return Active(BedStep()); }, 5, "the doctor's step"));
  EXPECT_EQ(fullEvents, 1);
}

TEST_F(BedRunTest, PiecesThatLandAreNeverCaughtOrHitAfterwards) {
  ASSERT_TRUE(StartRun());
  Quiet();
  EmergencyRun* run = Run();
  World().Sounds().Clear();
  // Dropped where the bed is not: they land on the floor.
  FlashObject* item = run->itemGenerator->CreateNewObject(run->itemGenerator->templateList[0].Get());
  FlashObject* bomb = run->bombGenerator->CreateNewObject(run->bombGenerator->templateList[0].Get());
  ASSERT_TRUE(World().RunUntil([&] { return item->HP == 0 && bomb->HP == 0; }, 3, "both to land"));
  EXPECT_EQ(World().Sounds().PlayCount("emergency_boom"), 1) << "the bomb lands with a boom";
  EXPECT_EQ(bomb->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)->CurrentAnimation(), "2");
  EXPECT_GE(World().Sounds().PlayCount("knock1") + World().Sounds().PlayCount("knock2") +
                World().Sounds().PlayCount("knock3"),
            1);
  // Landed pieces touching the bed later change nothing.
  World().Tap(EmergencyBot(World()).pushPoint);
  const float pushed = run->MoveFront();
  item->transform()->SetPosition(run->runner->Position());
  bomb->transform()->SetPosition(run->runner->Position());
  engine::TweenManager::Kill(engine::TweenTag(item->gameObject()));
  World().RunFrames(1);
  EXPECT_FLOAT_EQ(run->gauge->ToValue(), 0);
  EXPECT_GT(run->MoveFront(), 0) << "a landed bomb does not end the push";
  EXPECT_LT(run->MoveFront(), pushed);
}

// The drop levels speed the items up as the gauge fills, in every visit of a scene load, not
// only the first: each entry starts at one drop a second and hangs the levels on the gauge again.
TEST_F(BedRunTest, DropLevelsApplyAtEveryVisit) {
  Tune(10, {{0.3f, 0.8f}, {0.7f, 0.5f}});
  EmergencyBot bot(World());
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    ASSERT_TRUE(StartRun());
    EmergencyRun* run = Run();
    EXPECT_FLOAT_EQ(run->itemGenerator->genTime, 1);
    std::vector<std::pair<float, float>> seen;  // (gauge value, interval) at each whole catch
    auto expected = [](float value) { return value >= 7 ? 0.5f : value >= 3 ? 0.8f : 1.0f; };
    float last = -1;
    for (int taps = 0; taps < 400 && !run->gauge->IsFullCharged(); ++taps) {
      World().Tap(bot.pushPoint);
      for (int f = 0; f < 6; ++f) {
        World().RunFrames(1);
        const float value = run->gauge->Value();
        if (value == float(int(value)) && value != last) {
          last = value;
          EXPECT_FLOAT_EQ(run->itemGenerator->genTime, expected(value)) << "at " << value << " catches";
        }
      }
    }
    ASSERT_TRUE(run->gauge->IsFullCharged());
    EXPECT_FLOAT_EQ(run->itemGenerator->genTime, 0.5f);
    ASSERT_TRUE(bot.TapDoctor());
    ASSERT_TRUE(bot.PlayTreatment());
    ASSERT_TRUE(bot.WaitForThanks());
  }
}

}  // namespace
}  // namespace emergency_test
