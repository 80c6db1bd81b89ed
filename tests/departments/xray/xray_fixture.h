#pragma once
// The x-ray room's test world: every module's types, a preference store and a fake native plug-in
// of its own, an advertising clock that follows game time, and a stand-in cold clinic so the
// scene's last step has somewhere to go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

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
#include "xray/xray_ending.h"
#include "xray/xray_shot.h"
#include "xray/xray_sticker.h"
#include "xray/xray_types.h"

namespace xray_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // every department scene carries the exit button
  RegisterXrayTypes();
}

class XrayWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("hp-xray-test");
    // The cold clinic stands in as an empty scene: this test is about the x-ray room.
    WriteStandIn("Cold", "ColdClinicStandIn");
    OpenWorld(Seed(), RegisterAllTypes);
  }

  virtual uint32_t Seed() const { return 11; }

  bool LoadXray() {
    world_->Log().Clear();
    return world_->LoadScene("Xray");
  }

  static XrayShot* Shot() { return engine::GameObject::FindObjectOfType<XrayShot>(true); }
  static XraySticker* Sticker() { return engine::GameObject::FindObjectOfType<XraySticker>(true); }
  static XrayEnding* Ending() { return engine::GameObject::FindObjectOfType<XrayEnding>(true); }
  static bool Active(const engine::Component* step) { return step && step->IsActiveAndEnabled(); }
};

}  // namespace xray_test
