// Every scene directory's types, for the app and for scene-level tests. A directory takes part
// once its library exists; each exposes RegisterScene<Dir>Types().
#include "engine/reflect.h"
#include "scene/flow/demo/framework_demo_step.h"
#include "scene/flow/flow_types.h"
#include "scene/scene_types.h"

#ifdef HP_HAVE_SCENE_BEHAVIOURS
void RegisterSceneBehavioursTypes();
#endif
#ifdef HP_HAVE_SCENE_FLASH
void RegisterSceneFlashTypes();
#endif
#ifdef HP_HAVE_SCENE_GUIDES
void RegisterSceneGuidesTypes();
#endif
#ifdef HP_HAVE_SCENE_UI
void RegisterSceneUiTypes();
#endif

void RegisterSceneTypes() {
  RegisterSceneFlowTypes();
#ifdef HP_HAVE_SCENE_BEHAVIOURS
  RegisterSceneBehavioursTypes();
#endif
#ifdef HP_HAVE_SCENE_FLASH
  RegisterSceneFlashTypes();
#endif
#ifdef HP_HAVE_SCENE_GUIDES
  RegisterSceneGuidesTypes();
#endif
#ifdef HP_HAVE_SCENE_UI
  RegisterSceneUiTypes();
#endif
  engine::Registry::Register<FrameworkDemoStep>("FrameworkDemoStep");
}
