// The treatments: the bandage (dip, dab, wind while the roll is over the head), the cream and
// band-aid, the cast halves and the ice pack judged where the finger lets go.
#include "emergency_fixture.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

#include <fmt/format.h>

namespace emergency_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using ECharacter = EmergencyIntro::ECharacter;
using UserInput = Vorlin::Module::Input::UserInput;

constexpr const char* kWindingKey = "apply_head_bandage";

Vec2 XY(Vec3 p) { return {p.x, p.y}; }

// The attention pulse of a piece (the toolkit's tag for it).
bool Pulsing(const engine::Component* c) {
  return engine::TweenManager::IsTweening(engine::TweenTag(fmt::format("{}_scale_loop", c->gameObject()->GetInstanceID())));
}

class TreatmentTest : public EmergencyWorld {
 protected:
  void SetUp() override {
    EmergencyWorld::SetUp();
    ASSERT_TRUE(LoadEmergency());
  }
  template <class T>
  T* Reach(ECharacter patient) {
    if (!ReachTreatmentOf(patient)) return nullptr;
    return dynamic_cast<T*>(EmergencyBot::CurrentTreatment());
  }
  bool WaitReady(UserInput* input, const char* what) {
    return World().RunUntil([&] { return harness::Bot::Ready(input); }, 10, what);
  }
  // The bandage with its cotton dipped and dabbed: the roll takes touches.
  Bandage* ReachRoll() {
    auto* care = Reach<Bandage>(ECharacter::Wexo);
    if (!care) return nullptr;
    EmergencyBot bot(World());
    if (!WaitReady(care->cotton.Get(), "the cotton")) return nullptr;
    bot.DragPiece(care->cotton.Get(), XY(care->cottonWetPosition));
    if (!World().RunUntil([&] { return care->Wet() && harness::Bot::Ready(care->cotton.Get()); }, 10, "the dip"))
      return nullptr;
    bot.DragPiece(care->cotton.Get(), XY(care->cottonCreamPosition));
    return WaitReady(care->roll.Get(), "the roll") ? care : nullptr;
  }
  static int Frame(Bandage* care) { return care->headBandage->Clip()->CurrentFrame(); }
};

TEST_F(TreatmentTest, TheDryCottonOverTheWoundDoesNothing) {
  Bandage* care = Reach<Bandage>(ECharacter::Wexo);
  ASSERT_TRUE(care);
  UserInput* cotton = care->cotton.Get();
  ASSERT_TRUE(WaitReady(cotton, "the cotton"));
  const Vec3 start = cotton->StartPosition;
  EmergencyBot bot(World());
  bot.DragPiece(cotton, XY(care->cottonCreamPosition), false);
  World().RunSeconds(1.2f);
  EXPECT_TRUE(cotton->Interactable()) << "still in the finger";
  EXPECT_FLOAT_EQ(care->cream->color.a, 0) << "no disinfectant on the wound";
  EXPECT_FALSE(care->roll->gameObject()->ActiveInHierarchy() && care->roll->Interactable());
  World().Sounds().Clear();
  bot.Release();
  EXPECT_GE(World().Sounds().PlayCount("tick"), 1) << "the cotton's return";
  ASSERT_TRUE(WaitReady(cotton, "the cotton back"));
  EXPECT_NEAR(cotton->transform()->Position().x, start.x, 0.01f);
  EXPECT_NEAR(cotton->transform()->Position().y, start.y, 0.01f);
  EXPECT_FALSE(care->Wet());
}

