#pragma once
// The emergency room's test world: every module's types, a preference store and a fake native
// plug-in of its own, an advertising clock that follows game time, and a stand-in hospital story
// so the scene's last step has somewhere to go.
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
#include "emergency/emergency_care.h"
#include "emergency/emergency_intro.h"
#include "emergency/emergency_run.h"
#include "emergency/emergency_steps.h"
#include "emergency/emergency_types.h"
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
#include "harness/department_world.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "support/emergency_bot.h"

namespace emergency_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterEmergencyTypes();
}

class EmergencyWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("emergency", Language());
    // First, so the stand-in is the hospital story whatever else content/ holds.
    WriteStandIn("Hospital", "HospitalStoryStandIn");
    OpenWorld(Seed(), RegisterAllTypes);
    EmergencyIntro::SelectCharacter = EmergencyIntro::ECharacter::Wexo;
  }

  virtual uint32_t Seed() const { return 5; }
  virtual int Language() const { return 1; }  // English narration

  bool LoadEmergency() {
    world_->Log().Clear();
    return world_->LoadScene("Emergency");
  }

  // Plays whole visits by touch until `patient`'s treatment has begun; false if the scene runs
  // out of patients first.
  bool ReachTreatmentOf(EmergencyIntro::ECharacter patient) {
    EmergencyBot bot(World());
    for (int visit = 0; visit < EmergencyEnding::VISIT_COUNT; ++visit) {
      if (!bot.TakePatientOut() || !bot.PlayBedRun() || !bot.TapDoctor()) return false;
      if (!World().RunUntil([] { return EmergencyBot::CurrentTreatment() != nullptr; }, 20, "the treatment"))
        return false;
      if (EmergencyIntro::SelectCharacter == patient) return true;
      if (!bot.PlayTreatment() || !bot.WaitForThanks()) return false;
    }
    return false;
  }
  // The sound of a key the treatments stop by key.
  static bool Playing(const std::string& key) {
    auto* manager = Vorlin::Module::Sound::SoundManager::Instance();
    return manager && manager->Extension() && manager->Extension()->IsPlaying(key);
  }

  static EmergencyIntro* Intro() { return EmergencyBot::Intro(); }
  static EmergencyRun* Run() { return EmergencyBot::Run(); }
  static EmergencyBed* BedStep() { return EmergencyBot::BedStep(); }
  static EmergencyCare* CareStep() { return EmergencyBot::CareStep(); }
  static EmergencyEnding* Ending() { return EmergencyBot::Ending(); }
  static bool Active(const engine::Component* c) { return EmergencyBot::Active(c); }

  // The clip names played since the recorder was last cleared that carry `key` (narration
  // clips are "emergency_<key>", with "_en" for English).
  int Heard(const std::string& key) const {
    int count = 0;
    for (const std::string& clip : world_->Sounds().Played())
      if (clip == key || clip.rfind("emergency_" + key, 0) == 0) ++count;
    return count;
  }
};

}  // namespace emergency_test
