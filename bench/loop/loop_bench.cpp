// The whole game as the loop test plays it, from the hospital story through every department and
// back, headless with every frame drawn by the software painter, on one core (the game loop is
// single-threaded; the program is pinned to the core it starts on).
//
// "x_realtime" is game time over wall time for the whole play-through (the aim is 100 or more
// with drawing), "budget_fraction" the mean wall time of a frame as a share of the 33.3 ms frame,
// "peak_rss_mib" the program's peak resident memory at the end of the run. The same play-through
// without drawing shows what the game's own update and the bots cost.
#include <sched.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_types.h"
#include "core/data_initializer.h"
#include "engine/log.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frame_budget.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "support/loop_bot.h"

namespace {

void PinToOneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpu = sched_getcpu();
  CPU_SET(cpu < 0 ? 0 : cpu, &set);
  sched_setaffinity(0, sizeof(set), &set);
}

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeLoop(benchmark::State& state, bool drawn) {
  PinToOneCore();
  engine::log::SetConsoleLevel(engine::LogLevel::Error);
  harness::ScratchDir scratch{"hp-bench-loop"};
  engine::Prefs::SetDirectory(scratch.Path() / "prefs");
  engine::Prefs::Shared().SetInt("language_prefs", 1);
  DataInitializer::initialized = false;
  auto plugin =
      engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
  plugin->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");

  // As in the loop test: a department without a bot in this build is an empty stand-in, skipped.
  harness::HeadlessWorldOptions options;
  options.contentRoots = {scratch.Path() / "content"};
  for (const auto& root : engine::Resources::ContentRoots()) options.contentRoots.push_back(root);
  std::filesystem::create_directories(scratch.Path() / "content" / "scenes");
  std::string missing;
  for (std::string_view scene : loop_test::kLoop) {
    if (loop_test::HasBot(scene)) continue;
    std::ofstream(scratch.Path() / "content" / "scenes" / (std::string(scene) + ".json"))
        << R"({"objects": [{"name": ")" << scene << R"(StandIn"}]})";
    missing += (missing.empty() ? "" : ",") + std::string(scene);
  }
  options.seed = 5;
  options.registerTypes = app::RegisterAppTypes;
  options.drawEachFrame = drawn;
  auto world = std::make_unique<harness::HeadlessWorld>(options);

  double game = 0, wall = 0, frames = 0;
  for (auto _ : state) {
    loop_test::ResetChoices();
    const auto start = std::chrono::steady_clock::now();
    const double from = engine::Time::UnscaledTime();
    bool played = world->LoadScene("Hospital");
    for (std::string_view scene : loop_test::kLoop) {
      if (!played) break;
      played = loop_test::HasBot(scene) ? loop_test::PlayScene(*world, scene)
                                        : world->LoadScene(std::string(loop_test::NextScene(scene)));
    }
    if (!played) {
      state.SkipWithError("the bots could not play the whole loop");
      break;
    }
    const double seconds = engine::Time::UnscaledTime() - from;
    game += seconds;
    frames += seconds / engine::Time::FixedStep();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (wall > 0) {
    state.counters["game_s"] = game / double(state.iterations());
    state.counters["wall_s"] = wall / double(state.iterations());
    state.counters["x_realtime"] = game / wall;
    state.counters["budget_fraction"] = wall / frames / bench::kFrameBudgetSeconds;
    state.counters["peak_rss_mib"] = PeakRssMiB();
  }
  if (!missing.empty()) state.SetLabel("without " + missing);
  world.reset();
  DataInitializer::initialized = false;
}
// Without drawing first, so its peak memory is its own; the drawn run's peak then covers both.
BENCHMARK_CAPTURE(BM_WholeLoop, WithoutDrawing, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeLoop, Drawn, true)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
