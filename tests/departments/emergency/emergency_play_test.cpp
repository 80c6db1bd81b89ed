// The whole emergency room, played by touch: three visits, each patient once in the order the
// scene draws, every game to its end, then the hospital story. At the end of each game and visit
// the test checks what a child sees and hears.
#include "emergency_fixture.h"
#include "scene/ui/smooth_slider.h"

#include <algorithm>
#include <set>

namespace emergency_test {
namespace {

using ECharacter = EmergencyIntro::ECharacter;
using Moment = EmergencyBot::Moment;

const char* Code(ECharacter chr) {
  switch (chr) {
    case ECharacter::Wexo: return "wx";
    case ECharacter::Ruvo: return "rvq";
    case ECharacter::Zuna: return "zna";
  }
  return "?";
}

class EmergencyPlayTest : public EmergencyWorld, public ::testing::WithParamInterface<int> {
 protected:
  int Language() const override { return GetParam(); }

  // Where `key`'s clip comes first among the plays since the last clear, or -1.
  int FirstPlay(const std::string& key) const {
    const auto played = world_->Sounds().Played();
    for (size_t i = 0; i < played.size(); ++i)
      if (played[i].rfind("emergency_" + key, 0) == 0) return int(i);
    return -1;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
};

TEST_P(EmergencyPlayTest, ThreeVisitsByTouchThenTheHospitalStory) {
  ASSERT_TRUE(LoadEmergency());
  EmergencyBot bot(World());
  std::set<ECharacter> treated;
  int visits = 0;
  World().Sounds().Clear();

  bot.onMoment = [&](Moment moment) {
    const ECharacter patient = EmergencyIntro::SelectCharacter;
    const size_t i = static_cast<size_t>(patient);
    SCOPED_TRACE(engine::Registry::EnumName(patient));
    switch (moment) {
      case Moment::BedRunFull: {
        EXPECT_TRUE(treated.insert(patient).second) << "each patient comes once";
        EXPECT_GE(FirstPlay(std::string("pain_") + Code(patient)), 0) << "the patient's pain line";
        EmergencyRun* run = Run();
        EXPECT_FLOAT_EQ(run->gauge->Value(), float(run->data->bedRunGaugeMax));
        EXPECT_FALSE(run->screenInput->Interactable());  // no more pushes
        EXPECT_GE(Heard("dont_worry"), 1);
        EXPECT_TRUE(Shown(run->characters[i])) << "the patient rides the bed";
        break;
      }
      case Moment::Treated: {
        EmergencyCareBase* care = CareStep()->characterCares[i].Get();
        EXPECT_TRUE(Shown(care->successEffect)) << "the success card";
        EXPECT_GE(World().Sounds().PlayCount("success"), 1) << "the success tune";
        // The doctor asked and the patient said what hurts before the treatment.
        const int ask = FirstPlay("may_i_see"), hurt = FirstPlay(std::string("hurt_") + Code(patient));
        EXPECT_GE(ask, 0);
        EXPECT_GT(hurt, ask);
        break;
      }
      case Moment::ThanksOver: {
        EmergencyEnding* ending = Ending();
        EXPECT_TRUE(Shown(ending->characters[i])) << "the patient, happy again";
        for (size_t other = 0; other < ending->characters.size(); ++other) {
          if (other == i) continue;
          EXPECT_FALSE(Shown(ending->characters[other]));
        }
        // "All better now!", "Well done!", then the patient's own thanks, in that order.
        const int notBad = FirstPlay("not_bad"), good = FirstPlay("good");
        const int thanks = FirstPlay(std::string("thx_") + Code(patient));
        EXPECT_GE(notBad, 0);
        EXPECT_GT(good, notBad);
        EXPECT_GT(thanks, good);
        for (ECharacter other : {ECharacter::Wexo, ECharacter::Ruvo, ECharacter::Zuna}) {
          if (other == patient) continue;
          EXPECT_EQ(FirstPlay(std::string("thx_") + Code(other)), -1);
        }
        EXPECT_EQ(ending->Count(), ++visits);
        World().Sounds().Clear();  // the next visit's sounds on their own
        break;
      }
    }
  };

  // The way the whole-loop test plays it: from the load to the hospital story.
  ASSERT_TRUE(bot.PlayScene());
  EXPECT_EQ(visits, EmergencyEnding::VISIT_COUNT);
  EXPECT_EQ(treated.size(), 3u);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Hospital");
  // The stand-in story has no content, so every error line would be the emergency room's.
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

INSTANTIATE_TEST_SUITE_P(Languages, EmergencyPlayTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("Korean") : std::string("English");
                         });

}  // namespace
}  // namespace emergency_test
