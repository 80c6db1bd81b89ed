// The cold clinic's rules that a play-through does not pin down: how the two holds count, when
// the stethoscope listens, the magnifier's one mark per move, and where a drop counts.
#include <cmath>
#include <string>

#include "core/input/user_input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "support/cold_bot.h"
#include "cold_fixture.h"

namespace cold_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Temp() and Exam() search the scene anew on each call, so they still find the right step after
// LoadCold() has run again within a test.
class ColdRulesTest : public ColdWorld {
 protected:
  static Vec2 At(const engine::Component* c) { return harness::Bot::Where(c); }
  static Vec2 At(const engine::GameObject* o) { return harness::Bot::Where(o); }
  // Aims at the middle of the collider's bounds, which need not be where its transform sits.
  static Vec2 At(const engine::Collider* c) {
    const engine::Bounds b = c->WorldBounds();
    return {b.center.x, b.center.y};
  }
  ColdTempurature* Temp() { return Step<ColdTempurature>(); }
  ColdExamine* Exam() { return Step<ColdExamine>(); }
  float EarValue() { return Temp()->gauge->Value(); }
  // The timings below are fractions of this value; the first test compares it with the gauge's
  // maximum, so a changed tuning shows up there and not as a puzzling timeout.
  float Ear() const { return 1.5f; }  // earCheckDuration in the scene's tuning
};

TEST_F(ColdRulesTest, TheEarReadingPausesOutsideTheEarAndStartsOverOnRelease) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());
  ASSERT_TRUE(bot.WaitForThermometer());
  ColdTempurature* temp = Temp();
  ASSERT_NEAR(temp->gauge->MaxValue(), Ear(), 1e-4);
  const Vec2 ear = At(temp->ruvoEar.Get());
  // Both points describe the ear end of the thermometer, not the finger, which holds it elsewhere.
  const Vec2 away = ear + Vec2{-3, -1};

  // Half the time in the ear, out for a while, back in: the other half finishes it.
  bot.GrabThermometerTo(ear);
  // Half of 1.5 s is 0.75 s; the 0.1 tolerance leaves room for frames counted while gliding in.
  World().RunSeconds(Ear() / 2);
  const float half = EarValue();
  EXPECT_NEAR(half, Ear() / 2, 0.1f);
  // The pointer moves by the difference of the two points because it is on the grip: shifting it
  // by (-3, -1) carries the tip from the ear to `away`.
  bot.Glide(bot.Pointer() + (away - ear));
  World().RunSeconds(1);
  EXPECT_FALSE(temp->gauge->gameObject()->ActiveSelf()) << "the gauge hides out of the ear";
  EXPECT_NEAR(EarValue(), half, 0.1f) << "and keeps its value (the way out took a frame or two)";
  bot.Glide(bot.Pointer() + (ear - away));
  // Stops about 0.1 s short of a full reading: with 0.75 on the gauge it waits 0.65 s. The next
  // 0.4 s then carry it past 1.5, which can only work if the first half was kept.
  World().RunSeconds(Ear() - EarValue() - 0.1f);
  EXPECT_FALSE(temp->tempuratureResult->ActiveSelf());
  World().RunSeconds(0.4f);
  EXPECT_TRUE(temp->tempuratureResult->ActiveSelf());
  // Checked before Release(), while the finger is still down.
  EXPECT_FALSE(temp->tempurature->UserInput()->Interactable()) << "the gesture ends by itself";
  bot.Release();
}

TEST_F(ColdRulesTest, LettingGoOfTheThermometerStartsTheReadingOver) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());
  ASSERT_TRUE(bot.WaitForThermometer());
  ColdTempurature* temp = Temp();
  const Vec3 start = temp->tempurature->transform()->Position();
  bot.GrabThermometerTo(At(temp->ruvoEar.Get()));
  World().RunSeconds(Ear() * 0.7f);
  bot.Release();
  // The gauge is empty as soon as the release is handled, while the flight back to the table needs
  // the 0.3 s that follow.
  EXPECT_EQ(EarValue(), 0);
  World().RunSeconds(0.3f);
  EXPECT_LT(Vec3::Distance(temp->tempurature->transform()->Position(), start), 1e-3) << "back on the table";

  bot.GrabThermometerTo(At(temp->ruvoEar.Get()));
  // Each hold lasts 1.05 s. Added together they would make 2.1 s, well over 1.5, so a result that
  // stays hidden proves the first hold was dropped.
  World().RunSeconds(Ear() * 0.7f);
  EXPECT_FALSE(temp->tempuratureResult->ActiveSelf()) << "the earlier hold still counted";
  bot.Release();
}

