// The search's faults: the lifted UI block never outlives a game that is cut short, and a
// prescription the shelf cannot fill ends the visit instead of waiting for ever.
#include "core/input/input_manager.h"
#include "engine/object.h"
#include "pharmacy_fixture.h"
#include "scene/flow/scene_load_manager.h"
#include "support/pharmacy_bot.h"

namespace pharmacy_test {
namespace {

using namespace pharmacy;
using Vorlin::Module::Input::InputManager;

struct CutShort {
  const char* name;
  void (*leave)(PharmFind* find);
};

const CutShort kWaysOut[] = {
    {"SearchStepSwitchedOff", [](PharmFind* find) { find->gameObject()->SetActive(false); }},
    {"SearchStepDestroyed", [](PharmFind* find) { engine::Destroy(find->gameObject()); }},
    {"AnotherSceneLoaded", [](PharmFind*) { SceneLoadManager::Instance()->LoadScene(EScene::Xray); }},
};

void PrintTo(const CutShort& c, std::ostream* os) { *os << c.name; }

class PharmacyBlockTest : public PharmacyWorld, public ::testing::WithParamInterface<CutShort> {};

TEST_P(PharmacyBlockTest, LeavingDuringAGamePutsTheUIBlockBack) {
  ASSERT_TRUE(LoadPharm());
  PharmacyBot bot(World());
  ASSERT_TRUE(bot.WaitForSearch());
  FindTarget* target = PharmacyBot::Armed().front();
  ASSERT_TRUE(bot.BringIntoView(target));
  World().Tap(PharmacyBot::Where(target));
  ASSERT_TRUE(
      World().RunUntil([] { return InputManager::Instance()->BlockUIIgnore; }, 3, "the game to start"));

  GetParam().leave(PharmacyBot::Search());
  World().RunFrames(2);
  EXPECT_FALSE(InputManager::Instance()->BlockUIIgnore);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, PharmacyBlockTest, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<CutShort>& info) { return info.param.name; });

// Another scene that lifted the block for itself does not hand it on either.
TEST_F(PharmacyWorld, ASceneLoadPutsAnyUIBlockBack) {
  ASSERT_TRUE(LoadPharm());
  InputManager::Instance()->BlockUIIgnore = true;
  SceneLoadManager::Instance()->LoadScene(EScene::Xray);
  World().RunFrames(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Xray");
  EXPECT_FALSE(InputManager::Instance()->BlockUIIgnore);
}

// A shelf without the asked medicines (here: none at all) logs it and the visit moves on.
TEST_F(PharmacyWorld, APrescriptionTheShelfCannotFillEndsTheVisit) {
  ASSERT_TRUE(LoadPharm());
  ASSERT_TRUE(World().RunUntil([] { return Active(Find<PharmPrescription>()); }, 30, "the prescription"));
  PharmFind* find = Find<PharmFind>();
  for (FindTarget* t : find->itemRoot->GetComponentsInChildren<FindTarget>(true))
    t->gameObject()->SetActive(false);

  ASSERT_TRUE(World().RunUntil([] { return Active(Find<PharmEnding>()); }, 30, "the ending"));
  EXPECT_TRUE(World().Log().Contains("nothing on the shelf matches", engine::LogLevel::Error));
  EXPECT_TRUE(find->CorrectTargets().empty());
}

}  // namespace
}  // namespace pharmacy_test

namespace pharmacy_test {
namespace {

// Scene data without one of the games: the tap still ends (the dim lifts, the shelf takes taps)
// with a line naming what is missing, instead of leaving the child under a dim for good.
TEST_F(PharmacyWorld, AMissingGameSaysSoAndTheSearchGoesOn) {
  ASSERT_TRUE(LoadPharm());
  PharmacyBot bot(World());
  ASSERT_TRUE(bot.WaitForSearch());
  pharmacy::PharmFind* find = PharmacyBot::Search();
  find->syrup = nullptr;
  find->pill = nullptr;
  find->powderPack = nullptr;
  find->pillDozen = nullptr;
  find->vitamin = nullptr;
  FindTarget* target = PharmacyBot::Armed().front();
  ASSERT_TRUE(bot.BringIntoView(target));
  World().Tap(PharmacyBot::Where(target));
  ASSERT_TRUE(World().RunUntil([find] { return find->Making(); }, 3, "the tap"));
  ASSERT_TRUE(World().RunUntil([find] { return !find->Making(); }, 5, "the dim to lift"));
  EXPECT_TRUE(World().Log().Contains("game is missing", engine::LogLevel::Error));
  EXPECT_FALSE(Vorlin::Module::Input::InputManager::Instance()->BlockUIIgnore);
  EXPECT_TRUE(find->uiGraphicRaycaster->enabled());
}

}  // namespace
}  // namespace pharmacy_test
