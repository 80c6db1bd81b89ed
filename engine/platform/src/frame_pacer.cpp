#include "engine/platform/frame_pacer.h"

#include "engine/log.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int framesPerSecond, float maxStep) : fps_(std::max(1, framesPerSecond)), maxStep_(maxStep) {}

void FramePacer::SetFrameRate(int framesPerSecond) {
  if (framesPerSecond < 1) {
    LogWarning("frame pacer: a frame rate of {} is refused", framesPerSecond);
    return;
  }
  fps_ = framesPerSecond;
}

float FramePacer::BeginFrame(double now) {
  if (!started_) {
    started_ = true;
    lastBegin_ = now;
    nextDue_ = now + Period();
    return float(Period());
  }
  const double measured = now - lastBegin_;
  lastBegin_ = now;
  // Never zero or negative: a clock that did not move still stands for a sliver of time.
  return std::clamp(float(measured), 1e-4f, maxStep_);
}

double FramePacer::WaitBeforeNextFrame(double now) {
  if (!started_) return 0;
  if (now > nextDue_ + Period()) nextDue_ = now;  // far behind: start the schedule again
  const double wait = std::max(0.0, nextDue_ - now);
  nextDue_ += Period();
  return wait;
}

}  // namespace engine
