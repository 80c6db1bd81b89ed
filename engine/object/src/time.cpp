/*
 * Keeps one process-wide clock with scaled and unscaled time. Advance moves it by a frame and the
 * getters report what that call stored, so deltas hold still between frames and a new scale shows
 * in them only from the next Advance.
 */
#include "engine/time.h"

#include "engine/log.h"

#include <cmath>

namespace engine {

namespace {
struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  // Double, because small frame deltas added to a large float total would round away.
  double gameTime = 0;
  double unscaledTime = 0;
  int frames = 0;
  int targetFrameRate = 30;
};
Clock& C() {
  static Clock clock;
  return clock;
}
}  // namespace

float Time::DeltaTime() { return C().delta; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
float Time::TimeScale() { return C().scale; }
void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too. Zero
  // passes and freezes game time.
  if (!(scale >= 0) || !std::isfinite(scale)) {
    LogError("Time scale {} refused; it stays {}", scale, C().scale);
    return;
  }
  C().scale = scale;
}
float Time::GameTime() { return float(C().gameTime); }
float Time::UnscaledTime() { return float(C().unscaledTime); }
double Time::GameTimePrecise() { return C().gameTime; }
int Time::FrameCount() { return C().frames; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
  if (fps < 1) {
    LogError("Target frame rate {} refused; it stays {}", fps, C().targetFrameRate);
    return;
  }
  C().targetFrameRate = fps;
}
float Time::FixedStep() { return 1.0f / float(C().targetFrameRate); }

void Time::Advance(float unscaledDelta) {
  Clock& c = C();
  ++c.frames;
  c.unscaledDelta = unscaledDelta;
  c.delta = unscaledDelta * c.scale;
  c.unscaledTime += unscaledDelta;
  c.gameTime += c.delta;
}

// Also puts the scale back to 1 and the frame rate to 30.
void Time::Reset() { C() = Clock{}; }

}  // namespace engine
