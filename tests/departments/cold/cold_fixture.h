#pragma once
// The cold clinic's test world: every module's types, a preference store and a fake native plug-in
// of its own, an advertising clock that follows game time, and a stand-in ambulance so the scene's
// last step has somewhere to go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "cold/cold_bed.h"
#include "cold/cold_exam.h"
#include "cold/cold_types.h"
#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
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
#include "harness/department_world.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"

namespace cold_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterColdTypes();
}

class ColdWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("hp-cold-test");
    WriteStandIn("Ambulance", "AmbulanceStandIn");
    OpenWorld(5, RegisterAllTypes);
  }

  bool LoadCold() {
    world_->Log().Clear();
    return world_->LoadScene("Cold");
  }

  template <class T>
  static T* Step() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  static bool Active(const engine::Component* step) { return step && step->IsActiveAndEnabled(); }
  // The clip a narration key plays, in English.
  static std::string Line(const std::string& key) { return "cold_" + key + "_en"; }
};

}  // namespace cold_test
