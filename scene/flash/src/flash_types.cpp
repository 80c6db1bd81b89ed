/*
 * Enters the six flash component types in the engine's type registry under string names.
 */
#include "scene/flash/flash_types.h"

#include "engine/reflect.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/still_image.h"
#include "scene/flash/still_image_controller.h"
#include "scene/flash/swf_simple_animation.h"
#include "scene/flash/swf_simple_animator.h"

void RegisterSceneFlashTypes() {
  using engine::Registry;
  // Each string equals its class name. Scene data finds a type by this string, so renaming one
  // means changing the data too.
  Registry::Register<SwfSimpleAnimation>("SwfSimpleAnimation");
  Registry::Register<SwfSimpleAnimator>("SwfSimpleAnimator");
  Registry::Register<StillImage>("StillImage");
  Registry::Register<StillImageController>("StillImageController");
  Registry::Register<FlashObject>("FlashObject");
  Registry::Register<FlashObjectGenerator>("FlashObjectGenerator");
}
