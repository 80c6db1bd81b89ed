#pragma once
// Plays a FrameClipState over time: the controller's logic without the object model.
//
// Time: Advance(seconds) moves on by seconds x rateScale (a rate scale of 0 or below holds the
// clip); each frame shows for 1 / frame rate. A long step plays every frame it covers, each
// with its events, up to a cap that keeps a runaway rate from stalling the game.
//
// Ends: playback steps past its last frame (the first one when going backward) after that frame
// has had its full time. Then, in Loop mode, it wraps to the other end, the clip's frame-changed
// hook runs and then OnRewound(); in Once mode it stops on the end frame and OnStopped() runs.
//
// Explicit calls raise no stop or rewind event: only playback reaching its end does. Stop() and
// StopAt() are how scene code pauses and hides a clip, and listeners of the end (an end
// callback, a forward-and-back player, a cut scene) must not take those for the clip's end.
// The frame-changed event still runs for every frame those calls change.
//
// "Rewind" means the start in the play direction: frame 0 going forward, the last frame going
// backward. Hooks may call any operation, including on this playback; stepping stops for the
// current Advance when a hook starts, stops or moves the clip through it.
#include "engine/anim/clip_state.h"

#include <string_view>

namespace engine {

enum class ClipLoopMode { Once = 0, Loop = 1 };
enum class ClipPlayMode { Forward = 0, Backward = 1 };

// What playback is doing right now. Not scene data, but a clone copies it.
struct ClipPlaybackRuntime {
  bool playing = false;
  float frameTime = 0;  // time spent on the current frame
};

class FrameClipPlayback {
 public:
  explicit FrameClipPlayback(FrameClipState* clip = nullptr) : clip_(clip) {}
  virtual ~FrameClipPlayback() = default;
  void SetClip(FrameClipState* clip) { clip_ = clip; }

  ClipLoopMode loopMode = ClipLoopMode::Once;
  ClipPlayMode playMode = ClipPlayMode::Forward;
  float rateScale = 1;

  // Plays on from the current frame, or from the start with `rewind`. Playing already and not
  // rewinding changes nothing (the current frame keeps its time).
  void Play(bool rewind);
  // Holds the current frame, or goes back to the start with `rewind`.
  void Stop(bool rewind);
  void PlayFrom(int frame);
  void StopAt(int frame);
  // Shows the named sequence from its start, once or looping, going forward.
  void PlaySequence(std::string_view name, bool loop);

  bool IsPlaying() const { return runtime_.playing; }
  bool IsStopped() const { return !runtime_.playing; }
  // Explicit operations so far (the calls above); hooks tell a fresh playback by it.
  unsigned CommandCount() const { return epoch_; }

  void Advance(float seconds);

  static constexpr int kMaxStepsPerAdvance = 1000;

 protected:
  // The clip played; a subclass may find it late (or lose it) instead of being given one.
  virtual FrameClipState* Target() { return clip_; }
  virtual void OnStopped() {}
  virtual void OnRewound() {}
  // A command started the clock afresh: Play from stopped or with rewind, PlayFrom, PlaySequence.
  virtual void OnPlayCommand() {}

  ClipPlaybackRuntime runtime_;

 private:
  int StartFrame(const FrameClipState& clip) const;
  // One frame on in the play direction; false when playback ended or a hook intervened.
  bool Step(FrameClipState& clip);

  FrameClipState* clip_ = nullptr;
  unsigned epoch_ = 0;  // bumped by every explicit operation, so Advance sees hooks act
};

}  // namespace engine
