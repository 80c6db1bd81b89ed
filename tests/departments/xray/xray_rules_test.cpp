// The x-ray room's rules that a play-through does not pin down: the machine under a stop-and-go
// hold, the down button after the picture, each sticker's own scaling, and what a drop does.
#include <cmath>
#include <string>

#include "core/input/user_input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "scene/flash/flash_object.h"
#include "support/xray_bot.h"
#include "xray_fixture.h"

namespace xray_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using Vorlin::Module::Input::UserInput;

// Looks the pulse up by name: the game object's instance id followed by "_scale_loop". The name
// has to match the one the pulse is started under, or this reports false for a button that is
// breathing.
bool Pulsing(const engine::Component* c) {
  return engine::TweenManager::IsTweening(std::to_string(c->gameObject()->GetInstanceID()) + "_scale_loop");
}

float ScaleOf(const engine::Component* c) { return c->transform()->LocalScale().x; }

bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 1e-4f; }

class XrayRulesTest : public XrayWorld {
 protected:
  // Loads the scene and plays up to the bone board.
  bool UpToBoard(XrayBot& bot) { return LoadXray() && bot.TakePicture(); }
  // Null when the board has no sticker of that name, so callers assert on the result before using
  // it.
  FlashObject* StickerNamed(const std::string& name) const {
    for (auto& s : Sticker()->Stickers())
      if (s && s->gameObject()->Name() == name) return s.Get();
    return nullptr;
  }
  // A spot on the film away from every outline.
  static constexpr Vec2 kEmpty{-7.0f, -3.6f};
};

TEST_F(XrayRulesTest, LettingGoStopsTheMachineWherePressingAgainGoesOn) {
  ASSERT_TRUE(LoadXray());
  XrayBot bot(World());
  ASSERT_TRUE(bot.WaitForButtonDown());
  XrayShot* shot = Shot();
  const float begin = shot->xray->Position().y;

  bot.Press(harness::Bot::Where(shot->buttonDown.Get()));
  // Long enough to move the machine by more than 0.5, short enough to stay above the goal; y falls
  // on the way down, so both bounds below are needed.
  World().RunSeconds(0.4f);
  bot.Release();
  const float stopped = shot->xray->Position().y;
  EXPECT_LT(stopped, begin - 0.5f);
  EXPECT_GT(stopped, shot->XrayGoal().y);
  EXPECT_TRUE(Pulsing(shot->buttonDown.Get())) << "the button invites another press";
  // A second without a finger: the height must be exactly the one read at release, with no
  // coasting.
  World().RunSeconds(1);
  EXPECT_FLOAT_EQ(shot->xray->Position().y, stopped);
  EXPECT_FALSE(shot->buttonShot->gameObject()->ActiveSelf());

  // Presses again from the stopped height, so reaching the goal shows that the hold resumes.
  ASSERT_TRUE(bot.HoldDownUntilAtGoal());
  EXPECT_EQ(shot->xray->Position(), shot->XrayGoal()) << "placed exactly, not past the goal";
  EXPECT_FALSE(shot->buttonDown->gameObject()->ActiveSelf());
  EXPECT_TRUE(Pulsing(shot->buttonShot.Get()));
}

TEST_F(XrayRulesTest, TheDownButtonIsDoneOnceTheMachineIsDown) {
  ASSERT_TRUE(LoadXray());
  XrayBot bot(World());
  XrayShot* shot = Shot();
  UserInput* down = shot->buttonDown.Get();
  const Vec3 resting = down->transform()->LocalScale();  // as authored, before any pulse
  ASSERT_TRUE(bot.WaitForButtonDown());

  ASSERT_TRUE(bot.HoldDownUntilAtGoal());
  // A release reaching the button after the goal (as a late event of the finger on it would).
  shot->OnButtonDownEnd();
  EXPECT_FALSE(Pulsing(down)) << "a second pulse on the hidden button";

  // The next visit's button rests at its own size and breathes once, not twice.
  ASSERT_TRUE(bot.TapWhenReady(shot->buttonShot.Get(), "the shot button"));
  // HoldDownUntilAtGoal and the tap above make up TakePicture, split so that the late release fits
  // between them. FillBoard waits for the board itself.
  ASSERT_TRUE(bot.FillBoard());
  ASSERT_TRUE(bot.WaitForButtonDown());
  World().RunSeconds(0.3f);  // half-way up a breath
  bot.Press(harness::Bot::Where(down));
  // At 0.3 s the breath has changed the scale, so equality here shows that the press puts the
  // resting size back.
  EXPECT_EQ(down->transform()->LocalScale(), resting);
  World().RunSeconds(0.5f);
  EXPECT_EQ(down->transform()->LocalScale(), resting) << "a pulse kept running under the finger";
  bot.Release();
}

