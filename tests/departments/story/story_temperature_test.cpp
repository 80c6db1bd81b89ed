// The thermometer popup at the front desk, played by touch in the real scene.
#include "story_fixture.h"
#include "support/story_bot.h"

#include "core/input/user_input.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"

namespace story_test {
namespace {

using engine::Vec2;

// Follows the thermometer from the child's grab to the callback that lets the front desk go on.
// ReachThermometer starts the desk step and hands out its popup once the thermometer takes
// touches, leaving the desk in desk_ for tests that check both sides. Positions are read from the
// live objects, and because the thermometer moves with the finger, a test that needs its resting
// place stores it before the first drag. The tests then vary how long and how steadily it is held
// on Wexo, where a reading takes one unbroken hold of two seconds.
class TemperatureTest : public StoryWorld {
 protected:
  // The front desk up to the moment the thermometer takes touches.
  Temperature* ReachThermometer() {
    desk_ = StartAt<Story2>();
    if (!desk_) return nullptr;
    Temperature* popup = desk_->temperature.Get();
    StoryBot bot(World());
    bot.patience = 120;
    const bool ready = bot.Wait(
        [&] { return popup->gameObject()->ActiveInHierarchy() && harness::Bot::Ready(Input(*popup)); },
        "the thermometer");
    return ready ? popup : nullptr;
  }
  static Vorlin::Module::Input::UserInput* Input(Temperature& popup) {
    return popup.thermometer->UserInput();
  }
  static Vec2 Thermometer(Temperature& popup) { return harness::Bot::Where(popup.thermometer.Get()); }
  static Vec2 Wexo(Temperature& popup) { return harness::Bot::Where(popup.wexo.Get()); }
  static float GaugeAlpha(Temperature& popup) {
    auto* fill = popup.gauge->transform()->Find("Fill Area/Fill");
    auto* image = fill ? fill->GetComponent<engine::ui::Image>() : nullptr;
    // When the fill or its image is not found the result is -1, which fails a check for 0 as well
    // as one for 1 and so cannot pass for a faded gauge.
    return image ? image->color.a : -1;
  }