TEST_F(ColdRulesTest, TheStethoscopeListensOnlyOnceAskedAndOnlyOnTheChest) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());
  ASSERT_TRUE(bot.MeasureTemperature());
  ColdExamine* exam = Exam();
  // Before the nurse has asked for it the screen takes no touches.
  ASSERT_TRUE(World().RunUntil(
      [&] { return exam->ruvoBody && exam->ruvoBody->gameObject()->ActiveInHierarchy(); }, 60, "the chest"));
  // The chest is already visible here but the screen input is not open yet. Two seconds are more
  // than a full listen takes, so an accepted press would have had time to show.
  bot.Press(At(exam->ruvoBody.Get()));
  World().RunSeconds(2);
  EXPECT_FALSE(exam->scope->ActiveSelf());
  EXPECT_FALSE(exam->Pressed());
  bot.Release();

  ASSERT_TRUE(bot.WaitForStethoscope());
  const Vec2 chest = At(exam->ruvoBody.Get());
  bot.Press(chest);
  World().RunSeconds(0.8f);
  EXPECT_GT(exam->gauge->Value(), 0.5f);
  EXPECT_TRUE(exam->scope->ActiveSelf());
  // A single frame off the chest starts it over.
  World().MoveTo(chest + Vec2{0, 4});
  // Unlike the ear gauge, which pauses, this one drops to zero. It is read straight after the
  // single move, before the pointer returns.
  EXPECT_EQ(exam->gauge->Value(), 0);
  World().MoveTo(chest);
  // The two holds now add up to 1.6 s, yet the input must still be open. One more second brings
  // the second hold alone to 1.8 s, which is enough.
  World().RunSeconds(0.8f);
  EXPECT_TRUE(exam->screenInput->Interactable()) << "finished too early: the first hold still counted";
  World().RunSeconds(1);
  EXPECT_FALSE(exam->screenInput->Interactable());
  bot.Release();
}

TEST_F(ColdRulesTest, TheMagnifierFindsOneMarkPerMoveAndTheLastEndsIt) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());
  ASSERT_TRUE(bot.MeasureTemperature());
  ASSERT_TRUE(bot.Listen());
  ASSERT_TRUE(bot.WaitForMagnifier());
  ColdExamine* exam = Exam();
  ASSERT_EQ(exam->questionMarkList.size(), 3u);
  // Kept as a pointer before the search starts, because a found mark leaves the list and index 0
  // then means another one.
  engine::Transform* first = exam->questionMarkList[0].Get();
  const Vec2 between = (At(first) + At(exam->questionMarkList[1].Get())) * 0.5f;

  // Grabbed at its own position, so the lens sits under the pointer and `between` needs no grip
  // offset.
  bot.Press(At(exam->magnify.Get()));
  World().MoveTo(between);  // one move puts the lens over two marks at once
  auto* lens = exam->magnify->CollisionCollider();
  // The front mark has already left the list, so index 0 is now the former second one. It lies
  // under the lens too and still has to wait for the next move.
  ASSERT_TRUE(lens->OverlapPoint(At(exam->questionMarkList[0].Get())));
  EXPECT_EQ(exam->questionMarkList.size(), 2u) << "one mark per move";
  EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "the first in the list goes first";
  // A tiny nudge is enough: it is a new drag event with the remaining mark still under the lens.
  World().MoveTo(between + Vec2{0.02f, 0});
  EXPECT_EQ(exam->questionMarkList.size(), 1u);
  // The last one ends the search with the finger still down.
  World().MoveTo(At(exam->questionMarkList.front().Get()));
  EXPECT_TRUE(exam->questionMarkList.empty());
  EXPECT_TRUE(World().RunUntil([&] { return exam->alert->ActiveInHierarchy(); }, 3, "the finding"));
  bot.Release();
}

// Places the held piece so that its centre is exactly `distance` to the right of the goal.
Vec3 ExactlyRightOf(Vec3 goal, float distance) {
  // The sum is rounded, so subtracting the goal again can give slightly more or less than
  // `distance`. The loops step x one float at a time and end with a difference that is not above
  // it, which matters for the case that sits right on the limit.
  float x = goal.x + distance;
  while (x - goal.x < distance) x = std::nextafter(x, 100.f);
  while (x - goal.x > distance) x = std::nextafter(x, -100.f);
  return {x, goal.y, goal.z};
}

