// The frame loop headless: 1,000 objects, each with a component that moves it every frame and a
// sprite drawn by the software renderer onto a 1280 x 720 target, the way a busy scene runs: the
// camera shows 72 pixels per unit while the art has 100, as the game's does, and every eighth
// object is turned, as animation parts are.
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/platform/modules.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "frame_budget.h"

#include <benchmark/benchmark.h>

#include "harness/counting_malloc.h"  // what a steady frame allocates, SDL's included (it should be nothing)

#include <cmath>
#include <memory>

namespace {

using namespace engine;

// Bobs up and down around where it started, a little differently for each object.
class Bobber : public Component {
 public:
  float phase = 0;
  Vec3 home;

 protected:
  void OnStart() override { home = transform()->Position(); }
  void OnUpdate() override {
    phase += Time::DeltaTime() * 3;
    transform()->SetPosition({home.x, home.y + 0.1f * std::sin(phase), home.z});
  }
};

void BuildScene(int objects) {
  World::Reset();
  RegisterEngineTypes();
  InstallEnginePhases();
  random::Seed(1);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  // A handful of 64 x 64 sprites shared by all, as a scene shares its art.
  std::shared_ptr<const Sprite> sprites[4];
  const Rgba8 colors[4] = {{230, 90, 90, 255}, {90, 160, 230, 255}, {250, 210, 70, 255}, {120, 200, 110, 200}};
  for (int i = 0; i < 4; ++i) sprites[i] = Sprite::Create(Texture::Create(64, 64, colors[i]));
  for (int i = 0; i < objects; ++i) {
    GameObject* g = GameObject::Create("piece");
    g->transform()->SetPosition({random::Range(-8.5f, 8.5f), random::Range(-4.8f, 4.8f), 0});
    if (i % 8 == 7) g->transform()->SetEulerAngles({0, 0, 20.0f + i % 5 * 7.0f});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = sprites[i % 4];
    r->sortingOrder = i % 7;
    g->AddComponent<Bobber>()->phase = float(i);
  }
  World::StepFrames(2);  // starts run, caches warm
}

void RunFrames(benchmark::State& state, Painter* painter) {
  log::SetConsoleLevel(LogLevel::Warning);
  BuildScene(int(state.range(0)));
  RenderPass::SetPainter(painter);
  World::StepFrames(3);  // the painter's own buffers and uploads made before counting
  bench::BudgetClock clock;
  const long allocationsBefore = harness::Mallocs();
  for (auto _ : state) {
    clock.Start();
    World::Step();
    clock.Stop();
  }
  clock.Report(state);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(harness::Mallocs() - allocationsBefore), benchmark::Counter::kAvgIterations);
  if (painter) state.counters["drawn"] = RenderPass::LastDrawnCount();
  RenderPass::SetPainter(nullptr);
  World::Reset();
}

void BM_FrameUpdateAndSoftwareDraw(benchmark::State& state) {
  auto painter = Painter::CreateOffscreen(1280, 720);
  if (!painter) {
    state.SkipWithError("no software painter");
    return;
  }
  RunFrames(state, painter.get());
}

// The same frame without drawing: what the engine's own per-frame work costs.
void BM_FrameUpdateOnly(benchmark::State& state) { RunFrames(state, nullptr); }

}  // namespace

BENCHMARK(BM_FrameUpdateAndSoftwareDraw)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpdateOnly)->Arg(1000)->Unit(benchmark::kMillisecond);
