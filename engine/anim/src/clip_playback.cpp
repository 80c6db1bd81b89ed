#include "engine/anim/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameClipPlayback::StartFrame() const {
  if (!clip_) return 0;
  return playMode == ClipPlayMode::Forward ? 0 : clip_->LastFrame();
}

void FrameClipPlayback::Play(bool rewind) {
  ++epoch_;
  const bool fresh = !playing_ || rewind;
  playing_ = true;
  if (fresh) {
    elapsed_ = 0;
    OnPlayCommand();
  }
  if (rewind && clip_) clip_->SetCurrentFrame(StartFrame());
}

void FrameClipPlayback::Stop(bool rewind) {
  ++epoch_;
  playing_ = false;
  elapsed_ = 0;
  if (rewind && clip_) clip_->SetCurrentFrame(StartFrame());
}

void FrameClipPlayback::PlayFrom(int frame) {
  ++epoch_;
  playing_ = true;
  elapsed_ = 0;
  OnPlayCommand();
  if (clip_) clip_->SetCurrentFrame(frame);
}

void FrameClipPlayback::StopAt(int frame) {
  ++epoch_;
  playing_ = false;
  elapsed_ = 0;
  if (clip_) clip_->SetCurrentFrame(frame);
}

void FrameClipPlayback::PlaySequence(std::string_view name, bool loop) {
  ++epoch_;
  loopMode = loop ? ClipLoopMode::Loop : ClipLoopMode::Once;
  playMode = ClipPlayMode::Forward;
  playing_ = true;
  elapsed_ = 0;
  OnPlayCommand();
  if (clip_) clip_->SetSequence(name);
}

void FrameClipPlayback::Advance(float seconds) {
  if (!playing_ || !clip_ || !(rateScale > 0) || !(seconds > 0) || !std::isfinite(seconds * rateScale)) return;
  if (clip_->FrameCount() <= 0) return;  // nothing to play yet; time does not pile up meanwhile
  elapsed_ += seconds * rateScale;
  for (int steps = 0; playing_; ++steps) {
    float rate = clip_->FrameRate();
    if (clip_->FrameCount() <= 0 || !(rate > 0)) return;
    float frame_time = 1.0f / rate;
    // A little slack so that two half frames of game time make one whole frame.
    if (elapsed_ < frame_time * (1 - 1e-4f)) return;
    if (steps == kMaxStepsPerAdvance) {
      elapsed_ = 0;
      return;
    }
    elapsed_ = std::max(0.0f, elapsed_ - frame_time);
    if (!Step()) return;
  }
}

bool FrameClipPlayback::Step() {
  const unsigned epoch = epoch_;
  auto undisturbed = [&] { return epoch == epoch_ && playing_; };
  const bool forward = playMode == ClipPlayMode::Forward;
  const int next = clip_->CurrentFrame() + (forward ? 1 : -1);
  if (next >= 0 && next <= clip_->LastFrame()) {
    clip_->SetCurrentFrame(next);
    return undisturbed();
  }
  if (loopMode == ClipLoopMode::Loop) {
    clip_->SetCurrentFrame(forward ? 0 : clip_->LastFrame());
    if (!undisturbed()) return false;
    OnRewound();
    return undisturbed();
  }
  playing_ = false;
  elapsed_ = 0;
  OnStopped();
  return false;
}

}  // namespace engine