TEST_F(ColdRulesTest, TheIcePackCountsUpToTwoUnitsFromTheForehead) {
  struct Case {
    float distance;
    bool accepted;
  };
  // The limit itself counts: 2.0 is accepted and 2.01 is not. The scene is loaded afresh for each
  // case, since an accepted pack cannot be dragged again.
  for (const Case c : {Case{2.0f, true}, Case{2.01f, false}}) {
    SCOPED_TRACE(c.distance);
    ASSERT_TRUE(LoadCold());
    ColdBot bot(World());
    ColdIce* ice = Step<ColdIce>();
    ASSERT_TRUE(bot.MeasureTemperature() && bot.Listen() && bot.FindQuestionMarks());
    ASSERT_TRUE(
        World().RunUntil([&] { return harness::Bot::Ready(ice->icepack.Get()); }, 60, "the ice pack"));
    const Vec3 start = ice->icepack->StartPosition;
    // Counted just before the drag, so sounds from the earlier steps do not enter the differences
    // below.
    const int successes = World().Sounds().PlayCount("success"),
              returns = World().Sounds().PlayCount("knock1");

    bot.Press(At(ice->icepack.Get()));
    bot.Glide(At(ice->icepackGoal.Get()) + Vec2{c.distance, 0});
    // The glide only brings the pack near the wanted spot; this sets the exact distance, and no
    // move may come between it and the release.
    ice->icepack->transform()->SetPosition(ExactlyRightOf(ice->icepackGoal->Position(), c.distance));
    bot.Release();
    World().RunSeconds(0.3f);
    EXPECT_EQ(World().Sounds().PlayCount("success") - successes, c.accepted ? 1 : 0);
    EXPECT_EQ(World().Sounds().PlayCount("knock1") - returns, c.accepted ? 0 : 1);
    const Vec3 at = ice->icepack->transform()->Position();
    // An accepted pack jumps the remaining two units onto the goal, a refused one returns to where
    // it started.
    EXPECT_LT(Vec3::Distance(at, c.accepted ? ice->icepackGoal->Position() : start), 1e-3);
    EXPECT_EQ(ice->icepack->Interactable(), !c.accepted);
  }
}

TEST_F(ColdRulesTest, ACupDroppedFarAwayComesBackAtItsSizeAndCanBeTakenAgain) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());
  ASSERT_TRUE(bot.MeasureTemperature() && bot.Listen() && bot.FindQuestionMarks() && bot.ApplyIcePack());
  ColdWater* water = Step<ColdWater>();
  auto* cup = water->cup.Get();
  ASSERT_TRUE(World().RunUntil([&] { return harness::Bot::Ready(cup->UserInput()); }, 60, "the cup"));
  const Vec3 start = cup->UserInput()->StartPosition;

  bot.Press(At(cup));
  World().RunSeconds(0.3f);
  EXPECT_NEAR(cup->transform()->LocalScale().x, ColdWater::PRESS_SCALE, 1e-3);
  bot.Glide(Vec2{0, -3});
  bot.Release();
  // The cup takes no touches during its flight back, so it cannot be grabbed half-way.
  EXPECT_FALSE(cup->UserInput()->Interactable());
  World().RunSeconds(ColdWater::RETURN_TIME + 0.05f);
  EXPECT_TRUE(cup->UserInput()->Interactable());
  EXPECT_LT(Vec3::Distance(cup->transform()->Position(), start), 1e-3);
  // The idle pulse may already have begun, and it swells to 1.1, hence the wide tolerance.
  EXPECT_NEAR(cup->transform()->LocalScale().x, 1, 0.11f) << "back at its size (and breathing from there)";
  World().RunSeconds(2);
  // Two seconds let the pulse show its peak. Had it started from the pressed scale, the peak would
  // lie above 1.1.
  EXPECT_LE(cup->transform()->LocalScale().x, 1.1f + 1e-3) << "the pulse grew from a pressed size";

  // Taken again, it goes to Ruvo this time.
  ASSERT_TRUE(bot.DragWhenReady(cup->UserInput(), At(water->cupGoal.Get()), "the cup"));
  EXPECT_TRUE(
      World().RunUntil([&] { return World().Sounds().WasPlayed(Line("drinking")); }, 2, "the drinking"));
}

}  // namespace
}  // namespace cold_test
