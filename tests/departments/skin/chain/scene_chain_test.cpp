// The chain of scenes from the start, played by touch only: the hospital story into the dentist,
// the dentist's four patients into the eye clinic, the eye clinic's two into the skin clinic and
// the skin clinic's two into the pharmacy. Each scene is played by its own bot; each hand-over
// must ask for the next scene, and the log must stay free of content errors all the way.
#include <gtest/gtest.h>

#include <memory>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "dentist/dentist_types.h"
#include "engine/game_object.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "eye/eye_types.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "skin/skin_types.h"
#include "story/story_dialogue.h"
#include "story/story_shelf.h"
#include "story/story_stethoscope.h"
#include "story/story_types.h"
#include "story/story_walk.h"
#include "story/temperature.h"
#include "support/dentist_bot.h"
#include "support/eye_bot.h"
#include "support/skin_bot.h"
#include "support/story_bot.h"

#include <filesystem>
#include <fstream>

namespace {

void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterStoryTypes();
  RegisterDentistTypes();
  RegisterEyeTypes();
  RegisterSkinTypes();
}

class SceneChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("hp-scene-chain");
    engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", 1);  // English narration
    DataInitializer::initialized = false;
    // The clock the advertising policy reads moves with the game, so the 120 s rule holds.
    engine::Clock::SetSource([] {
      return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond),
                                     0);
    });
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    // The chain ends at the pharmacy's door.
    const auto scenes = scratch_->Path() / "content" / "scenes";
    std::filesystem::create_directories(scenes);
    std::ofstream(scenes / "Pharm.json") << R"({"objects": [{"name": "PharmacyStandIn"}]})";

    harness::HeadlessWorldOptions options;
    options.seed = 5;
    options.registerTypes = RegisterAllTypes;
    options.contentRoots = {scratch_->Path() / "content"};
    for (const auto& root : engine::Resources::ContentRoots()) options.contentRoots.push_back(root);
    world_ = std::make_unique<harness::HeadlessWorld>(options);
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    engine::Clock::Reset();
    DataInitializer::initialized = false;
    SkinMedicalCheck::TargetPatient = SkinMedicalCheck::ECharacter::None;
    scratch_.reset();
  }

  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  template <class Step>
  bool WaitForStep(harness::Bot& bot) {
    return bot.Wait([] { return Find<Step>() && Find<Step>()->IsActiveAndEnabled(); },
                    "the story's next game", 120);
  }
  bool InScene(const char* name, float seconds) {
    return world_->RunUntil([name] { return engine::SceneManager::ActiveSceneName() == name; }, seconds,
                            name);
  }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

TEST_F(SceneChainTest, FromTheStoryThroughTheDentistAndTheEyeClinicToTheSkinClinicsEnd) {
  world_->Log().Clear();
  ASSERT_TRUE(world_->LoadScene("Hospital"));

  // The story: two walks, the thermometer, the stethoscope and the medicine shelf.
  story_test::StoryBot story(*world_);
  story.patience = 120;
  ASSERT_TRUE(WaitForStep<Story1>(story));
  ASSERT_TRUE(story.Walk(*Find<Story1>()));
  ASSERT_TRUE(WaitForStep<Story2>(story));
  ASSERT_TRUE(story.MeasureTemperature(*Find<Story2>()->temperature));
  ASSERT_TRUE(WaitForStep<Story4>(story));
  ASSERT_TRUE(story.Listen(*Find<Story4>()));
  ASSERT_TRUE(WaitForStep<Story6>(story));
  ASSERT_TRUE(story.Walk(*Find<Story6>()));
  ASSERT_TRUE(WaitForStep<Story8>(story));
  ASSERT_TRUE(story.FindMedicines(*Find<Story8>()));
  ASSERT_TRUE(InScene("Dentist", 120));

  // The dentist: the child picks the first patient, the others follow.
  dentist_test::DentistBot dentist(*world_);
  ASSERT_TRUE(dentist.ChooseFirstPatient(DentistLobby::ECharacter::Zuna));
  for (int visit = 0; visit < 4; ++visit) {
    SCOPED_TRACE("dentist visit " + std::to_string(visit + 1));
    ASSERT_TRUE(dentist.PlayVisit());
  }
  ASSERT_TRUE(InScene("Eye", 20));

  // The eye clinic: the child picks Wexo, Bima comes in by himself.
  eye_test::EyeBot eye(*world_);
  ASSERT_TRUE(eye.ChoosePatient(EyeLobby::ECharacter::Wexo));
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("eye visit " + std::to_string(visit + 1));
    ASSERT_TRUE(eye.Examine());
    ASSERT_TRUE(eye.Treat());
  }
  ASSERT_TRUE(InScene("Skin", 20));

  // The skin clinic, both visits, into the pharmacy.
  skin_test::SkinBot skin(*world_);
  SkinMedicalCheck::ECharacter first = SkinMedicalCheck::ECharacter::None;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("skin visit " + std::to_string(visit + 1));
    ASSERT_TRUE(skin.PlayVisit());
    if (visit == 0) {
      first = SkinMedicalCheck::TargetPatient;
    } else {
      EXPECT_NE(SkinMedicalCheck::TargetPatient, first) << "the second visit is the other patient";
    }
  }
  ASSERT_TRUE(InScene("Pharm", 20));
  EXPECT_TRUE(world_->Log().Errors().empty()) << world_->Log().Dump();
}

}  // namespace