TEST_F(XrayRulesTest, EachStickerScalesOnItsOwn) {
  XrayBot bot(World());
  ASSERT_TRUE(UpToBoard(bot));
  OrderStickerUI* tray = Sticker()->Tray();
  FlashObject* first = tray->itemList[0]->GetComponent<FlashObject>();
  FlashObject* second = tray->itemList[1]->GetComponent<FlashObject>();
  const float normal = first->GetComponent<BoneSticker>()->normalScale;
  const float pressed = first->GetComponent<BoneSticker>()->pressScale;
  // With equal scales the checks below would pass without showing anything. The first sticker's
  // two values serve as the reference for both stickers.
  ASSERT_NE(normal, pressed);

  ASSERT_TRUE(bot.DragSticker(first, kEmpty));  // a miss: it shrinks back on its way home
  // No idle in between, so the first sticker is still shrinking when the second starts to grow. If
  // the two shared one scaling, the second would cut the first off part-way.
  bot.Press(harness::Bot::Where(second));        // the very next frame
  World().RunSeconds(0.5f);
  EXPECT_NEAR(ScaleOf(first), normal, 1e-4) << "left at an in-between size";
  EXPECT_NEAR(ScaleOf(second), pressed, 1e-4);
  bot.Release();
  World().RunSeconds(0.5f);
  EXPECT_NEAR(ScaleOf(second), normal, 1e-4);
}

