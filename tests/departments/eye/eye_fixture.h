#pragma once
// The eye clinic's test world: every module's types, a preference store and a fake native
// plug-in of its own, an advertising clock that follows game time, and a stand-in skin clinic so
// the scene's last step has somewhere to go.
#include <gtest/gtest.h>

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
#include "eye/eye_care.h"
#include "eye/eye_ending.h"
#include "eye/eye_lobby.h"
#include "eye/eye_medical_check.h"
#include "eye/eye_types.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "support/eye_bot.h"

namespace eye_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterEyeTypes();
}

class EyeWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("hp-eye-test");
    engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", 1);  // English narration
    DataInitializer::initialized = false;
    // The clock the advertising policy reads moves with the game, so the 120 s rule holds.
    engine::Clock::SetSource([] {
      return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond), 0);
    });
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    WriteSkinStandIn();

    harness::HeadlessWorldOptions options;
    options.seed = Seed();
    options.registerTypes = RegisterAllTypes;
    // The stand-in comes first, so it wins over a real skin clinic in content/.
    options.contentRoots = {scratch_->Path() / "content"};
    for (const auto& root : engine::Resources::ContentRoots()) options.contentRoots.push_back(root);
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    EyeLobby::SelectCharacter = EyeLobby::ECharacter::Wexo;
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    engine::Clock::Reset();
    DataInitializer::initialized = false;
    scratch_.reset();
  }

  virtual uint32_t Seed() const { return 11; }

  bool LoadEye() {
    world_->Log().Clear();
    return world_->LoadScene("Eye");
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

  std::vector<std::string> ErrorLines() const { return world_->Log().Errors(); }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;

 private:
  void WriteSkinStandIn() {
    const auto dir = scratch_->Path() / "content" / "scenes";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Skin.json") << R"({"objects": [{"name": "SkinClinicStandIn"}]})";
  }
};

// The eye clinic's narration lines among the clips played, in order, by key ("eye_all_done_en"
// is "all_done").
inline std::vector<std::string> Spoken(const std::vector<std::string>& clips) {
  std::vector<std::string> keys;
  for (std::string clip : clips) {
    if (const auto slash = clip.find_last_of('/'); slash != std::string::npos) clip = clip.substr(slash + 1);
    if (clip.rfind("eye_", 0) != 0) continue;
    clip = clip.substr(4);
    if (clip.size() > 3 && clip.ends_with("_en")) clip.resize(clip.size() - 3);
    keys.push_back(clip);
  }
  return keys;
}

}  // namespace eye_test
