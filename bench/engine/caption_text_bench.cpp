// A caption as the story and the departments show it: two wrapped lines of Korean or English.
// Rendering it is the cost of a caption's first frame; a cache hit is every frame after.
#include "engine/render/text.h"
#include "frame_budget.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* kCaption[] = {
    "치과에 온 걸 환영해요! 오늘은 친구들의 이를 깨끗하게 닦아 줄 거예요.",
    "Welcome to the dentist! Today we will brush our friends' teeth until they shine.",
};

engine::TextStyle CaptionStyle() {
  engine::TextStyle style;
  style.size = 40;
  style.wrapWidth = 900;
  style.align = engine::TextAlign::Center;
  return style;
}

// Every iteration renders afresh: the cache is emptied in the untimed part.
void BM_CaptionRender(benchmark::State& state) {
  const std::string text = kCaption[state.range(0)];
  bench::BudgetClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    engine::TextCache::Clear();
    state.ResumeTiming();
    clock.Start();
    benchmark::DoNotOptimize(engine::TextCache::Get(text, CaptionStyle()));
    clock.Stop();
  }
  clock.Report(state);
}
BENCHMARK(BM_CaptionRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CaptionCacheHit(benchmark::State& state) {
  const std::string text = kCaption[state.range(0)];
  engine::TextCache::Clear();
  engine::TextCache::Get(text, CaptionStyle());
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    benchmark::DoNotOptimize(engine::TextCache::Get(text, CaptionStyle()));
    clock.Stop();
  }
  clock.Report(state);
}
BENCHMARK(BM_CaptionCacheHit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