  Story2* desk_ = nullptr;
};

TEST_F(TemperatureTest, WhileThePopupIsOpenTheDeskWaitsWithBimaAndThePairHidden) {
  Temperature* popup = ReachThermometer();
  ASSERT_TRUE(popup);
  // Longer than the two seconds a reading takes, so this shows that the gauge does not run without
  // a touch.
  World().RunSeconds(3);
  EXPECT_FALSE(desk_->bima->gameObject()->ActiveSelf());
  EXPECT_FALSE(desk_->tumbelAndWexo->gameObject()->ActiveSelf());
  EXPECT_FALSE(desk_->TemperatureDone());
  EXPECT_FALSE(World().Sounds().WasPlayed("hospital_slight_fever_en"));
}

TEST_F(TemperatureTest, ATwoSecondHoldOnWexoTakesTheReadingAndTheCallbackComesTwoSecondsLater) {
  Temperature* popup = ReachThermometer();
  ASSERT_TRUE(popup);
  StoryBot bot(World());
  bot.Press(Thermometer(*popup));
  bot.Glide(Wexo(*popup));
  // Wandering about on Wexo keeps the gauge filling.
  for (int i = 0; i < 30; ++i) World().MoveTo(Wexo(*popup) + Vec2(0.2f * float(i % 3) - 0.2f, 0.1f));
  EXPECT_TRUE(popup->gauge->gameObject()->ActiveSelf());
  EXPECT_TRUE(Sounding("gauge_thermometer"));
  // Taken while the finger is down and compared after the popup closes. An unfinished thermometer
  // would have gone home on release.
  const Vec2 heldAt = Thermometer(*popup);
  World().RunUntil([&] { return popup->Finished(); }, 3, "the reading");
  const float fullAt = engine::Time::GameTime();
  EXPECT_FALSE(Sounding("gauge_thermometer"));
  EXPECT_FALSE(Input(*popup)->Interactable());
  EXPECT_EQ(popup->thermometer->CurrentAnimationKey(), "thermometer");
  bot.Release();
  // The thermometer stays where the child held it; the gauge fades and the popup closes.
  World().RunUntil([&] { return desk_->TemperatureDone(); }, 4, "the popup's callback");
  // The two seconds run from the full gauge, not from the release, which comes in between.
  EXPECT_NEAR(engine::Time::GameTime() - fullAt, 2.0f, 0.1f);
  EXPECT_NEAR(Thermometer(*popup).x, heldAt.x, 0.01f);
  EXPECT_NEAR(GaugeAlpha(*popup), 0, 0.01f);
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(TemperatureTest, LettingGoBeforeTheGaugeIsFullSendsTheThermometerHomeAndNeedsANewHold) {
  Temperature* popup = ReachThermometer();
  ASSERT_TRUE(popup);
  const Vec2 home = Thermometer(*popup);
  StoryBot bot(World());
  // The glide may already pass over Wexo, so its frames are taken off the hold. With 10 moves of
  // 0.02 s the hold is 1.7 s, and the whole contact stays at 1.9 s at most, under the two needed.
  bot.DragAndHold(home, Wexo(*popup), 1.9f - float(bot.moveFrames) * engine::Time::FixedStep());
  EXPECT_FALSE(popup->Finished());
  EXPECT_FALSE(popup->gauge->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->gauge->Value(), 0);
  EXPECT_FALSE(Sounding("gauge_thermometer"));
  EXPECT_TRUE(World().Sounds().WasPlayed("pop"));  // it goes home with a pop
  // On its way home it cannot be grabbed.
  World().RunFrames(2);
  EXPECT_FALSE(Input(*popup)->Interactable());
  // Long enough for the way home to end, after which the thermometer can be grabbed again.
  World().RunSeconds(0.25f);
  EXPECT_TRUE(Input(*popup)->Interactable());
  EXPECT_NEAR(Thermometer(*popup).x, home.x, 0.01f);

  // Nothing was kept: a second hold of 1.5 s is not enough either.
  bot.DragAndHold(home, Wexo(*popup), 1.5f);
  // If the first hold had been kept, this one would have brought the total well past two seconds.
  EXPECT_FALSE(popup->Finished());
  // The next drag starts at home, so the thermometer must be back there and interactable first.
  World().RunSeconds(0.3f);
  bot.DragAndHold(home, Wexo(*popup), 2.2f);
  EXPECT_TRUE(popup->Finished());
}

TEST_F(TemperatureTest, LeavingWexoWhileHoldingEmptiesTheGaugeAtOnce) {
  Temperature* popup = ReachThermometer();
  ASSERT_TRUE(popup);
  const Vec2 home = Thermometer(*popup);
  StoryBot bot(World());
  bot.Press(home);
  bot.Glide(Wexo(*popup));
  World().RunSeconds(1.5f);
  ASSERT_TRUE(popup->gauge->gameObject()->ActiveSelf());
  bot.Glide(home);
  // The finger is still down here, so it is leaving Wexo that empties the gauge, not a release.
  World().RunFrames(1);
  EXPECT_FALSE(popup->gauge->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->GaugeValue(), 0);
  EXPECT_FALSE(Sounding("gauge_thermometer"));
  bot.Glide(Wexo(*popup));
  World().RunSeconds(1.5f);
  EXPECT_FALSE(popup->Finished());  // the first 1.5 s did not count
  bot.Release();
}

TEST_F(TemperatureTest, APopupOpenedAgainStartsAfreshAndCanBeFinished) {
  Temperature* popup = ReachThermometer();
  ASSERT_TRUE(popup);
  const Vec2 home = Thermometer(*popup);
  StoryBot bot(World());
  // The first reading leaves the thermometer away from home, its input off and the gauge faded.
  // Opening again has to undo all three.
  ASSERT_TRUE(bot.MeasureTemperature(*popup));
  ASSERT_TRUE(World().RunUntil([&] { return !popup->gameObject()->ActiveSelf(); }, 4, "the popup to close"));

  int calls = 0;
  // The callback holds a reference to the local counter, and the wait at the end of the test lets
  // it run while the counter still exists.
  popup->Open([&] { ++calls; });
  World().RunFrames(1);
  EXPECT_NEAR(Thermometer(*popup).x, home.x, 0.01f);
  EXPECT_NEAR(Thermometer(*popup).y, home.y, 0.01f);
  EXPECT_TRUE(harness::Bot::Ready(Input(*popup)));
  EXPECT_FALSE(popup->gauge->gameObject()->ActiveSelf());

  bot.Press(Thermometer(*popup));
  bot.Glide(Wexo(*popup));
  World().RunSeconds(0.5f);
  EXPECT_TRUE(popup->gauge->gameObject()->ActiveSelf());
  EXPECT_NEAR(GaugeAlpha(*popup), 1, 0.01f);  // visible again after the last reading's fade
  // Brings the hold to 2.2 s, just past the two seconds needed.
  World().RunSeconds(1.7f);
  bot.Release();
  EXPECT_TRUE(popup->Finished());
  EXPECT_TRUE(World().RunUntil([&] { return calls == 1; }, 4, "the second callback"));
}

}  // namespace
}  // namespace story_test
