#pragma once
// The skin clinic's test world: every module's types, a preference store and a fake native
// plug-in of its own, an advertising clock that follows game time, and a stand-in pharmacy so the
// scene's last step has somewhere to go. Content written under Override() wins over content/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "frontend/popup/popup_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "skin/skin_care.h"
#include "skin/skin_medical_check.h"
#include "skin/skin_medicine.h"
#include "skin/skin_types.h"
#include "support/skin_bot.h"

namespace skin_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterSkinTypes();
}

class SkinWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("hp-skin-test");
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
    WriteOverride("scenes/Pharm.json", R"({"objects": [{"name": "PharmacyStandIn"}]})");
    PrepareContent();

    harness::HeadlessWorldOptions options;
    options.seed = Seed();
    options.registerTypes = RegisterAllTypes;
    options.contentRoots = {Override()};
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

  virtual uint32_t Seed() const { return 7; }
  // Runs before the world is made: a test writes the content it changes here.
  virtual void PrepareContent() {}

  std::filesystem::path Override() const { return scratch_->Path() / "content"; }
  void WriteOverride(const std::string& relative, const std::string& text) {
    const auto file = Override() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  bool LoadSkin() {
    world_->Log().Clear();
    return world_->LoadScene("Skin");
  }

  harness::HeadlessWorld& World() { return *world_; }
  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  template <class T>
  static bool Active() {
    T* step = Find<T>();
    return step && step->IsActiveAndEnabled();
  }
  // Turns the running step off and `T` on, the way a hand-over does, for tests of one step.
  template <class T>
  T* JumpTo() {
    for (GameBase* running : engine::GameObject::FindObjectsOfType<GameBase>(false))
      running->gameObject()->SetActive(false);
    T* step = Find<T>();
    step->gameObject()->SetActive(true);
    return step;
  }

  std::vector<std::string> ErrorLines() const { return world_->Log().Errors(); }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

// The skin clinic's narration lines among the clips played, in order, by key ("skin_ending_en" is
// "ending").
inline std::vector<std::string> Spoken(const std::vector<std::string>& clips) {
  std::vector<std::string> keys;
  for (std::string clip : clips) {
    if (const auto slash = clip.find_last_of('/'); slash != std::string::npos) clip = clip.substr(slash + 1);
    if (clip.rfind("skin_", 0) != 0) continue;
    clip = clip.substr(5);
    if (clip.size() > 3 && clip.ends_with("_en")) clip.resize(clip.size() - 3);
    keys.push_back(clip);
  }
  return keys;
}

}  // namespace skin_test