TEST_F(XrayRulesTest, WhatADropDoes) {
  struct Case {
    const char* what;
    const char* target;  // an outline's name, or "" for empty film
    // Two flags, because empty film is neither right nor wrong: the sticker goes home, but without
    // the fail sound.
    bool sticks, wrong;
  };
  const Case cases[] = {
      {"on its own outline", "skull", true, false},
      {"on another bone's outline", "pelvis", false, true},
      {"on empty film", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XrayBot bot(World());
    // Loads the scene again for each case, so a skull placed by one case is back in the tray for
    // the next.
    ASSERT_TRUE(UpToBoard(bot));
    FlashObject* skull = StickerNamed("skull");
    ASSERT_NE(skull, nullptr);
    bot.Idle(0.2f);
    // Read before the drag, as the place a refused sticker has to return to.
    const Vec3 slot = skull->StartPosition;
    Vec2 to = kEmpty;
    if (*c.target)
      to = harness::Bot::Where(
          Sticker()->TargetBoard()->transform()->Find(std::string("Corrects/") + c.target));
    // Sounds are compared as differences, so plays from earlier cases do not count. On the pelvis,
    // "fail" and "knock1" each go up by one; on empty film only "knock1" does; on the skull
    // outline neither does.
    const int fails = World().Sounds().PlayCount("fail"), returns = World().Sounds().PlayCount("knock1");

    ASSERT_TRUE(bot.DragSticker(skull, to));
    EXPECT_EQ(World().Sounds().PlayCount("fail") - fails, c.wrong ? 1 : 0);
    EXPECT_EQ(World().Sounds().PlayCount("knock1") - returns, c.sticks ? 0 : 1);
    EXPECT_EQ(skull->gameObject()->ActiveSelf(), !c.sticks);
    // This is the skull's own outline in each case, so a drop on the pelvis must leave it
    // unfilled.
    auto* outline =
        Sticker()->TargetBoard()->transform()->Find("Corrects/skull")->GetComponent<CorrectBone>();
    EXPECT_EQ(outline->Corrected(), c.sticks);
    if (!c.sticks) {
      // Checked before any more time runs; 0.3 s later the sticker is home and takes touches
      // again.
      EXPECT_FALSE(skull->UserInput()->Interactable()) << "not while it flies home";
      World().RunSeconds(0.3f);
      EXPECT_TRUE(Near(skull->transform()->Position(), slot));
      EXPECT_TRUE(skull->UserInput()->Interactable());
      auto* image = skull->GetComponentInChildren<engine::SpriteRenderer>();
      EXPECT_EQ(image->sortingOrder, 0);
    }
  }
}

TEST_F(XrayRulesTest, AStickerLeavesTheTrayWindowOnlyWhileHeld) {
  using engine::SpriteMaskInteraction;
  XrayBot bot(World());
  ASSERT_TRUE(UpToBoard(bot));
  FlashObject* sticker = bot.NextSticker();
  auto* image = sticker->GetComponentInChildren<engine::SpriteRenderer>(true);
  EXPECT_EQ(image->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
  bot.Idle(0.2f);
  bot.Press(harness::Bot::Where(sticker));
  // The mask is lifted by the press itself, before the finger moves, and the image is raised from
  // order 0 to 1.
  EXPECT_EQ(image->maskInteraction, SpriteMaskInteraction::None) << "drawn whole on its way to the film";
  EXPECT_EQ(image->sortingOrder, 1);
  bot.Glide(kEmpty);
  bot.Release();
  // Two frames are too few for the flight home, which the 0.3 s below covers. The mask and the
  // order must be back once it has landed.
  World().RunFrames(2);
  EXPECT_EQ(image->maskInteraction, SpriteMaskInteraction::None) << "still whole while it flies back";
  World().RunSeconds(0.3f);
  EXPECT_EQ(image->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(image->sortingOrder, 0);
}

TEST_F(XrayRulesTest, APairStickerFillsBothOutlines) {
  XrayBot bot(World());
  ASSERT_TRUE(UpToBoard(bot));
  FlashObject* arms = StickerNamed("arms");
  ASSERT_NE(arms, nullptr);
  ASSERT_EQ(arms->relativeList.size(), 2u);
  bot.Idle(0.2f);
  // Aims at the second outline, while FillBoard aims at the first, so between them either half of
  // a pair is shown to accept the sticker.
  ASSERT_TRUE(bot.DragSticker(arms, harness::Bot::Where(arms->relativeList[1].Get())));
  for (auto& outline : arms->relativeList) EXPECT_TRUE(outline->GetComponent<CorrectBone>()->Corrected());
}

TEST_F(XrayRulesTest, WaitingStickersMoveUpIntoFreedSlots) {
  XrayBot bot(World());
  ASSERT_TRUE(UpToBoard(bot));
  OrderStickerUI* tray = Sticker()->Tray();
  // Must be strictly greater, as the item at index spots.size() is used below. With 4 slots, items
  // 0 to 3 have a spot and item 4 is the first one waiting.
  ASSERT_GT(tray->itemList.size(), tray->spots.size()) << "the board needs more stickers than slots";
  const size_t last = tray->spots.size();
  FlashObject* waiting = tray->itemList[last]->GetComponent<FlashObject>();
  EXPECT_TRUE(Near(waiting->transform()->Position(), tray->waitSpot->Position()));

  bot.Idle(0.2f);
  FlashObject* first = bot.NextSticker();
  ASSERT_TRUE(bot.DragSticker(first, harness::Bot::Where(first->relativeList[0].Get())));
  // Placing the first sticker moves the others down one index, so the waiting one goes from index
  // last to last - 1, the final slot.
  const Vec3 freed = tray->spots[last - 1]->Position();
  // The home changes at once, but the sticker itself takes CLOSE_UP_TIME to get there, so its
  // position is checked only after that.
  EXPECT_TRUE(Near(waiting->StartPosition, freed)) << "its new home, at once";
  World().RunSeconds(OrderStickerUI::CLOSE_UP_TIME + 0.1f);
  EXPECT_TRUE(Near(waiting->transform()->Position(), freed));

  // Dropped wrongly, it goes back to the slot it has now.
  ASSERT_TRUE(bot.DragSticker(waiting, kEmpty));
  World().RunSeconds(0.3f);
  EXPECT_TRUE(Near(waiting->transform()->Position(), freed));
}

TEST_F(XrayRulesTest, ACharacterWithoutABoardGoesOnToTheThanks) {
  ASSERT_TRUE(LoadXray());
  // Emptied for all characters, since the test does not control which one comes first. It has to
  // happen before the picture, while no board has been picked.
  for (auto& group : Sticker()->characterBoardList) group.boneBoardList.clear();
  XrayBot bot(World());
  // TakePicture cannot be used here: it ends by waiting for a board, and none comes up.
  ASSERT_TRUE(bot.HoldDownUntilAtGoal());
  ASSERT_TRUE(bot.TapWhenReady(Shot()->buttonShot.Get(), "the shot button"));
  ASSERT_TRUE(World().RunUntil([] { return Active(Ending()); }, 5, "the thanks"));
  const auto errors = ErrorLines();
  // LoadXray clears the log before loading, so this one line comes from the scene under test.
  ASSERT_EQ(errors.size(), 1u) << World().Log().Dump();
  EXPECT_NE(errors[0].find("no board left"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace xray_test