TEST_F(TreatmentTest, TheBandageWindsOnlyWhileTheRollIsOverTheHead) {
  Bandage* care = ReachRoll();
  ASSERT_TRUE(care);
  EmergencyBot bot(World());
  UserInput* roll = care->roll.Get();
  const Vec2 head = XY(care->headArea->WorldBounds().center);
  bot.DragPiece(roll, head, false);
  ASSERT_TRUE(care->Bandaging());
  EXPECT_TRUE(care->headBandage->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(Playing(kWindingKey));
  World().RunSeconds(0.8f);
  // Off the head: the clip and its sound stop where they are.
  bot.Glide(head + Vec2(0, -4));
  EXPECT_FALSE(care->Bandaging());
  EXPECT_FALSE(Playing(kWindingKey));
  const int stoppedAt = Frame(care);
  EXPECT_GT(stoppedAt, 0);
  World().RunSeconds(0.5f);
  EXPECT_EQ(Frame(care), stoppedAt);
  // Back over the head it winds on from the same frame.
  bot.Glide(head);
  EXPECT_TRUE(care->Bandaging());
  EXPECT_TRUE(Playing(kWindingKey));
  World().RunFrames(3);
  EXPECT_GE(Frame(care), stoppedAt);
  EXPECT_LT(Frame(care), stoppedAt + 5);
  // Let go: winding stops and the roll goes back to its place.
  bot.Release();
  EXPECT_FALSE(care->Bandaging());
  EXPECT_FALSE(Playing(kWindingKey));
  ASSERT_TRUE(WaitReady(roll, "the roll back"));
  EXPECT_NEAR(roll->transform()->Position().x, care->rollPosition.x, 0.01f);
  EXPECT_TRUE(Pulsing(roll));
}

// The roll is still held over the head when the bandage is wound; turning it non-interactable
// lets go of it without a release, so the success itself must stop the winding.
TEST_F(TreatmentTest, AFinishedHeadBandageStopsItsSoundAndItsPulse) {
  Bandage* care = ReachRoll();
  ASSERT_TRUE(care);
  EmergencyBot bot(World());
  UserInput* roll = care->roll.Get();
  bot.DragPiece(roll, XY(care->headArea->WorldBounds().center), false);
  ASSERT_TRUE(Playing(kWindingKey));
  ASSERT_TRUE(World().RunUntil([&] { return !roll->Interactable(); }, 10, "the bandage to be wound"));
  EXPECT_FALSE(care->Bandaging());
  EXPECT_FALSE(Playing(kWindingKey));
  EXPECT_FALSE(Pulsing(roll));
  EXPECT_TRUE(care->successEffect->ActiveInHierarchy());
  // The finger is still down; nothing of the bandage plays on through the thanks.
  World().RunSeconds(1);
  bot.Release();
  ASSERT_TRUE(World().RunUntil([] { return Active(EmergencyBot::Ending()); }, 10, "the thanks"));
  EXPECT_FALSE(Playing(kWindingKey));
  ASSERT_TRUE(bot.WaitForThanks());
  EXPECT_FALSE(Playing(kWindingKey));
  int winding = 0, stopped = 0;
  for (const auto& r : World().Sounds().Records()) {
    if (r.clip != "emergency_whirr") continue;
    winding += r.kind == engine::AudioRecordKind::Play;
    stopped += r.kind == engine::AudioRecordKind::Stop;
  }
  EXPECT_EQ(winding, stopped) << "every winding sound was stopped";
}

TEST_F(TreatmentTest, TheBandAidIsJudgedAtTheOintmentButSnapsToItsPlace) {
  Cream* care = Reach<Cream>(ECharacter::Ruvo);
  ASSERT_TRUE(care);
  EmergencyBot bot(World());
  ASSERT_TRUE(WaitReady(care->medicine.Get(), "the tube"));
  bot.DragPiece(care->medicine.Get(), XY(care->medicineGoalPosition));
  ASSERT_TRUE(WaitReady(care->bandage.Get(), "the band-aid"));
  EXPECT_NEAR(care->cream->LocalScale().x, 1, 0.01f) << "the ointment is on";
  UserInput* aid = care->bandage.Get();
  const Vec3 ointment = care->cream->Position();
  ASSERT_GT(Vec3::Distance(ointment, care->bandageGoalPosition), 0.05f);
  bot.DragPiece(aid, XY(ointment) + Vec2(0.9f, 0), false);  // 0.9 from the ointment
  EXPECT_FALSE(aid->Interactable()) << "snapped during the drag";
  World().RunSeconds(0.3f);
  bot.Release();
  EXPECT_NEAR(aid->transform()->Position().x, care->bandageGoalPosition.x, 0.01f);
  EXPECT_NEAR(aid->transform()->Position().y, care->bandageGoalPosition.y, 0.01f);
  EXPECT_TRUE(World().RunUntil([&] { return care->successEffect->ActiveInHierarchy(); }, 3, "the success"));
}

TEST_F(TreatmentTest, AMissedTubeTurnsBackAndReturns) {
  Cream* care = Reach<Cream>(ECharacter::Ruvo);
  ASSERT_TRUE(care);
  UserInput* tube = care->medicine.Get();
  ASSERT_TRUE(WaitReady(tube, "the tube"));
  EmergencyBot bot(World());
  // Down and to the right of the finger, well clear of it all the way.
  bot.DragPiece(tube, XY(care->medicineGoalPosition) + Vec2(1.5f, -1.5f), false);
  World().RunSeconds(0.3f);
  EXPECT_NEAR(tube->transform()->LocalEulerAngles().z, Cream::TILT_ANGLE, 0.5f);
  bot.Release();
  EXPECT_FALSE(tube->Interactable());
  ASSERT_TRUE(WaitReady(tube, "the tube back"));
  EXPECT_NEAR(tube->transform()->LocalEulerAngles().z, 0, 0.5f);
  EXPECT_NEAR(tube->transform()->Position().x, care->dragItemPosition.x, 0.01f);
  EXPECT_TRUE(Pulsing(tube));
}

// Each half fits its own goal from within 2 units, during the drag; the left one never fits the
// right goal.
TEST_F(TreatmentTest, CastHalvesSnapOnlyNearTheirOwnGoal) {
  Gips* care = Reach<Gips>(ECharacter::Zuna);
  ASSERT_TRUE(care);
  EmergencyBot bot(World());
  UserInput* left = care->gipsLeft.Get();
  struct Case {
    Vec3 goal;
    Vec2 miss;
    bool fits;
  } cases[] = {
      {care->rightPosition, {0, 0}, false},
      {care->leftPosition, {0, -2.1f}, false},
      {care->leftPosition, {0, -1.9f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{:.1f} below the {} goal", -c.miss.y, c.goal == care->leftPosition ? "left" : "right"));
    ASSERT_TRUE(WaitReady(left, "the left half"));
    const Vec2 to = XY(c.goal) + c.miss;
    // Along the bottom first, then straight up: never near a goal on the way.
    bot.DragPiece(left, {to.x, left->transform()->Position().y}, false);
    bot.Glide(bot.Pointer() + (to - harness::Bot::Where(left)));
    EXPECT_EQ(!left->Interactable(), c.fits);
    World().RunSeconds(0.2f);
    bot.Release();
    if (c.fits) {
      EXPECT_NEAR(left->transform()->Position().x, care->leftPosition.x, 0.01f);
      EXPECT_NEAR(left->transform()->Position().y, care->leftPosition.y, 0.01f);
      EXPECT_EQ(care->SuccessCount(), 1);
    } else {
      EXPECT_EQ(care->SuccessCount(), 0);
    }
  }
}

// The ice pack is judged only where the finger lets go: held on the goal nothing happens; let go
// 1.4 from it, it is accepted; 1.6 from it, it flies back.
TEST_F(TreatmentTest, TheIcePackIsJudgedOnRelease) {
  Gips* care = Reach<Gips>(ECharacter::Zuna);
  ASSERT_TRUE(care);
  EmergencyBot bot(World());
  bot.DragPiece(care->gipsLeft.Get(), XY(care->leftPosition));
  ASSERT_TRUE(WaitReady(care->gipsRight.Get(), "the right half"));
  bot.DragPiece(care->gipsRight.Get(), XY(care->rightPosition));
  UserInput* ice = care->icepack.Get();
  ASSERT_TRUE(WaitReady(ice, "the ice pack"));
  EXPECT_TRUE(care->icepackDragGuide->ActiveInHierarchy());

  World().Sounds().Clear();
  bot.DragPiece(ice, XY(care->icepackGoalPosition), false);
  World().RunSeconds(1);
  EXPECT_TRUE(ice->Interactable());
  EXPECT_EQ(World().Sounds().PlayCount("success"), 0);
  // Let go 1.6 away.
  bot.Glide(XY(care->icepackGoalPosition) + Vec2(1.6f, 0));
  bot.Release();
  EXPECT_EQ(World().Sounds().PlayCount("fail"), 1) << "wrong_icepack";
  ASSERT_TRUE(WaitReady(ice, "the ice pack back"));
  EXPECT_NEAR(ice->transform()->Position().x, care->icepackPosition.x, 0.01f);
  // Let go 1.4 away.
  bot.DragPiece(ice, XY(care->icepackGoalPosition) + Vec2(1.4f, 0));
  EXPECT_FALSE(ice->Interactable());
  EXPECT_EQ(World().Sounds().PlayCount("success"), 1) << "correct_icepack";
  ASSERT_TRUE(World().RunUntil([&] { return care->successEffect->ActiveInHierarchy(); }, 3, "the success"));
  EXPECT_NEAR(ice->transform()->Position().x, care->icepackGoalPosition.x, 0.01f);
  EXPECT_NEAR(ice->transform()->LocalScale().x, 1, 0.01f);
}

}  // namespace
}  // namespace emergency_test
