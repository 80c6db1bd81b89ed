/*
 * Moves a clip's current frame on in time and carries out the play and stop commands. Advance
 * gathers scaled seconds and calls Step once per whole frame. Setting a frame and the On... hooks
 * can run code that calls back into the playback, so commands put the state in order before they
 * touch the clip, and a change of epoch_ tells a running Step that one came in between.
 */
#include "engine/anim/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameClipPlayback::StartFrame(const FrameClipState& clip) const {
  return playMode == ClipPlayMode::Forward ? 0 : clip.LastFrame();
}

void FrameClipPlayback::Play(bool rewind) {
  ++epoch_;
  // Play(false) on a running clip keeps its part-elapsed frame time and does not count as a new
  // play command.
  const bool fresh = !runtime_.playing || rewind;
  runtime_.playing = true;
  if (fresh) {
    runtime_.frameTime = 0;
    OnPlayCommand();
  }
  if (FrameClipState* clip = Target(); clip && rewind) clip->SetCurrentFrame(StartFrame(*clip));
}

void FrameClipPlayback::Stop(bool rewind) {
  ++epoch_;
  runtime_ = {};
  if (FrameClipState* clip = Target(); clip && rewind) clip->SetCurrentFrame(StartFrame(*clip));
}

void FrameClipPlayback::PlayFrom(int frame) {
  ++epoch_;
  runtime_ = {true, 0};
  OnPlayCommand();
  if (FrameClipState* clip = Target()) clip->SetCurrentFrame(frame);
}

void FrameClipPlayback::StopAt(int frame) {
  ++epoch_;
  runtime_ = {};
  if (FrameClipState* clip = Target()) clip->SetCurrentFrame(frame);
}

void FrameClipPlayback::PlaySequence(std::string_view name, bool loop) {
  ++epoch_;
  loopMode = loop ? ClipLoopMode::Loop : ClipLoopMode::Once;
  playMode = ClipPlayMode::Forward;
  runtime_ = {true, 0};
  OnPlayCommand();
  if (FrameClipState* clip = Target()) clip->SetSequence(name);
}

void FrameClipPlayback::Advance(float seconds) {
  if (!runtime_.playing || !(rateScale > 0) || !(seconds > 0) || !std::isfinite(seconds * rateScale)) return;
  FrameClipState* clip = Target();
  if (!clip || clip->FrameCount() <= 0) return;  // nothing to play yet; time does not pile up meanwhile
  runtime_.frameTime += seconds * rateScale;
  // At 10 frames per second, 0.25 seconds take two steps and leave 0.05 for the next call.
  for (int steps = 0; runtime_.playing; ++steps) {
    clip = Target();  // a hook may have taken the clip away
    if (!clip || clip->FrameCount() <= 0) return;
    const float rate = clip->FrameRate();
    if (!(rate > 0)) return;
    const float frame_time = 1.0f / rate;
    // A little slack so that two half frames of game time make one whole frame.
    if (runtime_.frameTime < frame_time * (1 - 1e-4f)) return;
    // Drops the remaining time, so a long stall is not carried over into later updates.
    if (steps == kMaxStepsPerAdvance) {
      runtime_.frameTime = 0;
      return;
    }
    // The slack above can let a step through slightly early, which would leave a negative
    // remainder.
    runtime_.frameTime = std::max(0.0f, runtime_.frameTime - frame_time);
    if (!Step(*clip)) return;
  }
}

bool FrameClipPlayback::Step(FrameClipState& clip) {
  const unsigned epoch = epoch_;
  auto undisturbed = [&] { return epoch == epoch_ && runtime_.playing; };
  const bool forward = playMode == ClipPlayMode::Forward;
  const int next = clip.CurrentFrame() + (forward ? 1 : -1);
  if (next >= 0 && next <= clip.LastFrame()) {
    clip.SetCurrentFrame(next);
    return undisturbed();
  }
  if (loopMode == ClipLoopMode::Loop) {
    clip.SetCurrentFrame(forward ? 0 : clip.LastFrame());
    if (!undisturbed()) return false;
    OnRewound();
    return undisturbed();
  }
  // Cleared before the hook, so that a handler which starts playback again keeps its new state.
  runtime_ = {};
  OnStopped();
  return false;
}

}  // namespace engine
