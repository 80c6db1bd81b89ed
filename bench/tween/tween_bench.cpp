// A frame of the tween manager at the pool size the game reserves: 1250 tweens and 312
// sequences updating at once. "of_frame" is the share of a 33.3 ms frame one update takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/tween.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

// Runs `frame` once per iteration and reports one run's share of a 30 fps frame.
template <class F>
void RunFrames(benchmark::State& state, F&& frame) {
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
  state.counters["of_frame"] = spent.count() / static_cast<double>(state.iterations()) * 30.0;
}

void BM_FullPool(benchmark::State& state) {
  engine::TweenManager::Reset();
  engine::TweenManager::SetCapacity(1250, 312);
  std::vector<float> values(1250);
  std::vector<Vec3> points(312);
  for (float& v : values)
    engine::tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.75f)
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink([] { return true; });
  for (Vec3& p : points) {
    auto get = [&p] { return p; };
    auto set = [&p](Vec3 x) { p = x; };
    engine::Sequence::Create()
        .Append(engine::tween::To<Vec3>(get, set, {1, 2, 0}, 0.4f))
        .Join(engine::tween::Punch(get, set, {0.1f, 0.1f, 0}, 0.3f, 2, 1))
        .AppendInterval(0.2f)
        .AppendCallback([&p] { p.z += 1; })
        .SetLoops(-1);
  }
  RunFrames(state, [] { engine::TweenManager::Update(1 / 30.f, 1 / 30.f); });
  engine::TweenManager::Reset();
}
BENCHMARK(BM_FullPool);

// Making and finishing tweens every frame: the cost of the pool itself.
void BM_CreateAndFinish(benchmark::State& state) {
  engine::TweenManager::Reset();
  engine::TweenManager::SetCapacity(1250, 312);
  float v = 0;
  RunFrames(state, [&v] {
    for (int i = 0; i < 100; ++i)
      engine::tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 0).SetTag(i);
    engine::TweenManager::Update(1 / 30.f, 1 / 30.f);
  });
  engine::TweenManager::Reset();
}
BENCHMARK(BM_CreateAndFinish);

}  // namespace
