#pragma once
// The pharmacy's test world: every module's types, a preference store and a fake native plug-in
// of its own, an advertising clock that follows game time, and a stand-in x-ray room so the
// scene's last step has somewhere to go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/native/admob_controller.h"
#include "frontend/popup/popup_types.h"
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
#include "pharmacy/pharm_find.h"
#include "pharmacy/pharm_steps.h"
#include "pharmacy/pharmacy_types.h"
#include "scene/scene_types.h"

namespace pharmacy_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterPharmacyTypes();
}

class PharmacyWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("hp-pharmacy");
    // The stand-in comes first, so it is found before the real x-ray room.
    WriteStandIn("Xray", "XrayRoomStandIn");
    OpenWorld(Seed(), RegisterAllTypes);
    pharmacy::PharmLobby::SelectCharacter = pharmacy::PharmLobby::ECharacter::Wexo;
  }

  virtual uint32_t Seed() const { return 11; }

  bool LoadPharm() {
    world_->Log().Clear();
    return world_->LoadScene("Pharm");
  }

  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  static bool Active(const engine::Component* c) { return c && c->IsActiveAndEnabled(); }
};

}  // namespace pharmacy_test
