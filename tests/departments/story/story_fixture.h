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
#include "harness/department_world.h"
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

class StoryWorld : public harness::DepartmentWorld {
 protected:
  void SetUp() override {
    StartDepartment("story");
    OpenWorld(11, RegisterAllTypes, /*scratchContentFirst=*/false);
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
};

}  // namespace story_test
