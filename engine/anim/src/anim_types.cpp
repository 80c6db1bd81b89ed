/*
 * Makes the animation types known to the engine: enums and plain structs under their names, the
 * components, and a loader that turns a resource path into a FrameClipAsset. The enum values and
 * field names given here are the words scene data uses, so changing one changes what a scene file
 * has to say.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/resources.h"

namespace engine {

void RegisterAnimTypes() {
  Registry::RegisterEnum<ClipLoopMode>("ClipLoopMode", {{"Once", ClipLoopMode::Once}, {"Loop", ClipLoopMode::Loop}});
  Registry::RegisterEnum<ClipPlayMode>("ClipPlayMode",
                                       {{"Forward", ClipPlayMode::Forward}, {"Backward", ClipPlayMode::Backward}});
  Registry::RegisterEnum<ParticleSpace>("ParticleSpace", {{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
  // This struct has no Reflect of its own, so its fields are listed in a function passed along.
  // The plus turns the captureless lambda into a plain function pointer.
  Registry::Register<ClipPlaybackRuntime>("ClipPlaybackRuntime", +[](TypeBuilder<ClipPlaybackRuntime>& t) {
    t.Field("playing", &ClipPlaybackRuntime::playing).Field("frameTime", &ClipPlaybackRuntime::frameTime);
  });
  Registry::Register<FloatRange>("FloatRange", +[](TypeBuilder<FloatRange>& t) {
    t.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
  });
  Registry::Register<AnimatorParameter>("AnimatorParameter", +[](TypeBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name).Field("value", &AnimatorParameter::value);
  });
  Registry::Register<AnimatorState>("AnimatorState", +[](TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name)
        .Field("sequence", &AnimatorState::sequence)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed);
  });
  Registry::Register<AnimatorTransition>("AnimatorTransition", +[](TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("parameter", &AnimatorTransition::parameter)
        .Field("value", &AnimatorTransition::value);
  });
  // The components pass no function here, because their fields are described by a static Reflect
  // in the class itself.
  Registry::Register<Animator>("Animator");
  Registry::Register<FrameClip>("FrameClip");
  Registry::Register<FrameClipController>("FrameClipController");
  Registry::Register<ParticleEmitter>("ParticleEmitter");
  Registry::Register<SkeletonAnimation>("SkeletonAnimation");

  // A path is given without its ending: "mobs/cat" is looked up with ".clip.json" added, and the
  // same full name goes to Parse to label its log lines. A failure at any step gives null.
  Resources::RegisterLoader<FrameClipAsset>([](const std::string& path) -> std::shared_ptr<const FrameClipAsset> {
    auto file = Resources::FindFile(path, {".clip.json"});
    if (!file) return nullptr;  // Resources reports the missing path
    auto text = Resources::ReadText(*file);
    if (!text) return nullptr;
    return FrameClipAsset::Parse(*text, path + ".clip.json");
  });
}

}  // namespace engine
