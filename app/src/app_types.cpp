#include "app/app_types.h"

#include "app/demo_draggable.h"
#include "app/demo_shelf.h"
#include "engine/platform/modules.h"

namespace app {

void RegisterAppTypes() {
  engine::RegisterEngineTypes();
  engine::Registry::Register<DemoDraggable>("DemoDraggable");
  engine::Registry::Register<DemoShelf>("DemoShelf");
}

}  // namespace app
