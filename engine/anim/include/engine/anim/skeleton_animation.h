#pragma once
// SkeletonAnimation: a stand-in for a skeletal character. It has what the game asks of one, a
// colour and a named animation on track 0, and draws a frame clip whose sequences are the
// animations, through the MeshRenderer on its object (added when missing).
//
// Scene-data fields: "clip" (the clip asset), "animation" and "loop" (what it plays from its
// first start), "color". Write `color` directly or through SetColor; it shows from the next late
// update. Time and play commands work as for a clip controller. A clone copies those fields and
// starts its animation afresh.
#include "engine/anim/clip_mesh.h"
#include "engine/anim/clip_playback.h"
#include "engine/anim/clip_state.h"
#include "engine/component.h"
#include "engine/reflect.h"

#include <memory>
#include <string>

namespace engine {

class MeshRenderer;

class SkeletonAnimation : public Component {
 public:
  std::shared_ptr<const FrameClipAsset> clip;
  std::string animation;
  bool loop = true;
  Color color;

  // Plays the clip's sequence `name` from its start. Only track 0 exists; another track logs a
  // warning and changes nothing. An unknown name plays the whole clip, with a warning.
  void SetAnimation(int track, const std::string& name, bool loop);
  const std::string& CurrentAnimation() const { return state_.Sequence(); }
  bool IsPlaying() const { return playback_.IsPlaying(); }

  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }

  MeshRenderer* Renderer();

  static void Reflect(TypeBuilder<SkeletonAnimation>& t);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void SyncAsset();

  // Remembers where a play command lands, as the clip controller does.
  struct Playback : FrameClipPlayback {
    using FrameClipPlayback::FrameClipPlayback;
    void OnPlayCommand() override;
    int commandFrame = -1;
  };

  FrameClipState state_;
  Playback playback_{&state_};
  ClipMesh mesh_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace engine
