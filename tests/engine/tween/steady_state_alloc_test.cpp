// A frame of tweens allocates nothing once everything has been made: the manager runs every
// frame, and small allocations there add up to stutter on phones. Its own test program, because
// it replaces the global operator new to count.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <array>

#include "harness/counting_new.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vec3;

TEST(TweenSteadyState, FramesOfRunningTweensAndSequencesAllocateNothing) {
  engine::TweenManager::Reset();
  engine::TweenManager::SetCapacity(1250, 312);
  std::array<float, 64> values{};
  std::array<Vec3, 16> points{};
  int ticks = 0;
  // Callbacks that capture more than fits inside a std::function, so moving them around while
  // they run would show up if it allocated.
  std::array<int, 8> big{};
  for (size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    engine::tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.1f + 0.01f * i)
        .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart)
        .SetEase(Ease::OutBack)
        .OnUpdate([&ticks, big] { ticks += big[0] + 1; })
        .OnStepComplete([&ticks, big] { ticks += big[1]; });
  }
  for (size_t i = 0; i < points.size(); ++i) {
    Vec3* p = &points[i];
    auto get = [p] { return *p; };
    auto set = [p](Vec3 x) { *p = x; };
    engine::Sequence::Create()
        .Append(engine::tween::Shake(get, set, 0.3f, {0.1f, 0.1f, 0}, 10, 90, true))
        .Append(engine::tween::Path(get, set, {{1, 0, 0}, {1, 1, 0}}, 0.2f, engine::PathKind::CatmullRom)
                    .OnWaypointChange([&ticks, big](int) { ticks += big[2]; }))
        .InsertCallback(0, [&ticks, big] { ticks += big[3]; })
        .AppendInterval(0.05f)
        .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart)
        .SetLink([] { return true; });
  }
  for (int f = 0; f < 10; ++f) engine::TweenManager::Update(1 / 30.f, 1 / 30.f);  // everything has started

  const long before = harness::Allocations();
  for (int f = 0; f < 300; ++f) engine::TweenManager::Update(1 / 30.f, 1 / 30.f);
  EXPECT_EQ(harness::Allocations() - before, 0);
  EXPECT_GT(ticks, 300 * 64);
  engine::TweenManager::Reset();
}

}  // namespace
