#include "app/app_types.h"

#include "app/demo_draggable.h"
#include "app/demo_shelf.h"
#include "core/core_types.h"
#include "dentist/dentist_types.h"
#include "emergency/emergency_types.h"
#include "engine/platform/modules.h"
#include "scene/scene_types.h"

namespace app {

void RegisterAppTypes() {
  engine::RegisterEngineTypes();
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterDentistTypes();
  RegisterEmergencyTypes();
  engine::Registry::Register<DemoDraggable>("DemoDraggable");
  engine::Registry::Register<DemoShelf>("DemoShelf");
}

}  // namespace app
