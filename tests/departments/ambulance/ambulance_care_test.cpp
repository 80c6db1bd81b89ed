// The first aid and the doors on the real scene: plasters put on fast, items let go of away
// from their spot, Ruvo's bandage that winds only while held, and doors that shut only when
// pulled towards the middle.
#include "ambulance_fixture.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/physics/collider.h"
#include "scene/flash/flash_object.h"

#include <algorithm>
#include <array>

namespace ambulance_test {
namespace {

using ECharacter = AmbulanceIntro::ECharacter;
using engine::Vec2;
using UserInput = Vorlin::Module::Input::UserInput;

// Plays first aid and door closing through simulated touches, then reads the scene's own
// components and the sound record to see what can be grabbed, what shows and what was heard. A
// test first reaches the step it needs and waits until the item is ready, because a gesture made
// earlier would not meet a usable item. Time moves only when the bot or the world runs frames, so
// a check placed between a release and the next idle sees an item still in flight.
Vec2 XY(engine::Vec3 p) { return {p.x, p.y}; }

class AmbulanceCareTest : public AmbulanceWorld {
 protected:
  // Gives null when loading fails, when the patient's care is not reached or when the current care
  // is of another type, so callers assert the result before using it.
  template <class Care>
  Care* ReachCare(ECharacter patient) {
    if (!LoadAmbulance() || !ReachCareOf(patient)) return nullptr;
    return dynamic_cast<Care*>(AmbulanceBot::CurrentCare());
  }
  // Matches by prefix, so each variant of the success line counts. Tests clear the sound record
  // first to count from zero.
  int SuccessLines() const {
    int count = 0;
    for (const std::string& clip : world_->Sounds().Played())
      if (clip.rfind("ambulance_success", 0) == 0) ++count;
    return count;
  }
};

TEST_F(AmbulanceCareTest, PlastersPutOnQuicklySucceedOnce) {
  CareMibu* care = ReachCare<CareMibu>(ECharacter::Mibu);
  ASSERT_NE(care, nullptr);
  AmbulanceBot bot(World());
  int ended = 0;
  // Taken before the ride begins, so the loop below watches this same arrival and not whatever is
  // current later.
  AmbulanceArrive* arrive = Arrive();
  World().Sounds().Clear();
  // Each plaster the moment the last one is on: all three within the pause before the check.
  ASSERT_TRUE(bot.PlayMibu(*care, 0));
  // Three plasters make one success: the count is for the whole care, not for each plaster.
  EXPECT_EQ(care->SuccessCount(), 1);
  EXPECT_EQ(SuccessLines(), 1) << "the success is heard once";
  // The hand-over happened once: the ride came, and the arrival does not come back.
  ASSERT_TRUE(World().RunUntil([] { return Active(Ride()); }, 10, "the ride"));
  for (int i = 0; i < 60; ++i) {
    World().RunFrames(1);
    // Counts frames, so an arrival that came back for a single frame would still show.
    ended += Active(arrive) ? 1 : 0;
  }
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(SuccessLines(), 1);
}

TEST_F(AmbulanceCareTest, APlasterOnATakenSpotGoesBack) {
  CareMibu* care = ReachCare<CareMibu>(ECharacter::Mibu);
  ASSERT_NE(care, nullptr);
  AmbulanceBot bot(World());
  UserInput* first = care->dragItemList[0].Get();
  UserInput* second = care->dragItemList[1].Get();
  ASSERT_TRUE(World().RunUntil([&] { return AmbulanceBot::Ready(first); }, 10, "the plasters"));
  // The spot nearest the plasters, so the second one's way there crosses no free spot.
  engine::Ref<engine::GameObject> spot = care->applyList.back();
  const engine::Vec3 secondStart = second->StartPosition;
  bot.DragPiece(first, XY(spot->transform()->Position()));  // any plaster fits any free spot
  // applyList holds the free spots and a used one leaves it, going from three to two here. That is
  // why the test took its own reference to the spot beforehand.
  EXPECT_EQ(care->applyList.size(), 2u);
  bot.Idle(0.8f);
  EXPECT_TRUE(spot->ActiveInHierarchy()) << "the plaster shows on the wing";
  // Forgets the first plaster's sounds, so the single knock below belongs to the refused one.
  World().Sounds().Clear();
  bot.DragPiece(second, XY(spot->transform()->Position()));
  EXPECT_EQ(care->applyList.size(), 2u) << "a taken spot takes no second plaster";
  EXPECT_EQ(World().Sounds().PlayCount("knock1"), 1) << "the return sound";
  EXPECT_FALSE(second->Interactable()) << "no grabbing it in flight";
  bot.Idle(0.3f);
  EXPECT_TRUE(second->Interactable());
  EXPECT_NEAR((second->transform()->Position() - secondStart).Length(), 0, 1e-3);
}

TEST_F(AmbulanceCareTest, TheCreamLetGoAwayFromTheFingerComesBackAndCanBeUsed) {
  CareBima* care = ReachCare<CareBima>(ECharacter::Bima);
  ASSERT_NE(care, nullptr);
  AmbulanceBot bot(World());
  // The bot drags this input, while the position and the start to return to are read from the
  // medicine itself.
  UserInput* tube = care->medicine->UserInput();
  ASSERT_TRUE(World().RunUntil([&] { return AmbulanceBot::Ready(tube); }, 10, "the cream"));
  const engine::Vec3 start = care->medicine->StartPosition;
  bot.DragPiece(tube, {2, 3});
  EXPECT_FALSE(tube->Interactable());
  bot.Idle(0.3f);
  EXPECT_TRUE(tube->Interactable());
  EXPECT_NEAR((care->medicine->transform()->Position() - start).Length(), 0, 1e-3);
  EXPECT_FALSE(care->bandage->gameObject()->ActiveInHierarchy()) << "the plaster waits for the cream";
  // On the finger it applies during the drag, before any release.
  bot.DragPiece(tube, XY(care->applyMedicine->transform()->Position()), false);
  // The last argument kept the touch down, so this sees the cream used up in mid-drag; the Release
  // that follows ends the gesture.
  EXPECT_FALSE(tube->Interactable());
  bot.Release();
  ASSERT_TRUE(World().RunUntil([&] { return AmbulanceBot::Ready(care->bandage.Get()); }, 5, "the plaster"));
  EXPECT_FALSE(care->medicine->gameObject()->ActiveInHierarchy());
}

TEST_F(AmbulanceCareTest, RuvosBandageWindsOnlyWhileHeld) {
  CareRuvo* care = ReachCare<CareRuvo>(ECharacter::Ruvo);
  ASSERT_NE(care, nullptr);
  UserInput* ruvo = care->characterInput.Get();
  ASSERT_TRUE(World().RunUntil([&] { return AmbulanceBot::Ready(ruvo); }, 10, "Ruvo"));
  engine::FrameClipController* clip = care->character.Get();
  // A short tap: the bandage winds one turn and stops there.
  World().Tap(AmbulanceBot::Where(ruvo));
  EXPECT_TRUE(clip->IsPlaying());
  // Long enough for one turn to run out, so a stopped clip shows that the winding ended by itself
  // short of success.
  World().RunSeconds(2);
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(care->SuccessCount(), 0);
  // Ruvo must stay touchable after a partial winding, or the hold below could not finish the
  // bandage.
  EXPECT_TRUE(ruvo->Interactable());
  EXPECT_FALSE(care->successEffect->ActiveInHierarchy());
  // Held, it winds on to the end.
  World().Press(AmbulanceBot::Where(ruvo));
  ASSERT_TRUE(World().RunUntil([&] { return care->SuccessCount() > 0; }, 5, "the bandage's end"));
  // Let go only after the success; an earlier release would end the winding at the current turn,
  // as the tap did.
  World().Release();
  EXPECT_EQ(care->SuccessCount(), 1);
  EXPECT_FALSE(ruvo->Interactable());
  EXPECT_TRUE(care->successEffect->ActiveInHierarchy());
}

TEST_F(AmbulanceCareTest, ADoorShutsOnlyWhenPulledTowardsTheMiddle) {
  ASSERT_TRUE(LoadAmbulance());
  AmbulanceBot bot(World());
  ASSERT_TRUE(bot.PlayDrive());
  ASSERT_TRUE(bot.PlayCare());
  ASSERT_TRUE(World().RunUntil([] { return Active(Ride()); }, 20, "the ride"));
  AmbulanceRide* ride = Ride();
  FlashObject* left = ride->doors[0].Get();
  FlashObject* right = ride->doors[1].Get();
  // The cases below depend on this side: for a door left of the middle, a positive dx pulls
  // inwards.
  ASSERT_LT(left->transform()->Position().x, 0);
  UserInput* input = left->UserInput();
  const Vec2 at = XY(input->TouchCollider()->WorldBounds().center);
  struct Case {
    float dx;
    bool shuts;
    const char* what;
  };
  // The cases share one door and one grab point, so the pull that shuts it has to come last; after
  // it the door takes no more touches.
  const Case cases[] = {
      {-3.5f, false, "3.5 away from the middle"},
      {2.5f, false, "not far enough"},
      {3.5f, true, "3.5 towards the middle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bot.Press(at);
    // Seven equal glides, so a pull of 3.5 moves 0.5 at a time and one of 2.5 about 0.36. The door
    // is judged along the way, before the release.
    for (int step = 1; step <= 7; ++step) bot.Glide(at + Vec2(c.dx * step / 7, 0));
    EXPECT_EQ(!input->Interactable(), c.shuts) << "during the drag";
    bot.Release();
  }
  EXPECT_FALSE(ride->leftDragGuide->ActiveInHierarchy());
  EXPECT_TRUE(ride->rightDragGuide->ActiveInHierarchy());
  EXPECT_EQ(ride->CloseCount(), 1);
  EXPECT_EQ(ride->ClearCount(), 0) << "one door shut stops nothing";
  World().Sounds().Clear();
  const Vec2 rightAt = XY(right->UserInput()->TouchCollider()->WorldBounds().center);
  bot.Press(rightAt);
  // The right door mirrors the left, so inwards is now negative. A single long glide is enough to
  // shut it.
  bot.Glide(rightAt - Vec2(3.5f, 0));
  bot.Release();
  EXPECT_EQ(ride->ClearCount(), 1);
  EXPECT_EQ(World().Sounds().PlayCount("knock3"), 1) << "the door's thud";
}

TEST_F(AmbulanceCareTest, TheSecondDoorCutsTheThanksForTheEndingLine) {
  ASSERT_TRUE(LoadAmbulance());
  AmbulanceBot bot(World());
  ASSERT_TRUE(bot.PlayDrive());
  ASSERT_TRUE(bot.PlayCare());
  ASSERT_TRUE(World().RunUntil([] { return Active(Ride()); }, 20, "the ride"));
  // The patient is drawn at random on load, so the clip name is built from the drawn value; the
  // array has to stay in the order of ECharacter.
  const std::string thanks =
      std::string("thx_") + std::array{"bma", "rvq", "zna", "mbz"}[size_t(AmbulanceIntro::SelectCharacter)];
  ASSERT_TRUE(Playing(thanks));
  AmbulanceRide* ride = Ride();
  for (const auto& door : ride->doors) {
    const Vec2 at = XY(door->UserInput()->TouchCollider()->WorldBounds().center);
    // Takes the direction from the door's side, so the loop holds whichever door comes first in
    // the list.
    const float inwards = door->transform()->Position().x < 0 ? 3.5f : -3.5f;
    bot.Press(at);
    bot.Glide(at + Vec2(inwards, 0));
    bot.Release();
    // True only after the first door. The checks after the loop cover the second, which must stop
    // the thanks and start the ending.
    if (ride->CloseCount() == 1) {
      EXPECT_TRUE(Playing(thanks)) << "the first door stops nothing";
    }
  }
  EXPECT_FALSE(Playing(thanks));
  EXPECT_TRUE(Playing("ending"));
}

TEST_F(AmbulanceCareTest, EachLoadDrawsFromAllFourPatients) {
  // The second load is the point: one of four is drawn and three remain each time, whereas a list
  // carried over from the first load would be down to two.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE("load " + std::to_string(load + 1));
    ASSERT_TRUE(LoadAmbulance());
    World().RunFrames(2);
    AmbulanceIntro* intro = AmbulanceBot::Intro();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->CharacterList().size(), 3u);
    const auto& left = intro->CharacterList();
    EXPECT_EQ(std::count(left.begin(), left.end(), AmbulanceIntro::SelectCharacter), 0);
    // The drawn value doubles as the index into characters, so exactly that figure may be showing.
    const size_t shown = size_t(AmbulanceIntro::SelectCharacter);
    for (size_t i = 0; i < intro->characters.size(); ++i)
      EXPECT_EQ(intro->characters[i]->ActiveInHierarchy(), i == shown);
  }
}

TEST_F(AmbulanceCareTest, AVisitWithoutItsFirstAidSaysSoAndGoesOn) {
  ASSERT_TRUE(LoadAmbulance());
  ASSERT_TRUE(World().RunUntil([] { return Active(Drive()); }, 40, "the drive"));
  // Emptied during the drive, before the arrival needs a care to start.
  Arrive()->cares.clear();
  AmbulanceBot bot(World());
  ASSERT_TRUE(bot.PlayDrive());
  // No care is played here, so the ride has to come by itself.
  ASSERT_TRUE(World().RunUntil([] { return Active(Ride()); }, 20, "the ride"));
  const auto errors = ErrorLines();
  // Stops the test unless there is exactly one error, since the next line reads the first entry.
  ASSERT_EQ(errors.size(), 1u) << World().Log().Dump();
  EXPECT_NE(errors[0].find("no first aid for patient"), std::string::npos);
}

}  // namespace
}  // namespace ambulance_test
