#pragma once
// The ambulance's test world: every module's types, a preference store and a fake native plug-in
// of its own, an advertising clock that follows game time, and a stand-in emergency room so the
// scene's last step has somewhere to go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/native/admob_controller.h"
#include "ambulance/ambulance_care.h"
#include "ambulance/ambulance_drive.h"
#include "ambulance/ambulance_steps.h"
#include "ambulance/ambulance_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frontend/popup/popup_types.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "support/ambulance_bot.h"

namespace ambulance_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterAmbulanceTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
}

class AmbulanceWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("ambulance");
    engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", Language());
    DataInitializer::initialized = false;
    // The clock the advertising policy reads moves with the game, so the 120 s rule holds.
    engine::Clock::SetSource([] {
      return WallReadingOfLocalTicks(kStartTicks + int64_t(engine::Time::GameTimePrecise() * kTicksPerSecond),
                                     0);
    });
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    WriteEmergencyStandIn();

    harness::HeadlessWorldOptions options;
    options.seed = Seed();
    options.registerTypes = RegisterAllTypes;
    options.contentRoots = engine::Resources::ContentRoots();
    // First, so the stand-in is the emergency room whatever else content/ holds.
    options.contentRoots.insert(options.contentRoots.begin(), scratch_->Path() / "content");
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    AmbulanceIntro::SelectCharacter = AmbulanceIntro::ECharacter::Bima;
    engine::Time::SetTimeScale(1);
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    engine::Clock::Reset();
    DataInitializer::initialized = false;
    scratch_.reset();
  }

  virtual uint32_t Seed() const { return 5; }
  virtual int Language() const { return 1; }  // English narration

  bool LoadAmbulance() {
    world_->Log().Clear();
    return world_->LoadScene("Ambulance");
  }

  // Plays whole visits by touch until `patient`'s first aid has begun; false if the scene runs
  // out of patients first.
  bool ReachCareOf(AmbulanceIntro::ECharacter patient) {
    AmbulanceBot bot(World());
    for (int visit = 0; visit < AmbulanceIntro::CHARACTER_COUNT; ++visit) {
      if (!bot.PlayDrive()) return false;
      if (!World().RunUntil([] { return AmbulanceBot::CurrentCare() != nullptr; }, 30, "the first aid"))
        return false;
      if (AmbulanceIntro::SelectCharacter == patient) return true;
      if (!bot.PlayCare() || !bot.ShutDoors()) return false;
    }
    return false;
  }

  // Whether the sound of a key is playing now.
  static bool Playing(const std::string& key) {
    auto* manager = Vorlin::Module::Sound::SoundManager::Instance();
    return manager && manager->Extension() && manager->Extension()->IsPlaying(key);
  }

  harness::HeadlessWorld& World() { return *world_; }
  static AmbulanceDrive* Drive() { return AmbulanceBot::Drive(); }
  static AmbulanceArrive* Arrive() { return AmbulanceBot::Arrive(); }
  static AmbulanceRide* Ride() { return AmbulanceBot::Ride(); }
  static bool Active(const engine::Component* c) { return AmbulanceBot::Active(c); }

  // The clip names played since the recorder was last cleared that carry `key` (narration
  // clips are "ambulance_<key>", with "_en" for English).
  int Heard(const std::string& key) const {
    int count = 0;
    for (const std::string& clip : world_->Sounds().Played())
      if (clip == key || clip.rfind("ambulance_" + key, 0) == 0) ++count;
    return count;
  }

  std::vector<std::string> ErrorLines() const { return world_->Log().Errors(); }

  static constexpr int64_t kStartTicks = LocalTicks(1'800'000'000, 0, 0);

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;

 private:
  void WriteEmergencyStandIn() {
    const auto dir = scratch_->Path() / "content" / "scenes";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Emergency.json") << R"({"objects": [{"name": "EmergencyRoomStandIn"}]})";
  }
};

}  // namespace ambulance_test
