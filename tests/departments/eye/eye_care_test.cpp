// The treatment's rules, on the real scene: what the flashlight reveals, holds that add up over
// several touches (inhaler, eye drop), the tweezers' dip before any heart and the pause after each
// dab, and scene data that leaves a stage with nothing to do.
#include "core/input/user_input.h"
#include "eye/eye_data.h"
#include "eye_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"
#include "support/eye_bot.h"

namespace eye_test {
namespace {

using engine::Vec2;
using ETool = EyeCare::ETool;
using EPurpose = EyeCare::ETweezerPurpose;

// Gives each test a freshly loaded eye scene and a bot to play it. Care() asks the bot each time
// instead of keeping a pointer, because one test loads the scene again half-way.
class EyeCareTest : public EyeWorld {
 protected:
  void SetUp() override {
    // The base opens the world that the bot is built on, so it has to run first.
    EyeWorld::SetUp();
    bot_ = std::make_unique<EyeBot>(World());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // scene.
    ASSERT_TRUE(LoadEye());
  }
  // The first visit as far as the examination's end.
  bool Begin() { return bot_->ChoosePatient(EyeLobby::ECharacter::Wexo) && bot_->Examine(); }
  EyeCare* Care() { return bot_->Care(); }
  const EyeData& Data() { return *Care()->data; }
  template <class T>
  static bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    // Compares addresses and never reads through item, so it can still be asked about something
    // that has left its list.
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
  }

  std::unique_ptr<EyeBot> bot_;
};

TEST_F(EyeCareTest, TheFlashlightFindsOneSpeckAtATimeAndLeavesTheRestHalfSeen) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(bot_->WaitForTool(ETool::Flashlight, Care()->flashlight.Get()));
  const auto hidden = Care()->DirtyList();
  ASSERT_EQ(hidden.size(), 4u);
  for (auto& speck : hidden) EXPECT_EQ(speck->color.a, 0.f) << "hidden at first";

  // The light moves off down the face: whatever it passed is found, one speck a drag at most,
  // and everything else shows at half strength.
  bot_->Grab(Care()->flashlight.Get());
  bot_->GlideTip({0, -3.5f});
  EXPECT_LE(Care()->FoundList().size(), 2u);
  for (auto& speck : Care()->DirtyList()) EXPECT_EQ(speck->color.a, 0.5f) << "half seen once the light moves";
  for (auto& speck : Care()->FoundList()) EXPECT_EQ(speck->color.a, 1.f);
  ASSERT_FALSE(Care()->DirtyList().empty());

  const size_t found = Care()->FoundList().size();
  // Taken before the glide, because a found speck is looked up in FoundList afterwards.
  engine::SpriteRenderer* target = Care()->DirtyList().back().Get();
  bot_->GlideTip(harness::Bot::Where(target));
  // Exactly one more, and fatal if not, so back() below has an element to return.
  ASSERT_EQ(Care()->FoundList().size(), found + 1);
  EXPECT_EQ(Care()->FoundList().back().Get(), target);
  EXPECT_EQ(target->color.a, 1.f);
  bot_->Release();
  // At most two specks were found on the way down and one more here, so at least one of the four
  // is still hidden and the tool must not change.
  EXPECT_EQ(Care()->CurrentTool(), ETool::Flashlight) << "specks still hidden";
}

