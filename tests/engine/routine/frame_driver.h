#pragma once
// A tiny stand-in for the world's frame: an update phase (where tests start routines), the routine
// phase, rendering, the end-of-frame phase. Routines write "frame:phase:what" into the trace.
#include "engine/log.h"
#include "engine/routine.h"
#include "harness/log_recorder.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace routine_test {

struct FrameDriver {
  engine::RoutineScheduler scheduler;
  int frame = 1;  // tests begin in the update phase of frame 1
  const char* phase = "update";
  float dt = 1.0f / 30.0f;
  float timeScale = 1.0f;
  std::vector<std::string> trace;

  void Mark(std::string_view what) { trace.push_back(fmt::format("{}:{}:{}", frame, phase, what)); }

  // Ends the current frame and enters the update phase of the next one.
  void EndFrame() {
    phase = "routines";
    scheduler.TickUpdate(dt * timeScale, dt);
    phase = "end";
    scheduler.TickEndOfFrame();
    ++frame;
    phase = "update";
  }
  void EndFrames(int n) {
    for (int i = 0; i < n; ++i) EndFrame();
  }
};

// Counts destructions of the locals it is declared in.
struct Guard {
  explicit Guard(int* destroyed) : destroyed_(destroyed) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { ++*destroyed_; }
  int* destroyed_;
};

}  // namespace routine_test
