// Frame pacing on a made-up clock: steps, waits, stalls, and a schedule that does not drift.
#include "engine/platform/frame_pacer.h"

#include "harness/log_recorder.h"

#include <gtest/gtest.h>

using engine::FramePacer;

namespace {
constexpr double kPeriod = 1.0 / 30;
}

TEST(FramePacer, OnScheduleEveryFrameStandsForOnePeriodAndWaitsOutTheRest) {
  FramePacer pacer(30);
  double now = 100;  // the clock's origin is arbitrary
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_NEAR(pacer.BeginFrame(now), kPeriod, 1e-6) << "frame " << frame;
    const double wait = pacer.WaitBeforeNextFrame(now + 0.010);  // 10 ms of work
    EXPECT_NEAR(wait, kPeriod - 0.010, 1e-9) << "frame " << frame;
    now += 0.010 + wait;
  }
}

TEST(FramePacer, OversleepingDoesNotAddUp) {
  // Each sleep overshoots by 3 ms; the frames must still begin on the 1/30 grid, give or take
  // that overshoot, instead of drifting 3 ms later every frame.
  FramePacer pacer(30);
  double now = 0;
  pacer.BeginFrame(now);
  for (int frame = 1; frame <= 60; ++frame) {
    now += 0.005;
    now += pacer.WaitBeforeNextFrame(now) + 0.003;
    pacer.BeginFrame(now);
    EXPECT_NEAR(now, frame * kPeriod, 0.0031) << "frame " << frame;
  }
}

TEST(FramePacer, ALateFrameCatchesUpOnceAndAStallRestartsTheSchedule) {
  FramePacer pacer(30);
  pacer.BeginFrame(0);
  // 50 ms of work: late, but by less than a period: no wait, and the next frame is due on the grid.
  EXPECT_EQ(pacer.WaitBeforeNextFrame(0.050), 0.0);
  EXPECT_NEAR(pacer.BeginFrame(0.050), 0.050, 1e-6);
  EXPECT_NEAR(pacer.WaitBeforeNextFrame(0.055), 2 * kPeriod - 0.055, 1e-9);

  // A two-second stall: the step is clamped and the schedule starts again from now, so the
  // frames after it do not race to catch up.
  EXPECT_FLOAT_EQ(pacer.BeginFrame(2.0), pacer.MaxStep());
  EXPECT_EQ(pacer.WaitBeforeNextFrame(2.010), 0.0);
  EXPECT_NEAR(pacer.BeginFrame(2.010), 0.010, 1e-6);
  EXPECT_NEAR(pacer.WaitBeforeNextFrame(2.015), kPeriod - 0.005, 1e-9);
}

TEST(FramePacer, AClockThatDoesNotMoveStillGivesAPositiveStep) {
  FramePacer pacer(30);
  pacer.BeginFrame(5);
  EXPECT_GT(pacer.BeginFrame(5), 0.0f);
  EXPECT_GT(pacer.BeginFrame(4.9), 0.0f) << "a clock stepping back";
}

TEST(FramePacer, RateChangesTakeEffectAndNonsenseRatesAreRefused) {
  harness::LogRecorder log;
  FramePacer pacer(30);
  pacer.SetFrameRate(60);
  EXPECT_EQ(pacer.FrameRate(), 60);
  pacer.BeginFrame(0);
  EXPECT_NEAR(pacer.WaitBeforeNextFrame(0), 1.0 / 60, 1e-9);
  pacer.SetFrameRate(0);
  pacer.SetFrameRate(-5);
  EXPECT_EQ(pacer.FrameRate(), 60);
  EXPECT_EQ(log.Warnings().size(), 2u);
  EXPECT_EQ(FramePacer(0).FrameRate(), 1);
}
