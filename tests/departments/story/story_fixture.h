#pragma once
// The story's test world: every module's types (the dentist's too, since the story ends by
// loading it), a preference store and a fake native plug-in of its own, and an advertising clock
// that follows game time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "dentist/dentist_types.h"
#include "frontend/popup/popup_types.h"
#include "engine/clock.h"
#include "engine/game_object.h"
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
#include "story/story_dialogue.h"
#include "story/story_shelf.h"
#include "story/story_stethoscope.h"
#include "story/story_types.h"
#include "story/story_walk.h"
#include "story/temperature.h"

namespace story_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterStoryTypes();
  RegisterDentistTypes();
}

class StoryWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("story");
    engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", 1);  // English narration
    DataInitializer::initialized = false;
    // The clock the advertising policy reads moves with the game.
    engine::Clock::SetSource([] {
      return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond), 0);
    });
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");

    harness::HeadlessWorldOptions options;
    options.seed = 11;
    options.registerTypes = RegisterAllTypes;
    world_ = std::make_unique<harness::HeadlessWorld>(options);
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    engine::Clock::Reset();
    DataInitializer::initialized = false;
    scratch_.reset();
  }

  bool LoadHospital() {
    world_->Log().Clear();
    return world_->LoadScene("Hospital");
  }

  template <class Step>
  Step* Find() const {
    return engine::GameObject::FindObjectOfType<Step>(true);
  }
  template <class Step>
  bool Active() const {
    Step* step = Find<Step>();
    return step && step->IsActiveAndEnabled();
  }

  // Loads the scene and starts at `Step` instead of the opening, as if the story had reached it;
  // `prepare` may change the step's scene data first.
  template <class Step>
  Step* StartAt(const std::function<void(Step&)>& prepare = nullptr) {
    if (!LoadHospital()) return nullptr;
    Story0* opening = Find<Story0>();
    Step* step = Find<Step>();
    if (!opening || !step) return nullptr;
    opening->gameObject()->SetActive(false);
    if (prepare) prepare(*step);
    step->gameObject()->SetActive(true);
    World().RunFrames(1);
    return step;
  }

  static bool Sounding(const std::string& key) {
    auto* manager = Vorlin::Module::Sound::SoundManager::Instance();
    auto* extension = manager ? manager->Extension() : nullptr;
    return extension && extension->IsPlaying(key);
  }

  harness::HeadlessWorld& World() { return *world_; }
  std::vector<std::string> ErrorLines() const { return world_->Log().Errors(); }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

}  // namespace story_test
