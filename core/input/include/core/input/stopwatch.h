#pragma once
// Stopwatch: real time in milliseconds since the last Restart. It reads the engine's unscaled
// clock, which runs through pauses and, in headless runs, advances by exact frames, so timings
// are the same in every test run.
#include <cstdint>

class Stopwatch {
 public:
  bool IsRunning() const { return running_; }
  void Restart();
  // Whole milliseconds (rounded); 0 before the first Restart.
  int64_t ElapsedMilliseconds() const;

 private:
  double start_ = 0;
  bool running_ = false;
};
