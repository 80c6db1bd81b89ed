// The whole cold clinic, played by touch: the temperature in the ear, the stethoscope, the
// magnifier in the mouth, then at the bed the ice pack, the water and the night's sleep, and the
// ambulance.
#include <string>
#include <vector>

#include "core/input/user_input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "scene/flash/flash_object.h"
#include "support/cold_bot.h"
#include "cold_fixture.h"

namespace cold_test {
namespace {

using engine::Vec3;

size_t PlayedAt(const std::vector<std::string>& played, const std::string& clip, size_t from = 0) {
  for (size_t i = from; i < played.size(); ++i)
    if (played[i] == clip) return i;
  return std::string::npos;
}

class ColdPlayTest : public ColdWorld {
 protected:
  // The icon has popped into the row at full size.
  void ExpectDone(engine::Transform* icon) {
    ASSERT_NE(icon, nullptr);
    World().RunSeconds(0.6f);
    EXPECT_TRUE(icon->gameObject()->ActiveInHierarchy()) << icon->gameObject()->Name();
    EXPECT_NEAR(icon->LocalScale().x, 1, 1e-3) << icon->gameObject()->Name();
  }
  bool Said(const std::string& key, size_t from = 0) {
    return PlayedAt(World().Sounds().Played(), Line(key), from) != std::string::npos;
  }
  bool WaitSaid(const std::string& key) {
    return World().RunUntil([&] { return Said(key); }, 20, Line(key));
  }
};

TEST_F(ColdPlayTest, TheWholeVisitByTouchThenTheAmbulance) {
  ASSERT_TRUE(LoadCold());
  ColdBot bot(World());

  // The temperature: the reading, then the icon, the nurse's worry and "high".
  ASSERT_TRUE(bot.MeasureTemperature());
  auto* temp = Step<ColdTempurature>();
  ASSERT_TRUE(WaitSaid("high"));
  EXPECT_FALSE(temp->tempurature->gameObject()->ActiveSelf());
  EXPECT_EQ(temp->bima->CurrentAnimationKey(), "worry");
  ExpectDone(temp->itemUI.Get());

  // The stethoscope, then the throat.
  ASSERT_TRUE(bot.Listen());
  auto* exam = Step<ColdExamine>();
  ASSERT_TRUE(WaitSaid("throat"));
  ExpectDone(exam->scopeUI.Get());
  EXPECT_FALSE(exam->ruvoBody->gameObject()->ActiveSelf());

  // The magnifier: every mark found, the swollen tonsils, the icon and the comfort.
  ASSERT_TRUE(bot.FindQuestionMarks());
  ASSERT_TRUE(World().RunUntil([&] { return exam->alert->ActiveInHierarchy(); }, 5, "the finding"));
  EXPECT_TRUE(Said("tonsil"));
  ASSERT_TRUE(WaitSaid("feel_better"));
  ExpectDone(exam->magnifyUI.Get());

  // The bed: the ice pack on the forehead.
  ASSERT_TRUE(WaitSaid("fever_care"));
  ASSERT_TRUE(bot.ApplyIcePack());
  auto* ice = Step<ColdIce>();
  ASSERT_TRUE(WaitSaid("fever_down"));
  engine::Transform* pack = ice->icepack->transform();
  World().RunSeconds(0.2f);
  EXPECT_LT(Vec3::Distance(pack->Position(), ice->icepackGoal->Position()), 1e-3);
  EXPECT_NEAR(pack->LocalScale().x, 0.72f, 1e-3);
  EXPECT_NEAR(pack->LocalEulerAngles().z, 22, 1e-2);
  ASSERT_TRUE(World().RunUntil([&] { return ice->itemUI->LocalScale().x > 0; }, 10, "the ice pack's icon"));
  ExpectDone(ice->itemUI.Get());

  // The water.
  ASSERT_TRUE(WaitSaid("take_medicine"));
  ASSERT_TRUE(bot.GiveWater());
  auto* water = Step<ColdWater>();
  ASSERT_TRUE(WaitSaid("drinking"));
  EXPECT_EQ(water->cup->CurrentAnimationKey(), "pour");
  ASSERT_TRUE(World().RunUntil([&] { return water->itemUI->LocalScale().x > 0; }, 10, "the water's icon"));
  ExpectDone(water->itemUI.Get());

  // The third time at the bed is the night: no activity, straight to sleep.
  const size_t night = World().Sounds().Played().size();
  auto* bed = Step<ColdBed>();
  ASSERT_TRUE(WaitSaid("take_sleep"));
  EXPECT_EQ(bed->nextIdx, 2);
  ASSERT_TRUE(WaitSaid("zzz"));
  EXPECT_FALSE(bed->bima->gameObject()->ActiveSelf());
  EXPECT_TRUE(bed->zuna->ActiveSelf());
  EXPECT_EQ(bed->ruvo->CurrentAnimationKey(), "finish");
  ASSERT_TRUE(WaitSaid("smile"));
  ExpectDone(bed->bedItemUI.Get());
  EXPECT_NEAR(bed->dim->color.a, 0, 1e-3) << "morning again";

  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Ambulance"; }, 40,
                               "the ambulance"));
  // The thanks, in order, after the night; no activity played a second time.
  const auto played = World().Sounds().Played();
  size_t at = PlayedAt(played, Line("went_sleep"), night);
  for (const char* key : {"zzz", "smile", "how_feel", "well", "almost_well", "thankyou", "ending"}) {
    SCOPED_TRACE(key);
    const size_t next = PlayedAt(played, Line(key), at);
    ASSERT_NE(next, std::string::npos);
    EXPECT_GT(next, at);
    at = next;
  }
  EXPECT_EQ(PlayedAt(played, Line("icepack"), night), std::string::npos);
  EXPECT_EQ(PlayedAt(played, Line("give_to_ruvo"), night), std::string::npos);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace cold_test
