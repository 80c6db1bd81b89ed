// A scratch-off stroke on a full-screen layer (1280 x 720) against the 33.3 ms frame: one frame
// of a moving finger (the brush stamped along the move, the changed block uploaded) beside a
// whole upload of the same texture, in the same run. The upload goes through a painter that
// draws the layer one pixel small, so the drawing itself costs next to nothing.
#include "core/core_types.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "frame_budget.h"
#include "harness/headless_world.h"
#include "scene/behaviours/behaviours_types.h"
#include "scene/behaviours/sketch_book.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kBrushRadius = 50;
constexpr float kStep = 40;  // pixels the finger moves in a frame

struct ScratchWorld {
  ScratchWorld() {
    engine::log::SetConsoleLevel(engine::LogLevel::Error);
    harness::HeadlessWorldOptions options;
    options.registerTypes = [] {
      RegisterCoreTypes();
      RegisterSceneBehavioursTypes();
    };
    world = std::make_unique<harness::HeadlessWorld>(options);
    world->CreateMainCamera()->orthographicSize =
        3.6f;  // 100 screen pixels a unit: the layer fills the screen
    painter = engine::Painter::CreateOffscreen(8, 8);
    auto* g = engine::GameObject::Create("Layer");
    book = g->AddComponent<SketchBook>();
    book->sketchTexture = engine::Texture::Create(kWidth, kHeight, {120, 130, 150, 255});
    const int side = 2 * kBrushRadius + 1;
    book->brushTexture = engine::Texture::Create(side, side, {255, 255, 255, 255});
    book->brushRadius = kBrushRadius;
    book->eraseCompleteProgress = 2;  // never completes: every frame is a stroke frame
    Reset();
  }

  // A fresh layer with the finger (lifted first) down at its left edge.
  void Reset() {
    engine::Input::ReleaseMouse();
    world->RunFrames(1);
    book->SketchInit();
    book->SketchStart();
    x = 60;
    y = 100;
    engine::Input::PressMouse({x, y});
    world->RunFrames(1);
    Upload();
  }

  // Draws the layer into one pixel: the painter uploads whatever changed.
  void Upload() {
    const engine::Texture& t = *book->LayerTexture();
    painter->DrawQuad(t, {0, 0, 1, 1},
                      std::array<engine::Vec2, 4>{engine::Vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                      engine::Color::White());
  }

  // The next point of a back-and-forth sweep down the screen.
  void Advance() {
    x += dir * kStep;
    if (x > kWidth - 60 || x < 60) {
      dir = -dir;
      x += 2 * dir * kStep;
      y += 90;
      if (y > kHeight - 60) y = 100;
    }
  }

  std::unique_ptr<harness::HeadlessWorld> world;
  std::unique_ptr<engine::Painter> painter;
  SketchBook* book = nullptr;
  float x = 0, y = 0, dir = 1;
};

ScratchWorld& World() {
  static ScratchWorld w;
  return w;
}

void BM_ScratchStrokeFrame(benchmark::State& state) {
  ScratchWorld& w = World();
  bench::BudgetClock clock;
  uint64_t texels = 0;
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 200 == 0) {  // keep scratching fresh paint
      state.PauseTiming();
      w.Reset();
      state.ResumeTiming();
    }
    w.Advance();
    const uint64_t before = w.painter->UploadedTexels();
    clock.Start();
    engine::Input::MoveMouse({w.x, w.y});
    w.world->RunFrames(1);
    w.Upload();
    clock.Stop();
    texels += w.painter->UploadedTexels() - before;
  }
  clock.Report(state);
  state.counters["texels_per_frame"] = double(texels) / double(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_ScratchStrokeFrame)->Unit(benchmark::kMillisecond);

void BM_WholeLayerUpload(benchmark::State& state) {
  ScratchWorld& w = World();
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    w.book->LayerTexture()->Apply();
    w.Upload();
    clock.Stop();
  }
  clock.Report(state);
  state.counters["texels_per_frame"] = double(kWidth) * kHeight;
}
BENCHMARK(BM_WholeLayerUpload)->Unit(benchmark::kMillisecond);

}  // namespace
