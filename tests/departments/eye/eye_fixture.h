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
#include "harness/department_world.h"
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

class EyeWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("hp-eye-test");
    // The stand-in comes first, so it wins over a real skin clinic in content/.
    WriteStandIn("Skin", "SkinClinicStandIn");
    OpenWorld(Seed(), RegisterAllTypes);
    EyeLobby::SelectCharacter = EyeLobby::ECharacter::Wexo;
  }

  virtual uint32_t Seed() const { return 11; }

  bool LoadEye() {
    world_->Log().Clear();
    return world_->LoadScene("Eye");
  }

  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  template <class T>
  static bool Active() {
    T* step = Find<T>();
    return step && step->IsActiveAndEnabled();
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
