// Every scene directory's types, and the framework demo's and gallery's own pieces.
#include "engine/reflect.h"
#include "scene/behaviours/behaviours_types.h"
#include "scene/flash/flash_types.h"
#include "scene/flow/demo/framework_demo_step.h"
#include "scene/flow/demo/framework_gallery_controls.h"
#include "scene/flow/flow_types.h"
#include "scene/guides/guides_types.h"
#include "scene/scene_types.h"
#include "scene/ui/ui_types.h"

// FrameworkDemoStep derives from GameBase, which the flow call has registered by the time the
// step's own line runs.
void RegisterSceneTypes() {
  RegisterSceneFlowTypes();
  RegisterSceneBehavioursTypes();
  RegisterSceneFlashTypes();
  RegisterSceneGuidesTypes();
  RegisterSceneUiTypes();
  // The quoted string is the registered name, separate from the C++ identifier: renaming the class
  // leaves it unchanged.
  engine::Registry::Register<FrameworkDemoStep>("FrameworkDemoStep");
  engine::Registry::Register<FrameworkGalleryControls>("FrameworkGalleryControls");
}
