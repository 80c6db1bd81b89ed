// The whole hospital story, played by touch: the walk to the hospital, the thermometer at the
// front desk, the stethoscope in the doctor's office, the walk to the pharmacy and the medicine
// shelf, then the way home and the dentist.
#include "story_fixture.h"
#include "support/story_bot.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"

namespace story_test {
namespace {

// Every narrated line of the story in the order a child hears it when nothing is skipped.
const std::vector<std::string> kStoryLines = {
    "cough_wx", "intro", "tumbel_worry", "lets_go_tmb", "yelled", "hate_hospital", "not_scary",
    "went_to_hospital", "lets_go_thgether", "lets_get_in",
    "seems_scared", "dont_scared", "wx_answer", "greeting", "hello0_bma", "hello0_tmb", "hello0_wx",
    "tmb_explain", "this_moring", "check_temp", "slight_fever", "jumped", "doctor_scary",
    "calm_down", "doctor_not_scary",
    "arrived_office", "explain_sick", "hello1_tmb", "hello1_bma", "fever_nose", "examination", "stethoscope",
    "success_stethoscope",
    "zna_told", "have_a_cold", "take_medicine", "worried",
    "go_to_pharm", "lets_get_in_pharm",
    "wx_still_scary", "dont_worry", "rvq_greeting", "rvq_hello", "tmb_hello", "explain_to_rvq",
    "doctor_medicine", "prepare_medicine",
    "touch_medicine", "here_medicine",
    "three_times", "thanks_wx",
    "went_back_home", "how_was_that", "you_are_right", "promised",
};

class StoryPlayTest : public StoryWorld {
 protected:
  // The story's narration clips heard so far, by key, in order.
  std::vector<std::string> LinesHeard() {
    std::vector<std::string> keys;
    for (const std::string& clip : World().Sounds().Played()) {
      const std::string prefix = "hospital_", suffix = "_en";
      if (clip.rfind(prefix, 0) == 0 && clip.size() > prefix.size() + suffix.size() &&
          clip.compare(clip.size() - suffix.size(), suffix.size(), suffix) == 0)
        keys.push_back(clip.substr(prefix.size(), clip.size() - prefix.size() - suffix.size()));
    }
    return keys;
  }
  bool Heard(const std::string& key) {
    const auto lines = LinesHeard();
    return std::find(lines.begin(), lines.end(), key) != lines.end();
  }
  template <class Step>
  bool WaitFor(StoryBot& bot, const char* what) {
    return bot.Wait([&] { return Active<Step>(); }, what, 120);
  }
};

TEST_F(StoryPlayTest, AChildPlaysTheWholeStoryByTouchAndGoesOnToTheDentist) {
  ASSERT_TRUE(LoadHospital());
  StoryBot bot(World());
  bot.patience = 120;

  // The walk to the hospital: the pair stops at the door, the hint goes away, they stand still.
  ASSERT_TRUE(WaitFor<Story1>(bot, "the walk to the hospital"));
  Story1* walk = Find<Story1>();
  ASSERT_TRUE(bot.Walk(*walk));
  EXPECT_FLOAT_EQ(walk->character->transform()->Position().x, walk->characterEndPosition.x);
  ASSERT_TRUE(bot.Wait([&] { return Heard("lets_get_in"); }, "the arrival line"));
  EXPECT_FALSE(walk->touchGuide->ActiveSelf());
  EXPECT_EQ(walk->character->CurrentAnimationKey(), "stop");
  EXPECT_FALSE(walk->screenInput->Interactable());

  // The thermometer: the reading shows on it, the popup closes, Bima and the pair come back
  // pleased and Bima tells the result.
  ASSERT_TRUE(WaitFor<Story2>(bot, "the front desk"));
  Story2* desk = Find<Story2>();
  Temperature* popup = desk->temperature.Get();
  ASSERT_TRUE(bot.MeasureTemperature(*popup));
  EXPECT_EQ(popup->thermometer->CurrentAnimationKey(), "thermometer");
  EXPECT_FALSE(Sounding("gauge_thermometer"));
  ASSERT_TRUE(bot.Wait([&] { return Heard("slight_fever"); }, "the reading's result"));
  EXPECT_TRUE(desk->TemperatureDone());
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
  EXPECT_TRUE(desk->bima->gameObject()->ActiveSelf());
  EXPECT_EQ(desk->bima->CurrentAnimationKey(), "finish");
  EXPECT_EQ(desk->tumbelAndWexo->CurrentAnimationKey(), "finish1");

  // The stethoscope: every spot cleared, the sparkle shown, the praise heard, the gauge and its
  // sound gone.
  ASSERT_TRUE(WaitFor<Story4>(bot, "the doctor's office"));
  Story4* office = Find<Story4>();
  ASSERT_TRUE(bot.Listen(*office));
  EXPECT_TRUE(office->Succeeded());
  EXPECT_TRUE(office->successEffect->ActiveSelf());
  EXPECT_FALSE(office->stethoscopeGauge->gameObject()->ActiveSelf());
  EXPECT_FALSE(Sounding("gauge_stethoscope"));
  EXPECT_FALSE(office->screenInput->Interactable());
  ASSERT_TRUE(bot.Wait([&] { return Heard("success_stethoscope"); }, "the praise"));

  // The diagnosis ends with Wexo smiling.
  ASSERT_TRUE(WaitFor<Story5>(bot, "the diagnosis"));
  Story5* diagnosis = Find<Story5>();
  ASSERT_TRUE(bot.Wait([&] { return Heard("worried"); }, "Wexo's relief"));
  EXPECT_EQ(diagnosis->wexo->CurrentImageName(), "happy");
  EXPECT_EQ(diagnosis->zuna->CurrentAnimationKey(), "happy");

  ASSERT_TRUE(WaitFor<Story6>(bot, "the walk to the pharmacy"));
  Story6* toPharmacy = Find<Story6>();
  ASSERT_TRUE(bot.Walk(*toPharmacy));
  EXPECT_FLOAT_EQ(toPharmacy->character->transform()->Position().x, toPharmacy->characterEndPosition.x);

  // The shelf: the three wanted medicines collected, then Ruvo brings them.
  ASSERT_TRUE(WaitFor<Story8>(bot, "the medicine shelf"));
  Story8* shelf = Find<Story8>();
  ASSERT_TRUE(bot.FindMedicines(*shelf));
  EXPECT_EQ(shelf->Count(), 3);
  for (const auto& medicine : shelf->TargetList()) EXPECT_FALSE(medicine->Interactable());
  ASSERT_TRUE(bot.Wait([&] { return Heard("here_medicine"); }, "Ruvo with the medicines"));
  EXPECT_TRUE(shelf->ruvo->ActiveSelf());
  EXPECT_TRUE(shelf->dim->gameObject()->ActiveSelf());

  // Home, and on to the dentist.
  ASSERT_TRUE(
      bot.Wait([] { return engine::SceneManager::ActiveSceneName() == "Dentist"; }, "the dentist", 120));
  EXPECT_EQ(LinesHeard(), kStoryLines);
  EXPECT_TRUE(World().Sounds().WasPlayed("core_theme"));  // the story's music
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

TEST_F(StoryPlayTest, AChildWhoTapsThroughEveryCaptionStillHearsEachLineAndReachesTheDentist) {
  ASSERT_TRUE(LoadHospital());
  StoryBot bot(World());
  bot.patience = 60;
  auto ready = [](auto* input) { return harness::Bot::Ready(input); };
  const float start = engine::Time::GameTime();
  int skips = 0;
  while (!Find<Story10>()->SequenceDone()) {
    ASSERT_LT(engine::Time::GameTime() - start, 400) << "the story did not end";
    Story2* desk = Find<Story2>();
    Story4* office = Find<Story4>();
    Story8* shelf = Find<Story8>();
    if (Active<Story1>() && ready(Find<Story1>()->screenInput.Get())) {
      ASSERT_TRUE(bot.Walk(*Find<Story1>()));
    } else if (Active<Story6>() && ready(Find<Story6>()->screenInput.Get())) {
      ASSERT_TRUE(bot.Walk(*Find<Story6>()));
    } else if (Active<Story2>() && desk->temperature->gameObject()->ActiveInHierarchy() &&
               !desk->temperature->Finished()) {
      ASSERT_TRUE(bot.MeasureTemperature(*desk->temperature));
    } else if (Active<Story4>() && ready(office->screenInput.Get())) {
      ASSERT_TRUE(bot.Listen(*office));
    } else if (Active<Story8>() && shelf->Count() == 0) {
      ASSERT_TRUE(bot.FindMedicines(*shelf));
    } else {
      World().Tap(bot.tapPoint);
      ++skips;
      World().RunSeconds(0.6f);
    }
  }
  ASSERT_TRUE(bot.Wait([] { return engine::SceneManager::ActiveSceneName() == "Dentist"; }, "the dentist"));
  EXPECT_GT(skips, 40);
  EXPECT_EQ(LinesHeard(), kStoryLines);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace story_test
