// When routines run: the first segment inside Start, which phase each wait resumes in, how seconds
// are counted, and how conditions are polled.
#include "frame_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::WaitSecondsUnscaled;
using engine::WaitUntil;
using engine::WaitWhile;
using routine_test::FrameDriver;
using Trace = std::vector<std::string>;

Routine MarkAndWait(FrameDriver* d) {
  d->Mark("first");
  co_await NextFrame();
  d->Mark("second");
}

Routine MarkOnly(FrameDriver* d) {
  d->Mark("only");
  co_return;
}

TEST(RoutineStart, RunsTheFirstSegmentBeforeStartReturns) {
  FrameDriver d;
  engine::RoutineHandle waiting = d.scheduler.Start(1, MarkAndWait(&d));
  EXPECT_EQ(d.trace, (Trace{"1:update:first"}));
  EXPECT_TRUE(waiting);

  engine::RoutineHandle finished = d.scheduler.Start(1, MarkOnly(&d));
  EXPECT_EQ(d.trace.back(), "1:update:only");
  EXPECT_FALSE(finished) << "a routine that never waits has ended when Start returns";
  EXPECT_EQ(d.scheduler.RunningCount(), 1u);

  d.EndFrames(2);
  EXPECT_EQ(d.trace.back(), "2:routines:second");
  EXPECT_FALSE(waiting);
  EXPECT_EQ(d.scheduler.RunningCount(), 0u);
}

Routine PhaseWalk(FrameDriver* d) {
  co_await EndOfFrame();  // awaited before this frame's end phase: the same frame's
  d->Mark("eof");
  co_await EndOfFrame();  // awaited inside the end phase: the next frame's
  d->Mark("eof");
  co_await NextFrame();  // from the end phase: the next frame's routine phase
  d->Mark("next");
  co_await WaitSeconds(0);
  d->Mark("zero");
  co_await EndOfFrame();
  d->Mark("eof");
  co_await WaitSeconds(0);
  d->Mark("zero");
  co_await NextFrame();
  d->Mark("next");
}

TEST(RoutinePhases, EachWaitResumesInItsPhase) {
  FrameDriver d;
  d.scheduler.Start(1, PhaseWalk(&d));
  d.EndFrames(6);
  EXPECT_EQ(d.trace, (Trace{"1:end:eof", "2:end:eof", "3:routines:next", "4:routines:zero", "4:end:eof",
                            "5:routines:zero", "6:routines:next"}));
}

TEST(RoutinePhases, WaitsBegunInTheUpdatePhaseSkipThatFramesRoutinePhase) {
  FrameDriver d;
  d.scheduler.Start(1, MarkAndWait(&d));
  d.EndFrame();
  d.scheduler.Start(2, MarkAndWait(&d));  // frame 2's update phase, after frame 1's routines ran
  d.EndFrames(2);
  EXPECT_EQ(d.trace, (Trace{"1:update:first", "2:update:first", "2:routines:second", "3:routines:second"}));
}

// Frames before the call count for nothing after the first TickUpdate without an end-of-frame call,
// so a loop that never ticks the end phase still moves on.
TEST(RoutinePhases, RepeatedTickUpdateWithoutEndOfFrameStillAdvances) {
  FrameDriver d;
  d.scheduler.Start(1, MarkAndWait(&d));
  d.scheduler.TickUpdate(d.dt, d.dt);
  EXPECT_EQ(d.trace.size(), 1u);
  d.scheduler.TickUpdate(d.dt, d.dt);
  EXPECT_EQ(d.trace.size(), 2u);
}

Routine Named(FrameDriver* d, std::string name, int waits) {
  for (int i = 0; i < waits; ++i) {
    co_await NextFrame();
    d->Mark(name);
  }
}

Routine Spawner(FrameDriver* d) {
  co_await NextFrame();
  d->Mark("spawner");
  d->scheduler.Start(9, Named(d, "spawned", 2));  // waits at once: not resumed in this pass
}

TEST(RoutinePhases, ResumeInTheOrderTheyBeganWaitingAndNotTwicePerPass) {
  FrameDriver d;
  d.scheduler.Start(1, Named(&d, "a", 2));
  d.scheduler.Start(2, Spawner(&d));
  d.scheduler.Start(3, Named(&d, "b", 2));
  d.EndFrames(4);
  EXPECT_EQ(d.trace, (Trace{"2:routines:a", "2:routines:spawner", "2:routines:b", "3:routines:a",
                            "3:routines:spawned", "3:routines:b", "4:routines:spawned"}));
}

Routine Timed(FrameDriver* d, float seconds, bool unscaled, bool beginInRoutinePhase, int* framesWaited) {
  if (beginInRoutinePhase) co_await NextFrame();
  const int from = d->frame;
  if (unscaled) {
    co_await WaitSecondsUnscaled(seconds);
  } else {
    co_await WaitSeconds(seconds);
  }
  *framesWaited = d->frame - from;
}

