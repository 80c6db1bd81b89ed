// The drive's rules on the real scene: lane switches by touch, boosts and crashes with their
// overlapping time scales, and a boost whose end falls after the hand-over.
#include "ambulance_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/swf_clip_effects.h"

namespace ambulance_test {
namespace {

// Tests here start from a drive already under way. ReachDrive gets there, Quiet empties the road,
// and CarOnAmbulance then places chosen cars, so a test decides when a boost or crash begins.
class AmbulanceDriveTest : public AmbulanceWorld {
 protected:
  // Loads the scene and waits for the first drive; with `quiet` no cars come on their own.
  AmbulanceDrive* ReachDrive(bool quiet = true) {
    if (!LoadAmbulance()) return nullptr;
    if (!World().RunUntil([] { return Active(Drive()) && AmbulanceBot::Ready(Drive()->screenInput.Get()); },
                          40, "the drive"))
      return nullptr;
    if (quiet) Quiet();
    return Drive();
  }
  void Quiet() {
    World().RunSeconds(0.2f);  // past the generator's start
    // Stopping comes before clearing: a generator still running could put a new car on the emptied
    // road.
    Drive()->carGenerator->Stop();
    Drive()->carGenerator->DestroyAllObjects();
  }
  // A car of that tag right on the ambulance: it is handled on the next frame.
  FlashObject* CarOnAmbulance(const std::string& tag) {
    AmbulanceDrive* drive = Drive();
    FlashObject* kind = nullptr;
    // There is no break, so when several templates carry the tag the last one is used.
    for (const auto& t : drive->carGenerator->templateList)
      if (t && t->gameObject()->CompareTag(tag)) kind = t.Get();
    EXPECT_NE(kind, nullptr) << "no car tagged " << tag;
    if (!kind) return nullptr;
    FlashObject* car = drive->carGenerator->CreateNewObject(kind);
    // A tween still running on the car would carry it away again, so it is killed before the
    // position is set.
    engine::TweenManager::Kill(car->transform());
    car->transform()->SetPosition(drive->ambulance->transform()->Position());
    return car;
  }
  float Scale() const { return engine::Time::TimeScale(); }
  bool Trail() const { return Drive()->motionClip->isOn; }
  // Game seconds from now, frame by frame.
  void RunGame(float seconds) {
    // Stops on the first frame at or past the target, so it can run over by up to a frame; the
    // timed checks leave a margin for that.
    const float until = engine::Time::GameTime() + seconds;
    while (engine::Time::GameTime() < until) World().RunFrames(1);
  }
  int AmbulanceOrder() const {
    return Drive()->ambulance->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true)->sortingOrder;
  }
};

// Calls UpdateAmbulancePosition directly and reads the target from To() without running a frame,
// so the slide itself plays no part.
TEST_F(AmbulanceDriveTest, TouchesAboveAndBelowTheLineChooseTheLane) {
  AmbulanceDrive* drive = ReachDrive();
  ASSERT_NE(drive, nullptr);
  const float line = drive->lineDivide->Position().y;
  struct Case {
    float y;
    float lane;
    int horns;
    const char* what;
  };
  // The order matters: each case starts in the lane the one before left. The drive begins in the
  // bottom lane, so the first touch switches and the second finds its lane already chosen.
  const Case cases[] = {
      {line + 1, AmbulanceDrive::TOP_Y, 1, "above the line: up, with a horn"},
      {line + 2, AmbulanceDrive::TOP_Y, 0, "above again: nothing, not even a horn"},
      {line, AmbulanceDrive::TOP_Y, 0, "on the line: nothing"},
      {line - 1, AmbulanceDrive::BOT_Y, 1, "below: down, with a horn"},
      {line - 0.01f, AmbulanceDrive::BOT_Y, 0, "below again: nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World().Sounds().Clear();
    drive->UpdateAmbulancePosition({0, c.y, 0});
    EXPECT_FLOAT_EQ(drive->To().y, c.lane);
    EXPECT_EQ(World().Sounds().PlayCount("ambulance_horn"), c.horns);
  }
}

TEST_F(AmbulanceDriveTest, AChildTapsAndSlidesBetweenTheLanes) {
  AmbulanceDrive* drive = ReachDrive();
  ASSERT_NE(drive, nullptr);
  const float line = drive->lineDivide->Position().y;
  EXPECT_EQ(AmbulanceOrder(), AmbulanceDrive::AMBULANCE_BOT_ZORDER);
  World().Tap({3, line + 1.5f});
  // The slide takes 2.22 / 8 = 0.2775 s, so 0.35 s leaves about 0.07 s to spare.
  RunGame(0.35f);  // 2.22 units at 8 a second
  EXPECT_FLOAT_EQ(drive->ambulance->transform()->Position().y, AmbulanceDrive::TOP_Y);
  EXPECT_FLOAT_EQ(drive->ambulance->transform()->Position().x, -5.22f);
  EXPECT_EQ(AmbulanceOrder(), AmbulanceDrive::AMBULANCE_TOP_ZORDER) << "behind the bottom lane's cars";
  // Sliding the finger across the line switches without lifting it.
  AmbulanceBot bot(World());
  bot.Press({3, line + 1.5f});
  bot.Glide({3, line - 1.5f});
  // Checked before Release, so the switch must come from the glide and not from lifting the
  // finger.
  EXPECT_FLOAT_EQ(drive->To().y, AmbulanceDrive::BOT_Y);
  bot.Release();
  EXPECT_EQ(AmbulanceOrder(), AmbulanceDrive::AMBULANCE_BOT_ZORDER);
}

TEST_F(AmbulanceDriveTest, OverlappingBoostsHoldTheBoostUntilTheLastEnds) {
  AmbulanceDrive* drive = ReachDrive();
  ASSERT_NE(drive, nullptr);
  const AmbulanceData& data = *drive->data;
  FlashObject* first = CarOnAmbulance("Correct");
  World().RunFrames(1);
  EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "a boost car is hidden on contact";
  EXPECT_EQ(drive->BoostStack(), 1);
  EXPECT_TRUE(Trail());
  RunGame(0.5f);
  CarOnAmbulance("Correct");
  World().RunFrames(1);
  EXPECT_EQ(drive->BoostStack(), 2);
  // The second car came 0.5 s after the first, so this ends about 0.35 s after the first boost is
  // over and 0.15 s before the second is.
  RunGame(data.boostDuration - 0.15f);
  EXPECT_FLOAT_EQ(Scale(), data.boostTimeScale) << "the first boost's end leaves the second running";
  EXPECT_TRUE(Trail());
  // Another 0.3 s passes the second boost's end by about 0.15 s.
  RunGame(0.3f);
  EXPECT_EQ(drive->BoostStack(), 0);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FALSE(Trail());
}

TEST_F(AmbulanceDriveTest, ACrashDuringABoostSlowsAtOnceAndItsEndDoesNotBringTheTrailBack) {
  AmbulanceDrive* drive = ReachDrive();
  ASSERT_NE(drive, nullptr);
  const AmbulanceData& data = *drive->data;
  CarOnAmbulance("Correct");
  World().RunFrames(1);
  ASSERT_FLOAT_EQ(Scale(), data.boostTimeScale);
  World().Sounds().Clear();
  FlashObject* obstacle = CarOnAmbulance("Wrong");
  World().RunFrames(1);
  EXPECT_FLOAT_EQ(Scale(), data.slowTimeScale);
  EXPECT_FALSE(Trail());
  EXPECT_TRUE(drive->motionClip->Copies().empty()) << "the ghosts go with the trail";
  EXPECT_TRUE(obstacle->gameObject()->ActiveSelf()) << "an obstacle stays on the road";
  EXPECT_EQ(obstacle->HP, 0);
  // It still overlaps the ambulance, but cannot hit twice.
  RunGame(0.3f);
  EXPECT_EQ(World().Sounds().PlayCount("emergency_boom"), 1);
  // By the end of this run slowDuration + 0.3 s have passed since the crash. The boost began just
  // before it, so the count of 1 below needs a boostDuration longer than that.
  RunGame(data.slowDuration);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the slow's end sets 1 although the boost still counts";
  EXPECT_EQ(drive->BoostStack(), 1);
  EXPECT_FALSE(Trail());
}

TEST_F(AmbulanceDriveTest, ABoostDroppedAtTheHandOverDoesNotKeepTheNextVisitFast) {
  AmbulanceDrive* drive = ReachDrive();
  ASSERT_NE(drive, nullptr);
  // A boost longer than the exit: one just before the gauge fills ends after the hand-over.
  auto tuning = std::make_shared<AmbulanceData>(*drive->data);
  tuning->boostDuration = 4;
  drive->data = tuning;
  const AmbulanceData& data = *tuning;
  // Stops 0.2 short of a full gauge: late enough for the 4 s boost to outlast the exit, early
  // enough for PlayDrive to find the screen input still taking touches.
  ASSERT_TRUE(
      World().RunUntil([&] { return drive->gauge->Value() >= data.driveTime - 0.2f; }, 40, "the goal"));
  CarOnAmbulance("Correct");
  World().RunFrames(1);
  ASSERT_EQ(drive->BoostStack(), 1);
  AmbulanceBot bot(World());
  bot.steer = false;
  ASSERT_TRUE(bot.PlayDrive());
  ASSERT_EQ(drive->BoostStack(), 1) << "the boost's end was dropped with the step";
  ASSERT_TRUE(bot.PlayCare());
  ASSERT_TRUE(bot.ShutDoors());
  ASSERT_TRUE(World().RunUntil([&] { return Active(drive) && AmbulanceBot::Ready(drive->screenInput.Get()); },
                               40, "the next drive"));
  // It is the same drive object as before, so a count, trail or time scale left over from the
  // first visit would show here.
  EXPECT_EQ(drive->BoostStack(), 0);
  EXPECT_FALSE(Trail());
  EXPECT_FLOAT_EQ(Scale(), 1);
  Quiet();
  CarOnAmbulance("Correct");
  World().RunFrames(1);
  RunGame(data.boostDuration + 0.1f);
  EXPECT_FLOAT_EQ(Scale(), 1) << "this visit's boost ends on time";
  EXPECT_FALSE(Trail());
}

TEST_F(AmbulanceDriveTest, TheFullGaugeSendsTheAmbulanceOffInItsLaneAndClearsTheRoad) {
  AmbulanceDrive* drive = ReachDrive(false);
  ASSERT_NE(drive, nullptr);
  // The drive starts in the bottom lane, so ending at TOP_Y shows that the exit keeps the chosen
  // lane.
  World().Tap({0, drive->lineDivide->Position().y + 1.5f});
  ASSERT_TRUE(World().RunUntil([&] { return drive->Finished(); }, 40, "the goal"));
  // Copied by value: the generator's own list can change as cars go, while these Refs stay and
  // turn false once their car is destroyed.
  std::vector<engine::Ref<FlashObject>> cars = drive->carGenerator->activeList;
  for (const auto& car : cars) EXPECT_EQ(car->HP, 0) << "no car is handled after the goal";
  World().RunSeconds(1);
  for (const auto& car : cars) EXPECT_FALSE(car) << "the cars fade away during the exit";
  ASSERT_TRUE(World().RunUntil([] { return Active(Arrive()); }, 10, "the arrival"));
  EXPECT_FLOAT_EQ(drive->ambulance->transform()->Position().x, AmbulanceDrive::EXIT_X);
  EXPECT_FLOAT_EQ(drive->ambulance->transform()->Position().y, AmbulanceDrive::TOP_Y);
}

}  // namespace
}  // namespace ambulance_test
