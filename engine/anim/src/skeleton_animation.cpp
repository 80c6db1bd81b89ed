/*
 * Plays a skeleton clip by joining a clip state, a playback and a mesh. Game code can write clip
 * and color as plain fields, so they are copied into the state before use: the clip through
 * SyncAsset, the colour right before each mesh update.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "draw_frame.h"

namespace engine {

MeshRenderer* SkeletonAnimation::Renderer() {
  if (MeshRenderer* r = renderer_.Get()) return r;
  MeshRenderer* r = GetComponent<MeshRenderer>();
  if (!r) r = gameObject()->AddComponent<MeshRenderer>();
  renderer_ = Ref<MeshRenderer>(r);
  return r;
}

void SkeletonAnimation::SyncAsset() {
  // The comparison keeps SetAsset, which works out the frame anew, for real changes of clip.
  if (state_.Asset() != clip) state_.SetAsset(clip);
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool looping) {
  if (track != 0) {
    LogWarning("{}: SetAnimation on track {}: only track 0 exists", Name(), track);
    return;
  }
  // The clip field may have been written just before this call, so the sequence must start on the
  // synced asset.
  SyncAsset();
  playback_.PlaySequence(name, looping);
}

void SkeletonAnimation::OnEnable() {
  SyncAsset();
  state_.tint = color;
  if (MeshRenderer* r = Renderer()) mesh_.Update(*r, state_, /*force=*/true);
}

void SkeletonAnimation::OnStart() {
  // The animation field is only a default: a command already counted is not overridden.
  if (playback_.CommandCount() == 0 && !animation.empty()) SetAnimation(0, animation, loop);
}

void SkeletonAnimation::Playback::OnPlayCommand() { commandFrame = anim_detail::FirstDrawingFrame(); }

void SkeletonAnimation::OnUpdate() {
  SyncAsset();
  // Skips the frame that first draws a new animation, so its first frame gets a whole showing.
  if (playback_.commandFrame != Time::FrameCount()) playback_.Advance(Time::DeltaTime());
}

void SkeletonAnimation::OnLateUpdate() {
  SyncAsset();
  state_.tint = color;
  if (MeshRenderer* r = Renderer()) mesh_.Update(*r, state_);
}

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
  t.Field("clip", &SkeletonAnimation::clip)
      .Field("animation", &SkeletonAnimation::animation)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("color", &SkeletonAnimation::color);
}

}  // namespace engine
