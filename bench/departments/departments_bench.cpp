// The department scenes against the 33.3 ms frame: how long each takes to load, and what one of
// its frames costs headless (update plus drawing with the software renderer) once its first step
// is under way: the fade-in done, the narration and the attention pulses running.
//
// A department joins by adding its scene name to kScenes. The pharmacy's frame is also measured
// while its shelf scrolls, the ambulance's during its drive.
#include "ambulance/ambulance_drive.h"
#include "app/app_types.h"
#include "core/data_initializer.h"
#include "engine/log.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "frame_budget.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/flash/swf_clip_effects.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr std::array kScenes = {"Hospital", "Dentist", "Eye", "Skin", "Pharm", "Xray", "Cold", "Ambulance",
                                "Emergency"};

// Game seconds a scene runs after its load before its frames count as typical.
constexpr float kSettleSeconds = 4;

// One world for the program: preferences in a scratch folder, a plug-in that closes every
// interstitial at once, every type the game registers.
struct BenchWorld {
  BenchWorld() {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Prefs::SetDirectory(scratch.Path() / "prefs");
    DataInitializer::initialized = false;
    plugin =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    harness::HeadlessWorldOptions options;
    options.seed = 7;
    options.registerTypes = app::RegisterAppTypes;
    options.drawEachFrame = true;  // the frame cost includes drawing
    world = std::make_unique<harness::HeadlessWorld>(options);
  }

  harness::ScratchDir scratch{"hp-bench-departments"};
  std::shared_ptr<engine::native::FakePlugin> plugin;
  std::unique_ptr<harness::HeadlessWorld> world;
};

BenchWorld& World() {
  static BenchWorld w;
  return w;
}

// Timed with the resource caches warm (one untimed load first), as on every visit after the first,
// so a scene's figure does not depend on which scenes the program loaded before it.
void BM_Load(benchmark::State& state, std::string scene) {
  BenchWorld& w = World();
  if (!w.world->LoadScene(scene)) {
    state.SkipWithError(("the scene " + scene + " did not load").c_str());
    return;
  }
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    const bool loaded = w.world->LoadScene(scene);
    clock.Stop();
    if (!loaded) {
      state.SkipWithError(("the scene " + scene + " did not load").c_str());
      break;
    }
  }
  clock.Report(state);
}

void BM_Frame(benchmark::State& state, std::string scene) {
  BenchWorld& w = World();
  if (!w.world->LoadScene(scene)) {
    state.SkipWithError(("the scene " + scene + " did not load").c_str());
    return;
  }
  w.world->RunSeconds(kSettleSeconds);
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    w.world->RunFrames(1);
    clock.Stop();
  }
  clock.Report(state);
}

// The pharmacy's typical frame is its shelf being scrolled: a finger on the shelf's strip under
// the medicines drags it to and fro, one move a frame.
void BM_ShelfScrollFrame(benchmark::State& state) {
  BenchWorld& w = World();
  if (!w.world->LoadScene("Pharm")) {
    state.SkipWithError("the scene Pharm did not load");
    return;
  }
  w.world->RunSeconds(kSettleSeconds);
  const engine::Vec2 start{3, -4.1f};
  w.world->Press(start);
  int frame = 0;
  bench::BudgetClock clock;
  for (auto _ : state) {
    const float x = start.x - 3 * std::sin(0.1f * float(frame++));
    clock.Start();
    w.world->MoveTo({x, start.y});
    clock.Stop();
  }
  w.world->Release();
  clock.Report(state);
}
BENCHMARK(BM_ShelfScrollFrame)->Name("BM_ShelfScrollFrame/Pharm")->Unit(benchmark::kMillisecond);

// The ambulance's typical frame is its drive: cars spawned on both lanes, the road scrolling, and
// the ghost trail behind the ambulance as during a boost.
void BM_DriveFrame(benchmark::State& state) {
  BenchWorld& w = World();
  auto driving = [] {
    auto* drive = engine::GameObject::FindObjectOfType<AmbulanceDrive>(true);
    return drive && drive->IsActiveAndEnabled() ? drive : nullptr;
  };
  if (!w.world->LoadScene("Ambulance") || !w.world->RunUntil([&] { return driving() != nullptr; }, 40, "the drive")) {
    state.SkipWithError("the ambulance's drive did not start");
    return;
  }
  w.world->RunSeconds(2);  // the first cars are on the road
  AmbulanceDrive* drive = driving();
  if (drive && drive->motionClip) drive->motionClip->isOn = true;
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    w.world->RunFrames(1);
    clock.Stop();
  }
  clock.Report(state);
}
BENCHMARK(BM_DriveFrame)->Name("BM_DriveFrame/Ambulance")->Unit(benchmark::kMillisecond);

const bool registered = [] {
  for (const char* scene : kScenes) {
    benchmark::RegisterBenchmark((std::string("BM_Load/") + scene).c_str(), BM_Load, std::string(scene))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_Frame/") + scene).c_str(), BM_Frame, std::string(scene))
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
