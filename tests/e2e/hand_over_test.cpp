// The story hands over to the dentist, the dentist to the eye clinic, the eye clinic to the skin
// clinic and the skin clinic to the pharmacy: the scenes played by touch, one after another, as a
// child meets them.
#include <gtest/gtest.h>

#include <memory>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "dentist/dentist_types.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "eye/eye_lobby.h"
#include "eye/eye_types.h"
#include "frontend/popup/popup_types.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "pharmacy/pharmacy_types.h"
#include "scene/scene_types.h"
#include "story/story_dialogue.h"
#include "story/story_types.h"
#include "skin/skin_medical_check.h"
#include "skin/skin_types.h"
#include "support/dentist_bot.h"
#include "support/eye_bot.h"
#include "support/skin_bot.h"
#include "support/story_bot.h"

namespace {

using ECharacter = DentistLobby::ECharacter;

class HandOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetDirectory(scratch_.Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", 1);
    DataInitializer::initialized = false;
    // The advertising policy's clock moves with the game.
    engine::Clock::SetSource([] {
      return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond), 0);
    });
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    harness::HeadlessWorldOptions options;
    options.seed = 5;
    options.registerTypes = [] {
      RegisterCoreTypes();
      RegisterSceneTypes();
      RegisterFrontendPopupTypes();  // every department scene carries the exit button
      RegisterStoryTypes();
      RegisterDentistTypes();
      RegisterEyeTypes();
      RegisterSkinTypes();
      RegisterPharmacyTypes();
    };
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    DentistLobby::SelectCharacter = ECharacter::Wexo;
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    engine::Clock::Reset();
    DataInitializer::initialized = false;
    SkinMedicalCheck::TargetPatient = SkinMedicalCheck::ECharacter::None;
  }

  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  template <class T>
  static bool Active() {
    T* t = Find<T>();
    return t && t->IsActiveAndEnabled();
  }
  static bool SceneIs(const char* name) { return engine::SceneManager::ActiveSceneName() == name; }

  // The story's games by touch, until it leaves for the dentist.
  bool PlayStory() {
    story_test::StoryBot bot(*world_);
    bot.patience = 120;
    if (!bot.Wait([] { return Active<Story1>(); }, "the walk to the hospital") || !bot.Walk(*Find<Story1>()))
      return false;
    if (!bot.Wait([] { return Active<Story2>(); }, "the front desk") ||
        !bot.MeasureTemperature(*Find<Story2>()->temperature))
      return false;
    if (!bot.Wait([] { return Active<Story4>(); }, "the office") || !bot.Listen(*Find<Story4>())) return false;
    if (!bot.Wait([] { return Active<Story6>(); }, "the walk to the pharmacy") || !bot.Walk(*Find<Story6>()))
      return false;
    if (!bot.Wait([] { return Active<Story8>(); }, "the shelf") || !bot.FindMedicines(*Find<Story8>()))
      return false;
    return bot.Wait([] { return SceneIs("Dentist"); }, "the dentist");
  }

  // Every patient of the dentist by touch, until it leaves for the eye clinic.
  bool PlayDentist() {
    dentist_test::DentistBot bot(*world_);
    if (!bot.ChooseFirstPatient(ECharacter::Wexo)) return false;
    for (int visit = 0; visit < DentistLobby::CHARACTER_COUNT; ++visit) {
      if (!bot.Wait([] { return Active<DentalCare>(); }, "the treatment") || !bot.PlayVisit()) return false;
    }
    return bot.Wait([] { return SceneIs("Eye"); }, "the eye clinic");
  }

  // Both patients of the eye clinic by touch, until it leaves for the skin clinic.
  bool PlayEye() {
    eye_test::EyeBot bot(*world_);
    if (!bot.ChoosePatient(EyeLobby::ECharacter::Wexo)) return false;
    for (int visit = 0; visit < EyeLobby::CHARACTER_COUNT; ++visit) {
      if (!bot.Examine() || !bot.Treat()) return false;
    }
    return bot.Wait([] { return SceneIs("Skin"); }, "the skin clinic");
  }

  // Both patients of the skin clinic by touch, one after the other, until it leaves for the
  // pharmacy.
  bool PlaySkin() {
    skin_test::SkinBot bot(*world_);
    SkinMedicalCheck::ECharacter first = SkinMedicalCheck::ECharacter::None;
    for (int visit = 0; visit < SkinMedicalCheck::CHARACTER_COUNT; ++visit) {
      if (!bot.PlayVisit()) return false;
      if (visit == 0) first = SkinMedicalCheck::TargetPatient;
      EXPECT_EQ(visit == 0, SkinMedicalCheck::TargetPatient == first) << "the second visit is the other patient";
    }
    return bot.Wait([] { return SceneIs("Pharm"); }, "the pharmacy");
  }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  harness::ScratchDir scratch_{"hand-over"};
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

TEST_F(HandOverTest, TheStoryLeadsThroughTheDentistIntoTheEyeClinic) {
  world_->Log().Clear();
  ASSERT_TRUE(world_->LoadScene("Hospital"));
  ASSERT_TRUE(PlayStory());
  // The dentist opens on its own waiting room, with the story's sounds gone.
  ASSERT_TRUE(world_->RunUntil([] { return Active<DentistLobby>(); }, 5, "the waiting room"));
  EXPECT_EQ(Find<Story0>(), nullptr);
  ASSERT_TRUE(PlayDentist());
  ASSERT_TRUE(world_->RunUntil([] { return Active<EyeLobby>(); }, 5, "the eye clinic's lobby"));
  EXPECT_EQ(Find<DentistLobby>(), nullptr);
  world_->RunSeconds(3);
  EXPECT_TRUE(world_->Log().Errors().empty()) << world_->Log().Dump();
}

TEST_F(HandOverTest, TheStoryLeadsThroughTheDentistAndTheEyeClinicToTheSkinClinicsEnd) {
  world_->Log().Clear();
  ASSERT_TRUE(world_->LoadScene("Hospital"));
  ASSERT_TRUE(PlayStory());
  ASSERT_TRUE(PlayDentist());
  ASSERT_TRUE(PlayEye());
  // The skin clinic opens on its examination, with the eye clinic gone.
  ASSERT_TRUE(world_->RunUntil([] { return Active<SkinMedicalCheck>(); }, 5, "the skin clinic's examination"));
  EXPECT_EQ(Find<EyeLobby>(), nullptr);
  ASSERT_TRUE(PlaySkin());
  world_->RunSeconds(3);
  EXPECT_TRUE(world_->Log().Errors().empty()) << world_->Log().Dump();
}

}  // namespace
