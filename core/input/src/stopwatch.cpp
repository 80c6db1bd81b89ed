#include "core/input/stopwatch.h"

#include "engine/time.h"

#include <cmath>

void Stopwatch::Restart() {
  start_ = engine::Time::UnscaledTime();
  running_ = true;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
  if (!running_) return 0;
  // Rounded, so 30 frames of 1/30 s read 1000 ms rather than 999 from float error.
  return std::llround((double(engine::Time::UnscaledTime()) - start_) * 1000.0);
}
