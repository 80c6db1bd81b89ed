/*
 * Joins the core modules' type registrations into the single call RegisterCoreTypes. The base
 * types come first and the start-up types, with the game manager, the initializer and the test
 * scene, come last.
 */
#include "core/camera/camera_module.h"
#include "core/core_types.h"
#include "core/data/common_data.h"
#include "core/data_initializer.h"
#include "core/effects/effects_module.h"
#include "core/game_manager.h"
#include "core/input/input_module.h"
#include "core/native/native_module.h"
#include "core/origin_transform.h"
#include "core/sound/sound_module.h"
#include "core/util/util_module.h"
#include "core/util/visual_bounds.h"
#include "core_test_scene.h"
#include "engine/reflect.h"

namespace {

// GameManager is registered here rather than with the base: its pause operations live here.
void RegisterCoreStartupTypes() {
  // The methods listed take no arguments. SetLanguage, which needs a language, is not exposed
  // through reflection here.
  engine::Registry::Register<GameManager>("GameManager", [](engine::TypeBuilder<GameManager>& t) {
    t.Field("prevTimeScale", &GameManager::prevTimeScale)
        .Method("LoadPreviousLanguage", &GameManager::LoadPreviousLanguage)
        .Method("Pause", &GameManager::Pause)
        .Method("Resume", &GameManager::Resume);
  });
  engine::Registry::Register<DataInitializer>("DataInitializer");
  engine::Registry::Register<CoreTestScene>("CoreTestScene");
}

}  // namespace

// The calls are written out by name, so a new core module needs its own line here. The sound call
// also installs the sound table loader.
void RegisterCoreTypes() {
  RegisterCoreBaseTypes();
  RegisterCoreDataTypes();
  RegisterCoreSoundTypes();
  RegisterCoreInputTypes();
  RegisterCoreCameraTypes();
  RegisterCoreNativeTypes();
  RegisterCoreUtilTypes();
  RegisterCoreBoundsAndAidTypes();
  RegisterCoreToolkitTypes();
  RegisterCoreEffectsTypes();
  RegisterCoreStartupTypes();
}
