#pragma once
// The dentist's test world: every module's types (and the eye clinic's, for the hand-over), a
// preference store and a fake native plug-in of its own, an advertising clock that follows game
// time, and a stand-in eye clinic so the scene's last step has somewhere light to go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "dentist/dentist_types.h"
#include "eye/eye_lobby.h"
#include "eye/eye_types.h"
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
#include "scene/scene_types.h"
#include "support/dentist_bot.h"

namespace dentist_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterDentistTypes();
  RegisterEyeTypes();
}

class DentistWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("hp-dentist");
    // The stand-in comes first, so it wins over the real eye clinic in content/.
    if (EyeStandIn()) WriteStandIn("Eye", "EyeClinicStandIn");
    OpenWorld(Seed(), RegisterAllTypes);
    DentistLobby::SelectCharacter = DentistLobby::ECharacter::Wexo;
  }

  virtual uint32_t Seed() const { return 7; }
  // The scene's last step leaves for a stand-in eye clinic unless a test wants the real one.
  virtual bool EyeStandIn() const { return true; }

  bool LoadDentist() {
    world_->Log().Clear();
    return world_->LoadScene("Dentist");
  }

  // Loads the scene and picks `patient` by touch; true once the treatment has begun.
  bool StartVisit(DentistLobby::ECharacter patient) {
    if (!LoadDentist()) return false;
    DentistBot bot(World());
    if (!bot.ChooseFirstPatient(patient)) return false;
    return World().RunUntil([&] { return InTreatment(); }, 10, "the treatment");
  }
  // Plays the stages before `tool` by touch and waits until `tool` takes touches.
  bool PlayUpTo(DentalCare::ETool tool) {
    DentistBot bot(World());
    for (auto stage :
         {DentalCare::ETool::Sterilizer, DentalCare::ETool::WaterFloss, DentalCare::ETool::Drill}) {
      if (stage == tool) break;
      if (!bot.TreatAll(stage)) return false;
    }
    if (tool == DentalCare::ETool::None) return bot.ExtractMolars();
    return bot.WaitForTool(tool);
  }

  DentistLobby* Lobby() const { return engine::GameObject::FindObjectOfType<DentistLobby>(true); }
  DentalCare* Care() const { return engine::GameObject::FindObjectOfType<DentalCare>(true); }
  bool InTreatment() const {
    DentalCare* care = Care();
    return care && care->IsActiveAndEnabled();
  }
  bool InLobby() const {
    DentistLobby* lobby = Lobby();
    return lobby && lobby->IsActiveAndEnabled();
  }
};

}  // namespace dentist_test
