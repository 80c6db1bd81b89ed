#pragma once
// A tiny stand-in for the world's frame: an update phase (where tests start routines), the routine
// phase, rendering, the end-of-frame phase. Routines write "frame:phase:what" into the trace.
#include "engine/log.h"
#include "engine/routine.h"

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

// Records log lines and keeps them off the console for the test's lifetime.
class LogRecorder {
 public:
  LogRecorder() {
    engine::log::SetConsoleEnabled(false);
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogRecorder() {
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
  }
  int Count(engine::LogLevel level, std::string_view containing = {}) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level && line.text.find(containing) != std::string::npos;
    return n;
  }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  int sink_;
  std::vector<Line> lines_;
};

}  // namespace routine_test
