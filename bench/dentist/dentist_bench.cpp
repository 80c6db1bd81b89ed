// The dentist against the 33.3 ms frame: how long the scene takes to load, and what one frame of
// a treatment costs headless (update plus drawing with the software renderer).
#include "core/core_types.h"
#include "core/data_initializer.h"
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "dentist/dentist_types.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "frame_budget.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"
#include "support/dentist_bot.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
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
  }

  DentalCare* Care() const { return engine::GameObject::FindObjectOfType<DentalCare>(true); }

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
};

DentistWorld& World() {
  static DentistWorld w;
  return w;
}

void BM_DentistLoad(benchmark::State& state) {
  DentistWorld& w = World();
  bench::BudgetClock clock;
  for (auto _ : state) {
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
BENCHMARK(BM_DentistLoad)->Unit(benchmark::kMillisecond);

void BM_DentistTreatmentFrame(benchmark::State& state) {
  DentistWorld& w = World();
  if (!w.EnterTreatment()) {
    state.SkipWithError("the treatment did not begin");
    return;
  }
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    w.world->RunFrames(1);
    clock.Stop();
  }
  clock.Report(state);
}
BENCHMARK(BM_DentistTreatmentFrame)->Unit(benchmark::kMillisecond);

}  // namespace