TEST_F(EyeCareTest, TheInhalersHoldAddsUpAndMovingToAnotherSpeckPausesTheFirst) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(bot_->FindDirt());
  ASSERT_TRUE(bot_->WaitForTool(ETool::Inhaler, Care()->inhaler.Get()));
  const float needed = Data().dirtyRemoveTimeSec;
  engine::SpriteRenderer* a = Care()->FoundList()[0].Get();
  engine::SpriteRenderer* b = Care()->FoundList()[1].Get();

  // The timer counts down: CurTime is the hold a speck still needs, not the time already spent.
  auto left = [](engine::SpriteRenderer* dirt) { return dirt->GetComponent<Timer>()->CurTime(); };
  bot_->Grab(Care()->inhaler.Get());
  bot_->GlideTip(harness::Bot::Where(a));
  // Each speck gets 0.3 of the needed time, so about 0.7 is left. That is clearly under the 0.8
  // checked below, and far enough from zero that neither speck is finished early.
  World().RunSeconds(needed * 0.3f);
  bot_->GlideTip(harness::Bot::Where(b));  // straight onto the next one
  World().RunSeconds(needed * 0.3f);
  bot_->Release();
  ASSERT_TRUE(Holds(Care()->FoundList(), a));
  ASSERT_TRUE(Holds(Care()->FoundList(), b));
  const float aLeft = left(a);
  EXPECT_GT(aLeft, 0.f);
  EXPECT_LT(aLeft, needed * 0.8f) << "the first touch counted";
  EXPECT_LT(left(b), needed * 0.8f);
  EXPECT_FALSE(a->GetComponent<Timer>()->IsRunning()) << "paused once the inhaler moved on";
  // Long enough for a timer that kept running to show it; the comparison after it is exact.
  World().RunSeconds(1);
  EXPECT_EQ(left(a), aLeft) << "nothing counts without the inhaler";

  // A fresh touch: the first speck needs only what it had left.
  bot_->Grab(Care()->inhaler.Get());
  bot_->GlideTip(harness::Bot::Where(a));
  // What is left is read after the glide, so time counted on the way is already taken off.
  // Stopping 0.1 s short and then running 0.2 s brackets the moment the speck goes; max keeps the
  // run from being negative.
  World().RunSeconds(std::max(0.f, left(a) - 0.1f));
  EXPECT_TRUE(Holds(Care()->FoundList(), a));
  World().RunSeconds(0.2f);
  EXPECT_FALSE(Holds(Care()->FoundList(), a));
  EXPECT_TRUE(Holds(Care()->FoundList(), b));
  bot_->Release();
}

TEST_F(EyeCareTest, TheTweezersDipBeforeAnyHeartAndEachDabWaitsItsPause) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(bot_->FindDirt());
  ASSERT_TRUE(bot_->BlowDirtAway());
  FlashObject* tweezer = Care()->tweezer.Get();
  ASSERT_TRUE(bot_->WaitForTool(ETool::Tweezers, tweezer));
  ASSERT_TRUE(
      World().RunUntil([&] { return Care()->TweezerPurpose() == EPurpose::Bottle; }, 1, "the bottle"));

  // Straight onto a heart without the medicine: nothing happens.
  engine::Transform* heart = Care()->HeartList().front().Get();
  bot_->Grab(tweezer);
  bot_->GlideTip(harness::Bot::Where(heart));
  bot_->Release();
  // Leaves time for a delayed reaction, so the checks below do not pass merely because they came
  // too soon.
  World().RunSeconds(0.5f);
  EXPECT_EQ(Care()->TweezerPurpose(), EPurpose::Bottle);
  EXPECT_EQ(Care()->TargetHeart(), nullptr);

  // The dip, then the heart.
  ASSERT_TRUE(World().RunUntil([&] { return harness::Bot::Ready(tweezer->UserInput()); }, 2, "the tweezers"));
  bot_->Grab(tweezer);
  bot_->GlideTip(harness::Bot::Where(Care()->bottle->CollisionCollider()->transform()) + Vec2(0, 1.6f));
  bot_->Release();
  ASSERT_TRUE(World().RunUntil(
      [&] {
        // The next grab needs both the new purpose and tweezers that take touches, so they are
        // awaited together.
        return Care()->TweezerPurpose() == EPurpose::FindHeart && harness::Bot::Ready(tweezer->UserInput());
      },
      5, "the dip"));
  bot_->Grab(tweezer);
  bot_->GlideTip(harness::Bot::Where(heart));
  bot_->Release();
  ASSERT_TRUE(World().RunUntil(
      [&] {
        return Care()->TweezerPurpose() == EPurpose::TouchHeart && harness::Bot::Ready(tweezer->UserInput());
      },
      2, "the lock"));
  EXPECT_EQ(Care()->TargetHeart(), heart);

  // Two taps in quick succession count once; after the pause the next one counts.
  const Vec2 on = harness::Bot::Where(tweezer) + Vec2(0.3f, 0.7f);
  World().Tap(on);
  World().Tap(on);
  // Both taps fall inside one pause, so the count read after it shows whether the second was
  // ignored.
  World().RunSeconds(EyeCare::HEART_TOUCH_PAUSE);
  EXPECT_EQ(Care()->HeartTouchCount(), 1);
  // Starts at 1 because the double tap already counted as one dab: with a heartTouchCount of 3,
  // two more follow.
  for (int dab = 1; dab < Data().heartTouchCount; ++dab) {
    ASSERT_TRUE(
        World().RunUntil([&] { return harness::Bot::Ready(tweezer->UserInput()); }, 2, "the next dab"));
    World().Tap(on);
    World().RunSeconds(EyeCare::HEART_TOUCH_PAUSE);
  }
  EXPECT_FALSE(Holds(Care()->HeartList(), heart)) << "the heart is done after its dabs";
  // Back to FindHeart and not to Bottle: one dip is expected to serve beyond the first heart.
  EXPECT_EQ(Care()->TweezerPurpose(), EPurpose::FindHeart);
  EXPECT_EQ(Care()->HeartTouchCount(), 0);
}

