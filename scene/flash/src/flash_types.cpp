/*
 * Enters this module's components, two plain data structs and one enum into the engine's type
 * registry under the string names that scene data uses. The animation and still-image helpers come
 * first, then the flash object with its spawner, the clip components, the render types and the
 * pop-up target.
 */
#include "scene/flash/flash_types.h"

#include "engine/reflect.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/render_object.h"
#include "scene/flash/show_hide_target.h"
#include "scene/flash/still_image.h"
#include "scene/flash/still_image_controller.h"
#include "scene/flash/swf_clip_effects.h"
#include "scene/flash/swf_clip_events.h"
#include "scene/flash/swf_simple_animation.h"
#include "scene/flash/swf_simple_animator.h"

// The strings are literals, independent of the C++ names: renaming a class leaves its registered
// name as it was, while changing a string breaks the match with data written under the old one.
void RegisterSceneFlashTypes() {
  using engine::Registry;
  Registry::Register<SwfSimpleAnimation>("SwfSimpleAnimation");
  Registry::Register<SwfSimpleAnimator>("SwfSimpleAnimator");
  Registry::Register<StillImage>("StillImage");
  Registry::Register<StillImageController>("StillImageController");
  Registry::Register<FlashObject>("FlashObject");
  Registry::Register<FlashObjectGenerator>("FlashObjectGenerator");
  Registry::Register<SwfClipEndEvent>("SwfClipEndEvent");
  Registry::Register<SwfClipEvent>("SwfClipEvent");
  Registry::Register<SwfClipEventByFrameList>("SwfClipEventByFrameList");
  // A value held in SwfClipFrameTransform's datas, not a component, so its name carries the outer
  // type and a dot.
  Registry::Register<SwfClipFrameTransform::FrameData>("SwfClipFrameTransform.FrameData");
  Registry::Register<SwfClipFrameTransform>("SwfClipFrameTransform");
  Registry::Register<SwfClipTint>("SwfClipTint");
  Registry::Register<SwfYoyo>("SwfYoyo");
  Registry::Register<MotionBlurSwfClip>("MotionBlurSwfClip");
  Registry::Register<SmokeSceneEffect>("SmokeSceneEffect");
  // A value added to ERenderType needs its own row here to have a name.
  Registry::RegisterEnum<ERenderType>("ERenderType", {{"None", ERenderType::None},
                                                      {"SpriteRenderer", ERenderType::SpriteRenderer},
                                                      {"SwfClip", ERenderType::SwfClip},
                                                      {"Skeleton", ERenderType::Skeleton}});
  Registry::Register<RenderAsset>("RenderAsset");
  Registry::Register<RenderObject>("RenderObject");
  Registry::Register<ShowHideTarget>("ShowHideTarget");
}
