// Ticking allocates nothing once routines are parked: the waiting lists keep their buffers.
// A binary of its own, because it replaces the global operator new to count.
#include "engine/routine.h"

#include <gtest/gtest.h>

#include "harness/counting_new.h"

namespace {

using engine::Routine;

Routine Loop(int kind, const bool* open) {
  for (;;) {
    switch (kind % 5) {
      case 0: co_await engine::NextFrame(); break;
      case 1: co_await engine::WaitSeconds(0.1f); break;
      case 2: co_await engine::WaitSecondsUnscaled(0.2f); break;
      case 3: co_await engine::EndOfFrame(); break;
      case 4: co_await engine::WaitUntil([open] { return *open; }); break;
    }
  }
}

TEST(RoutineSteadyState, TicksAllocateNothing) {
  engine::RoutineScheduler scheduler;
  bool open = false;
  for (int i = 0; i < 2000; ++i) scheduler.Start(i, Loop(i, &open));
  auto frame = [&] {
    scheduler.TickUpdate(1 / 30.f, 1 / 30.f);
    scheduler.TickEndOfFrame();
    open = !open;
  };
  for (int i = 0; i < 10; ++i) frame();  // let the lists reach their size
  const long before = harness::Allocations();
  for (int i = 0; i < 300; ++i) frame();
  EXPECT_EQ(harness::Allocations() - before, 0);
  EXPECT_EQ(scheduler.RunningCount(), 2000u);
}

}  // namespace
