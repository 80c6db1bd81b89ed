// The examination's rules, on the real scene: the flashlight's hand-over, the unbroken hold on the
// doctor, a second visit's handlers running once, and the drag hint never doubling up.
#include "core/input/user_input.h"
#include "engine/ui/slider.h"
#include "eye/eye_data.h"
#include "eye_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/guide_hand_drag.h"
#include "support/eye_bot.h"

namespace eye_test {
namespace {

using engine::Vec2;
using Vorlin::Module::Input::UserInput;

class EyeCheckTest : public EyeWorld {
 protected:
  void SetUp() override {
    EyeWorld::SetUp();
    bot_ = std::make_unique<EyeBot>(World());
    ASSERT_TRUE(LoadEye());
    ASSERT_TRUE(bot_->ChoosePatient(EyeLobby::ECharacter::Wexo));
    ASSERT_TRUE(
        World().RunUntil([&] { return Active<EyeMedicalCheck>() && Ready(Light()); }, 20, "the examination"));
  }
  static bool Ready(const UserInput* input) { return harness::Bot::Ready(input); }
  EyeMedicalCheck* Check() { return bot_->Check(); }
  UserInput* Light() { return Check() ? Check()->flashlight.Get() : nullptr; }
  Vec2 Doctor() { return harness::Bot::Where(Check()->doctor.Get()); }
  bool HandedOver() { return !Light()->gameObject()->ActiveSelf(); }

  std::unique_ptr<EyeBot> bot_;
};

TEST_F(EyeCheckTest, TheFlashlightIsTakenHalfASecondAfterItFirstReachesTheDoctor) {
  struct Case {
    const char* what;
    float holdOn, away, holdAgain;  // seconds on the doctor, then off, then on again
    bool handedOver;
  };
  const Case cases[] = {
      {"let go on the doctor early: taken all the same", 0.2f, 0, 0, true},
      {"off the doctor in between: the count starts again", 0.3f, 0.1f, 0.3f, false},
      {"long enough after coming back", 0.3f, 0.1f, 0.7f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(LoadEye());
    ASSERT_TRUE(bot_->ChoosePatient(EyeLobby::ECharacter::Wexo));
    ASSERT_TRUE(
        World().RunUntil([&] { return Active<EyeMedicalCheck>() && Ready(Light()); }, 20, "the examination"));
    const Vec2 start = harness::Bot::Where(Light());
    bot_->Press(start);
    bot_->Glide(Doctor());
    World().RunSeconds(c.holdOn);
    if (c.away > 0) {
      bot_->Glide(Doctor() + Vec2(0, 3.5f));  // above the doctor's head
      World().RunSeconds(c.away);
      bot_->Glide(Doctor());
      World().RunSeconds(c.holdAgain);
      EXPECT_EQ(HandedOver(), c.handedOver);
      bot_->Release();
    } else {
      bot_->Release();
      EXPECT_FALSE(HandedOver());
      World().RunSeconds(0.4f);
      EXPECT_EQ(HandedOver(), c.handedOver);
    }
  }
}

TEST_F(EyeCheckTest, OnlyAnUnbrokenHoldOnTheDoctorFillsTheGauge) {
  ASSERT_TRUE(bot_->HandOverFlashlight());
  const float full = Check()->data->eyeLightHoldTimeSec;
  engine::ui::Slider* gauge = Check()->holdGauge.Get();
  UserInput* doctor = Check()->doctor->UserInput();
  ASSERT_TRUE(World().RunUntil([&] { return Ready(doctor); }, 5, "the doctor"));

  // Two holds that add up to more than a full gauge, with a break between them.
  for (int hold = 0; hold < 2; ++hold) {
    bot_->Press(Doctor());
    World().RunSeconds(full * 0.6f);
    EXPECT_TRUE(Check()->GaugeShown());
    EXPECT_GT(gauge->Value(), 0);
    bot_->Release();
    EXPECT_FALSE(Check()->GaugeShown());
    EXPECT_EQ(gauge->Value(), 0);
    EXPECT_TRUE(Active<EyeMedicalCheck>());
  }
  bot_->Press(Doctor());
  World().RunSeconds(full + 0.1f);
  EXPECT_FALSE(doctor->Interactable());
  bot_->Release();
  EXPECT_TRUE(World().RunUntil([&] { return Active<EyeCare>(); }, 2, "the treatment"));
}

TEST_F(EyeCheckTest, TheSecondVisitRunsEachHandlerOnce) {
  ASSERT_TRUE(bot_->Examine());
  ASSERT_TRUE(bot_->Treat());
  ASSERT_TRUE(World().RunUntil([&] { return Active<EyeMedicalCheck>() && Ready(Light()); }, 30,
                               "the second examination"));
  ASSERT_EQ(EyeLobby::SelectCharacter, EyeLobby::ECharacter::Bima);

  // A tap on the flashlight: one touch sound at the press, one return sound at the release.
  World().Sounds().Clear();
  World().Press(harness::Bot::Where(Light()));
  EXPECT_EQ(World().Sounds().PlayCount("tick"), 1);
  World().Release();
  EXPECT_EQ(World().Sounds().PlayCount("tick"), 2);
  for (engine::Event<>* event :
       {&Light()->onClickStart, &Light()->onClickEnd, &Light()->onDrag,
        &Check()->doctor->UserInput()->onClickStart, &Check()->doctor->UserInput()->onClickEnd}) {
    EXPECT_EQ(event->ListenerCount(), 1);
  }
  // And the rest of the examination still works.
  EXPECT_TRUE(bot_->Examine());
}

TEST_F(EyeCheckTest, TapsOnTheFlashlightLeaveOneHandSliding) {
  Guide_HandDrag* hint = Check()->dragGuide->GetComponent<Guide_HandDrag>();
  ASSERT_NE(hint, nullptr);
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(World().RunUntil([&] { return Ready(Light()); }, 2, "the flashlight back"));
    World().Tap(harness::Bot::Where(Light()));
    World().RunFrames(2);
  }
  ASSERT_TRUE(World().RunUntil([&] { return Ready(Light()); }, 2, "the flashlight back"));
  EXPECT_TRUE(Check()->dragGuide->ActiveSelf());

  // One loop: while the hand shows, it only ever comes closer to the doctor, and it gets there.
  engine::Transform* hand = hint->icon.Get();
  ASSERT_NE(hand, nullptr);
  const Vec2 to = harness::Bot::Where(hint->to.Get());
  float last = 1e9f;
  bool arrived = false;
  for (int frame = 0; frame < 90; ++frame) {
    World().RunFrames(1);
    if (!hand->gameObject()->ActiveSelf()) {
      last = 1e9f;
      continue;
    }
    const float d = Vec2::Distance(harness::Bot::Where(hand), to);
    EXPECT_LE(d, last + 1e-3f) << "the hand jumped back at frame " << frame;
    last = d;
    arrived = arrived || d < 0.05f;
  }
  EXPECT_TRUE(arrived);
}

}  // namespace
}  // namespace eye_test