TEST(RoutineTime, SecondsAreCountedInWholeFramesFromTheNextOne) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr int kNever = -1;
  struct Case {
    float dt, timeScale, seconds;
    bool unscaled;
    int frames;
  };
  const Case cases[] = {
      {1 / 30.f, 1, 1.0f, false, 30},      // the usual: 30 frames, float error adds none
      {1 / 30.f, 1, 0.5f, false, 15},      //
      {1 / 30.f, 1, 1 / 30.f, false, 1},   // exactly one frame's worth
      {1 / 30.f, 1, 0.04f, false, 2},      // a bit over one frame: two
      {0.1f, 1, 0.3f, false, 3},           // 0.1f * 3 falls short of 0.3f without the epsilon
      {0.25f, 1, 1.0f, false, 4},          //
      {1 / 30.f, 1, 0, false, 1},          // zero still waits a frame
      {1 / 30.f, 1, -2, false, 1},         // so does a negative time
      {1 / 30.f, 1, kNaN, false, 1},       // and nonsense
      {1 / 30.f, 2, 1.0f, false, 15},      // double speed
      {1 / 30.f, 0.5f, 1.0f, false, 60},   // half speed
      {1 / 30.f, 0, 1.0f, false, kNever},  // frozen
      {1 / 30.f, 0, 0, false, 1},          // a zero wait passes even when frozen
      {1 / 30.f, 0, 1.0f, true, 30},       // unscaled time runs on while frozen
      {1 / 30.f, 2, 1.0f, true, 30},       // and ignores speed-ups
  };
  for (const Case& c : cases) {
    for (bool inRoutinePhase : {false, true}) {
      FrameDriver d;
      d.dt = c.dt;
      d.timeScale = c.timeScale;
      int waited = kNever;
      d.scheduler.Start(1, Timed(&d, c.seconds, c.unscaled, inRoutinePhase, &waited));
      d.EndFrames(200);
      EXPECT_EQ(waited, c.frames) << "dt " << c.dt << " scale " << c.timeScale << " wait " << c.seconds
                                  << (c.unscaled ? " unscaled" : "")
                                  << (inRoutinePhase ? ", begun in the routine phase" : ", begun in an update");
    }
  }
}

TEST(RoutineTime, PausedFramesAddNothingAndBadDeltasAreIgnored) {
  FrameDriver d;
  int waited = -1;
  d.scheduler.Start(1, Timed(&d, 1.0f, false, false, &waited));
  d.EndFrames(10);
  d.timeScale = 0;
  d.EndFrames(20);
  d.timeScale = -1;  // a negative delta must not wind time back
  d.EndFrames(5);
  d.scheduler.TickUpdate(std::numeric_limits<float>::infinity(), 0);
  d.scheduler.TickEndOfFrame();
  d.scheduler.TickUpdate(std::nanf(""), 0);
  d.scheduler.TickEndOfFrame();
  d.frame += 2;
  EXPECT_EQ(waited, -1);
  d.timeScale = 1;
  d.EndFrames(30);
  EXPECT_EQ(waited, 30 + 20 + 5 + 2) << "30 counted frames and 27 that added nothing";
}

struct Gate {
  bool open = false;
  mutable int polls = 0;
  bool Done() const {
    ++polls;
    return open;
  }
};

Routine UntilOpen(FrameDriver* d, Gate* gate) {
  co_await WaitUntil([gate] { return gate->Done(); });
  d->Mark("until");
}

Routine WhileShut(FrameDriver* d, Gate* gate) {
  co_await WaitWhile([gate] { return !gate->Done(); });
  d->Mark("while");
}

Routine AwaitDone(FrameDriver* d, Gate* gate) {
  co_await *gate;
  d->Mark("done");
}

TEST(RoutineConditions, PolledOnceInEachRoutinePhaseFromTheNextFrame) {
  using Make = Routine (*)(FrameDriver*, Gate*);
  for (Make make : {Make(&UntilOpen), Make(&WhileShut), Make(&AwaitDone)}) {
    FrameDriver d;
    Gate gate;
    d.scheduler.Start(1, make(&d, &gate));
    EXPECT_EQ(gate.polls, 0) << "not polled at the await";
    d.EndFrames(3);
    EXPECT_EQ(gate.polls, 2) << "frames 2 and 3";
    EXPECT_TRUE(d.trace.empty());
    gate.open = true;
    d.EndFrame();
    ASSERT_EQ(d.trace.size(), 1u);
    EXPECT_EQ(d.trace[0].substr(0, 11), "4:routines:");
    d.EndFrames(2);
    EXPECT_EQ(gate.polls, 3) << "not polled after it resumed";
  }
}

TEST(RoutineConditions, AlreadyTrueAtTheAwaitStillWaitsOneFrame) {
  FrameDriver d;
  Gate gate;
  gate.open = true;
  d.scheduler.Start(1, UntilOpen(&d, &gate));
  d.scheduler.Start(2, AwaitDone(&d, &gate));
  d.EndFrame();
  EXPECT_TRUE(d.trace.empty());
  d.EndFrame();
  EXPECT_EQ(d.trace, (Trace{"2:routines:until", "2:routines:done"}));
}

Routine UntilEmpty(FrameDriver* d) {
  std::function<bool()> nothing;
  co_await WaitUntil(nothing);
  d->Mark("resumed");
}

TEST(RoutineConditions, AnEmptyConditionIsLoggedAndWaitsOneFrame) {
  harness::LogRecorder log;
  FrameDriver d;
  d.scheduler.Start(1, UntilEmpty(&d));
  d.EndFrames(2);
  EXPECT_EQ(d.trace, (Trace{"2:routines:resumed"}));
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning, "empty condition"), 1);
}

}  // namespace