TEST_F(EyeCareTest, TheEyeDropDripsOnlyOverAnEyeAndItsHoldAddsUp) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(bot_->FindDirt());
  ASSERT_TRUE(bot_->BlowDirtAway());
  ASSERT_TRUE(bot_->DabHearts());
  FlashObject* drop = Care()->eyeDrop.Get();
  ASSERT_TRUE(bot_->WaitForTool(ETool::EyeDrop, drop));
  const float needed = Data().eyeDropJudgeTimeSec;
  engine::CircleCollider* eye = Care()->EyeList().front().Get();
  const Vec2 over = harness::Bot::Where(eye);

  bot_->Grab(drop);
  EXPECT_TRUE(Care()->eyeDropGuide->ActiveSelf()) << "the eyes are marked while the drop is held";
  bot_->GlideTip(over);
  // A stay of 0.4 leaves about 0.6 of the time, under the 0.7 checked below and too much for the
  // eye to be done.
  World().RunSeconds(needed * 0.4f);
  EXPECT_TRUE(drop->IsPlaying()) << "dripping over the eye";
  bot_->GlideTip(over + Vec2(0, -2.5f));  // off the eyes, still held
  // One frame lets the step notice that the drop has left the eye.
  World().RunFrames(1);
  EXPECT_FALSE(drop->IsPlaying());
  Timer* timer = eye->GetComponent<Timer>();
  const float left = timer->CurTime();
  EXPECT_LT(left, needed * 0.7f) << "the first stay counted";
  // A whole needed time away: if any of it counted, the eye would be finished or its timer lower.
  World().RunSeconds(needed);
  EXPECT_TRUE(Holds(Care()->EyeList(), eye));
  EXPECT_EQ(timer->CurTime(), left) << "no drops counted away from the eye";
  bot_->GlideTip(over);
  World().RunSeconds(std::max(0.f, timer->CurTime() - 0.1f));
  EXPECT_TRUE(Holds(Care()->EyeList(), eye));
  World().RunSeconds(0.2f);
  EXPECT_FALSE(Holds(Care()->EyeList(), eye)) << "done once the stays add up";
  bot_->Release();
  EXPECT_FALSE(Care()->eyeDropGuide->ActiveSelf());
}

TEST_F(EyeCareTest, APatientWithoutHeartsOrEyesSkipsThatStageAndTheVisitEnds) {
  for (const char* part : {"Heart", "Eyes"}) {
    SCOPED_TRACE(part);
    ASSERT_TRUE(LoadEye());
    engine::Transform* group = Care()->wexo->transform()->Find(part);
    ASSERT_NE(group, nullptr);
    // Counting upwards works because the children leave the group only once a frame runs. If they
    // left at once, the index would skip every second one.
    for (int i = 0; i < group->ChildCount(); ++i) engine::Destroy(group->GetChild(i)->gameObject());
    World().RunFrames(1);
    ASSERT_EQ(group->ChildCount(), 0);
    ASSERT_TRUE(Begin());
    ASSERT_TRUE(bot_->FindDirt());
    ASSERT_TRUE(bot_->BlowDirtAway());
    ASSERT_TRUE(bot_->DabHearts());
    // With the eyes gone there is no drop stage to play, so only the heart case drips. The
    // std::string makes this compare text; two plain char pointers would compare addresses.
    if (std::string(part) == "Heart") ASSERT_TRUE(bot_->DropEyes());
    ASSERT_TRUE(World().RunUntil([&] { return Active<EyeLobby>(); }, 40, "the end of the visit"));
    // LoadEye clears the log at the start of each pass, so the error found here belongs to this
    // pass: "no hearts" for Heart, "no eyes" for Eyes.
    EXPECT_TRUE(World().Log().Contains("no " + std::string(part == std::string("Heart") ? "hearts" : "eyes"),
                                       engine::LogLevel::Error));
  }
}

}  // namespace
}  // namespace eye_test
