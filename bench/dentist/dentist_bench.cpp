// The dentist against the 33.3 ms frame: how long the scene takes to load (cold, with every cache
// emptied, and warm), what a waiting-room frame and a treatment frame cost headless (update plus
// drawing with the software renderer) beside what SDL itself needs for the same pixels, how many
// heap allocations a steady frame makes (every malloc, SDL's included), and how fast a whole
// department plays headless without drawing.
#include "core/core_types.h"
#include "core/data_initializer.h"
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "dentist/dentist_types.h"
#include "frontend/popup/popup_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/shape_sprite.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "frame_budget.h"
#include "harness/counting_malloc.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "sdl_floor.h"
#include "support/dentist_bot.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterFrontendPopupTypes();  // the scene's exit button
  RegisterDentistTypes();
}

// One world for the program: preferences in a scratch folder, a plug-in that closes every
// interstitial at once, the dentist's types.
struct DentistWorld {
  DentistWorld() {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Prefs::SetDirectory(scratch.Path() / "prefs");
    DataInitializer::initialized = false;
    plugin = engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    plugin->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    harness::HeadlessWorldOptions options;
    options.seed = 7;
    options.registerTypes = RegisterAllTypes;
    options.drawEachFrame = true;  // the frame cost includes drawing
    world = std::make_unique<harness::HeadlessWorld>(options);
    painter = engine::RenderPass::CurrentPainter();
  }

  DentalCare* Care() const { return engine::GameObject::FindObjectOfType<DentalCare>(true); }
  bool InTreatment() const {
    DentalCare* care = Care();
    return care && care->IsActiveAndEnabled();
  }

  // Loads the scene and has the bot pick a patient and wait for the first tool.
  bool EnterTreatment() {
    if (!world->LoadScene("Dentist")) return false;
    dentist_test::DentistBot bot(*world);
    if (!bot.ChooseFirstPatient(DentistLobby::ECharacter::Zuna)) return false;
    return bot.WaitForTool(DentalCare::ETool::Sterilizer);
  }

  harness::ScratchDir scratch{"hp-bench-dentist"};
  std::shared_ptr<engine::native::FakePlugin> plugin;
  std::unique_ptr<harness::HeadlessWorld> world;
  engine::Painter* painter = nullptr;
};

DentistWorld& World() {
  static DentistWorld w;
  return w;
}

// Everything a first load in a fresh process has to make again.
void ClearEveryCache() {
  engine::Resources::ClearCache();
  engine::Font::ClearCache();
  engine::ClearShapeRasterCache();
}

void Load(benchmark::State& state, bool cold) {
  DentistWorld& w = World();
  bench::BudgetClock clock;
  for (auto _ : state) {
    if (cold) ClearEveryCache();
    clock.Start();
    bool loaded = w.world->LoadScene("Dentist");
    clock.Stop();
    if (!loaded) {
      state.SkipWithError("the Dentist scene did not load");
      break;
    }
  }
  clock.Report(state);
}

// From the request to the end of the frame that builds the scene (that frame is drawn).
void BM_DentistColdLoad(benchmark::State& state) { Load(state, true); }
void BM_DentistWarmLoad(benchmark::State& state) { Load(state, false); }
BENCHMARK(BM_DentistColdLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DentistWarmLoad)->Unit(benchmark::kMillisecond);

// Steady frames: each iteration is one game frame, timed, then the same frame drawn the plain
// SDL way ("floor_ms"), so the two are paired under the same machine load. "vs_floor" is the
// aim's ratio; "mallocs_per_frame" counts every heap allocation inside the game frames.
void SteadyFrames(benchmark::State& state) {
  DentistWorld& w = World();
  w.world->RunFrames(5);
  bench::SdlFloor floor;
  // Turned parts are then SDL copies too, so the floor blits them like every other sprite.
  if (w.painter) w.painter->SetBlendInPlace(false);
  floor.Start();
  w.world->RunFrames(1);
  floor.Stop();
  if (w.painter) w.painter->SetBlendInPlace(true);
  double frames = 0, floors = 0;
  long mallocs = 0;
  for (auto _ : state) {
    const long before = harness::Mallocs();
    const auto start = Clock::now();
    w.world->RunFrames(1);
    const double frame = Seconds(start);
    mallocs += harness::Mallocs() - before;
    state.SetIterationTime(frame);
    frames += frame;
    floors += floor.Draw();
  }
  const double n = double(state.iterations());
  if (n == 0) return;
  state.counters["budget_fraction"] = frames / n / bench::kFrameBudgetSeconds;
  state.counters["floor_ms"] = floors / n * 1e3;
  state.counters["vs_floor"] = frames / floors;
  state.counters["mallocs_per_frame"] = double(mallocs) / n;
  state.counters["draws"] = floor.Operations();
}

void BM_DentistWaitingRoomFrame(benchmark::State& state) {
  DentistWorld& w = World();
  if (!w.world->LoadScene("Dentist")) {
    state.SkipWithError("the Dentist scene did not load");
    return;
  }
  w.world->RunSeconds(10);  // past the entrance, the patients idling
  SteadyFrames(state);
}
BENCHMARK(BM_DentistWaitingRoomFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DentistTreatmentFrame(benchmark::State& state) {
  DentistWorld& w = World();
  if (!w.EnterTreatment()) {
    state.SkipWithError("the treatment did not begin");
    return;
  }
  SteadyFrames(state);
}
BENCHMARK(BM_DentistTreatmentFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole department as the play-through test plays it (four visits), headless and without
// drawing: "x_realtime" is game time over wall time.
void BM_DentistPlayThroughWithoutDrawing(benchmark::State& state) {
  DentistWorld& w = World();
  engine::RenderPass::SetPainter(nullptr);
  double game = 0, wall = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double from = engine::Time::UnscaledTime();
    if (!w.world->LoadScene("Dentist")) {
      state.SkipWithError("the Dentist scene did not load");
      break;
    }
    dentist_test::DentistBot bot(*w.world);
    bool played = bot.ChooseFirstPatient(DentistLobby::ECharacter::Zuna);
    for (int visit = 0; played && visit < 4; ++visit) {
      played = w.world->RunUntil([&] { return w.InTreatment(); }, 30, "the treatment") && bot.PlayVisit();
    }
    if (!played) {
      state.SkipWithError("the bot could not play the department");
      break;
    }
    game += engine::Time::UnscaledTime() - from;
    wall += Seconds(start);
  }
  engine::RenderPass::SetPainter(w.painter);
  if (wall > 0) {
    state.counters["game_s"] = game / double(state.iterations());
    state.counters["x_realtime"] = game / wall;
  }
}
BENCHMARK(BM_DentistPlayThroughWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
