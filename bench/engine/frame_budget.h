#pragma once
// The frame budget at 30 frames per second, and the counter that reports a cost against it.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

inline constexpr double kFrameBudgetSeconds = 1.0 / 30;

// Wall time of the timed part of each iteration, added up.
class BudgetClock {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  // "budget_fraction": the mean cost of one iteration as a share of the 33.3 ms frame.
  void Report(benchmark::State& state) const {
    if (state.iterations() == 0) return;
    state.counters["budget_fraction"] = total_ / double(state.iterations()) / kFrameBudgetSeconds;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  double total_ = 0;
};

}  // namespace bench
