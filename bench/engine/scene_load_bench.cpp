// Loading a scene of 2,000 objects from its file: read, parse, build, every OnCreate and
// OnEnable, in the frame that loads it.
#include "engine/log.h"
#include "engine/platform/modules.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "frame_budget.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// 100 groups of 20 pieces, each piece a sprite renderer with a shape sprite and a collider, as
// a department's pieces are.
fs::path WriteScene(int objects) {
  const fs::path root = fs::temp_directory_path() / "hp-bench-scene-load";
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "resources" / "bench");
  std::ofstream(root / "resources" / "bench" / "dot.shape.json")
      << R"({"size": [64, 64], "shapes": [{"type": "circle", "center": [0, 0], "radius": 28, "fill": "#e06060"}]})";

  nlohmann::json groups = nlohmann::json::array();
  const int perGroup = 20;
  for (int g = 0; g * perGroup < objects; ++g) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < perGroup && g * perGroup + i < objects; ++i) {
      children.push_back({{"name", "piece" + std::to_string(i)},
                          {"position", {i * 0.3 - 3, g * 0.05 - 2.5}},
                          {"components",
                           {{{"SpriteRenderer", {{"sprite", "bench/dot"}, {"sortingOrder", i}}}},
                            {{"CircleCollider", {{"radius", 0.28}}}}}}});
    }
    groups.push_back({{"name", "group" + std::to_string(g)}, {"children", children}});
  }
  std::ofstream(root / "scenes" / "Big.json") << nlohmann::json{{"objects", groups}}.dump();
  return root;
}

void BM_LoadScene(benchmark::State& state) {
  log::SetConsoleLevel(LogLevel::Warning);
  const fs::path root = WriteScene(int(state.range(0)));
  Resources::SetContentRoots({root});
  World::Reset();
  RegisterEngineTypes();
  bench::BudgetClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    World::Reset();  // the previous copy goes outside the timed part
    Resources::ClearCache();  // and its sprite: a load starts cold
    InstallEnginePhases();
    state.ResumeTiming();
    clock.Start();
    SceneManager::LoadScene("Big");
    World::Step();
    clock.Stop();
    if (World::ObjectCount() < size_t(state.range(0))) state.SkipWithError("the scene did not build");
  }
  clock.Report(state);
  World::Reset();
  Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
  fs::remove_all(root);
}

}  // namespace

BENCHMARK(BM_LoadScene)->Arg(2000)->Unit(benchmark::kMillisecond);
