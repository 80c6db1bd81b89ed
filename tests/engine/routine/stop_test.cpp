// Stopping routines (by handle, by owner, all, from inside themselves and each other), child
// routines, and exceptions.
#include "frame_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;
using engine::WaitUntil;
using routine_test::FrameDriver;
using routine_test::Guard;
using harness::LogRecorder;
using Trace = std::vector<std::string>;

// Where a routine is parked when it gets stopped.
enum class ParkedOn { Seconds, NextFrame, EndOfFrame, Condition, Child };

// Shares its counter with Parked, so a stop that reaches both frames adds two. The wait is longer
// than any test keeps its parent parked before stopping it.
Routine ChildWaiting(FrameDriver* d, int* destroyed) {
  Guard guard(destroyed);
  co_await WaitSeconds(5);
  d->Mark("child after");
}

// The guard is built before the first wait, so destroying the parked frame adds one to the
// counter. "before" is written inside Start, and "after" would show that the routine resumed.
Routine Parked(FrameDriver* d, ParkedOn on, int* destroyed) {
  Guard guard(destroyed);
  d->Mark("before");
  switch (on) {
    case ParkedOn::Seconds: co_await WaitSeconds(5); break;
    case ParkedOn::NextFrame: co_await NextFrame(); break;
    case ParkedOn::EndOfFrame: co_await EndOfFrame(); break;
    case ParkedOn::Condition: co_await WaitUntil([] { return false; }); break;
    case ParkedOn::Child: co_await ChildWaiting(d, destroyed); break;
  }
  d->Mark("after");
}

// Runs three ways of stopping against five kinds of wait, fifteen cases, each with a fresh driver
// and counter.
TEST(RoutineStop, DestroysTheFramesAndRunsNoMoreOfTheirCode) {
  using Stopper = std::function<void(engine::RoutineScheduler&, const RoutineHandle&)>;
  const std::pair<const char*, Stopper> stoppers[] = {
      {"by handle", [](engine::RoutineScheduler& s, const RoutineHandle& h) { s.Stop(h); }},
      {"by owner", [](engine::RoutineScheduler& s, const RoutineHandle&) { s.StopOwner(7); }},
      {"all", [](engine::RoutineScheduler& s, const RoutineHandle&) { s.StopAll(); }},
  };
  for (const auto& [how, stop] : stoppers) {
    for (ParkedOn on : {ParkedOn::Seconds, ParkedOn::NextFrame, ParkedOn::EndOfFrame, ParkedOn::Condition,
                        ParkedOn::Child}) {
      SCOPED_TRACE(testing::Message() << how << ", parked on wait kind " << static_cast<int>(on));
      FrameDriver d;
      int destroyed = 0;
      RoutineHandle h = d.scheduler.Start(7, Parked(&d, on, &destroyed));
      ASSERT_TRUE(h);
      stop(d.scheduler, h);
      // Checked before any tick: the stop itself ends the routine and destroys its frame, without
      // waiting for a later phase.
      EXPECT_FALSE(h);
      EXPECT_EQ(destroyed, on == ParkedOn::Child ? 2 : 1) << "locals of the routine and of its child";
      // 200 frames at 1/30 s come to about 6.7 s, past the 5 s waits, so a routine left on a
      // waiting list would have time to write its mark.
      d.EndFrames(200);
      EXPECT_EQ(d.trace, (Trace{"1:update:before"}));
      EXPECT_EQ(d.scheduler.RunningCount(), 0u);
    }
  }
}

TEST(RoutineStop, ReachesOnlyWhatItNames) {
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle a1 = d.scheduler.Start(1, Parked(&d, ParkedOn::Seconds, &destroyed));
  RoutineHandle a2 = d.scheduler.Start(1, Parked(&d, ParkedOn::NextFrame, &destroyed));
  RoutineHandle b = d.scheduler.Start(2, Parked(&d, ParkedOn::Seconds, &destroyed));
  d.scheduler.StopOwner(1);
  EXPECT_FALSE(a1);
  EXPECT_FALSE(a2);
  EXPECT_TRUE(b);
  d.scheduler.StopOwner(1);  // nothing left: a no-op
  d.scheduler.StopOwner(99);

  d.scheduler.Stop(a1);  // stale handles, an empty one, one of another scheduler
  d.scheduler.Stop(RoutineHandle());
  FrameDriver other;
  // Has the same owner number as b, in a different scheduler. Stopping it through d must end
  // neither it nor b.
  RoutineHandle foreign = other.scheduler.Start(2, Parked(&other, ParkedOn::Seconds, &destroyed));
  d.scheduler.Stop(foreign);
  EXPECT_TRUE(foreign);
  EXPECT_TRUE(b);
  // The two are a1 and a2; b and foreign are still parked here.
  EXPECT_EQ(destroyed, 2);
}

// A handle has to tell one use of a slot from the next. If it compared the slot alone, old would
// read as running again once fresh had moved in, and the second Stop would end fresh.
TEST(RoutineStop, AStaleHandleNeverNamesTheRoutineThatReusedItsSlot) {
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle old = d.scheduler.Start(1, Parked(&d, ParkedOn::Seconds, &destroyed));
  d.scheduler.Stop(old);
  RoutineHandle fresh = d.scheduler.Start(1, Parked(&d, ParkedOn::Seconds, &destroyed));
  EXPECT_FALSE(old);
  d.scheduler.Stop(old);
  EXPECT_TRUE(fresh);
}

// The handle is declared outside the block, so it is tested after the scheduler is gone and must
// answer without reading it. The count of two is the parent's guard and its child's, run by the
// scheduler's destructor.
TEST(RoutineStop, HandlesOutliveTheirSchedulerWhichDestroysWhatIsLeft) {
  RoutineHandle h;
  int destroyed = 0;
  {
    FrameDriver d;
    h = d.scheduler.Start(1, Parked(&d, ParkedOn::Child, &destroyed));
    EXPECT_TRUE(h);
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(h);
}

// A routine that stops itself goes on to its next wait, and no further.
Routine StopsItself(FrameDriver* d, bool byHandle, RoutineHandle* self, int* destroyed) {
  Guard guard(destroyed);
  // This wait lets Start return, so the caller has assigned *self by the time it is read below. In
  // the first segment it would still be an empty handle.
  co_await NextFrame();
  if (byHandle) {
    d->scheduler.Stop(*self);
  } else {
    d->scheduler.StopOwner(3);  // as when the routine deactivates its own object
  }
  // The handle already reads as ended although this code is still executing: the stop is recorded
  // at once, but the frame has to last until the routine next suspends.
  d->Mark(self->IsRunning() ? "still running" : "stopped");
  co_await NextFrame();
  d->Mark("after the wait");
}

TEST(RoutineStop, FromInsideItself) {
  for (bool byHandle : {true, false}) {
    FrameDriver d;
    int destroyed = 0;
    RoutineHandle self;
    // The routine gets the address of self, not its value, because the handle exists only once
    // Start has returned.
    self = d.scheduler.Start(3, StopsItself(&d, byHandle, &self, &destroyed));
    d.EndFrames(2);
    EXPECT_EQ(d.trace, (Trace{"2:routines:stopped"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(d.scheduler.RunningCount(), 0u);
    d.EndFrames(3);
    EXPECT_EQ(d.trace.size(), 1u);
  }
}

// The first segment runs inside Start, so the owner's stop must find this routine before any
// handle to it has been returned.
Routine StopsOwnerInFirstSegment(FrameDriver* d, int* destroyed) {
  Guard guard(destroyed);
  d->scheduler.StopOwner(4);
  co_await NextFrame();
  d->Mark("after");
}

TEST(RoutineStop, FromInsideTheFirstSegment) {
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle h = d.scheduler.Start(4, StopsOwnerInFirstSegment(&d, &destroyed));
  EXPECT_FALSE(h);
  // No tick has happened yet: the frame was destroyed when the routine reached its first wait,
  // still inside Start.
  EXPECT_EQ(destroyed, 1);
  d.EndFrames(2);
  EXPECT_TRUE(d.trace.empty());
}

// Takes the target by pointer and reads it at each resume, so two routines can name each other
// even though the second handle is assigned after the first routine has started.
Routine StopsAnother(FrameDriver* d, const char* name, const RoutineHandle* target, int* destroyed) {
  Guard guard(destroyed);
  for (;;) {
    co_await NextFrame();
    d->Mark(name);
    d->scheduler.Stop(*target);
  }
}

TEST(RoutineStop, ARoutineStoppingAnotherInTheSamePass) {
  // The first stops the second before its turn: the second never resumes.
  {
    FrameDriver d;
    int destroyed = 0;
    RoutineHandle first, second;
    first = d.scheduler.Start(1, StopsAnother(&d, "first", &second, &destroyed));
    second = d.scheduler.Start(2, StopsAnother(&d, "second", &first, &destroyed));
    d.EndFrames(4);
    // Each later Stop by "first" uses a stale handle and does nothing. Only the second routine's
    // guard has run, since the first is still looping.
    EXPECT_EQ(d.trace, (Trace{"2:routines:first", "3:routines:first", "4:routines:first"}));
    EXPECT_EQ(destroyed, 1);
  }
  // The second stops the first, which has already run in this pass.
  {
    FrameDriver d;
    int destroyed = 0;
    // "none" stays empty, so the first routine's Stop calls have no effect and only the second one
    // stops anything.
    RoutineHandle first, second, none;
    first = d.scheduler.Start(1, StopsAnother(&d, "first", &none, &destroyed));
    second = d.scheduler.Start(2, StopsAnother(&d, "second", &first, &destroyed));
    d.EndFrames(3);
    // In frame 2 both run, in starting order, and then the second stops the first. From frame 3 on
    // only the second is left.
    EXPECT_EQ(d.trace, (Trace{"2:routines:first", "2:routines:second", "3:routines:second"}));
    EXPECT_EQ(destroyed, 1);
  }
}

// Cleanup code in destructors may start and stop routines while a stop is destroying frames.
struct OnDestroy {
  std::function<void()> action;
  explicit OnDestroy(std::function<void()> a) : action(std::move(a)) {}
  // The action runs while the scheduler is destroying the frame. A destructor is noexcept by
  // default, so an action that throws would terminate the program.
  ~OnDestroy() { action(); }
};

Routine RunsOnDestroy(std::function<void()> action) {
  // A local of the frame, so the action runs when the frame is destroyed, even though the wait
  // never finishes.
  OnDestroy cleanup(std::move(action));
  co_await WaitSeconds(100);
}

TEST(RoutineStop, DestructorsMayStartAndStopRoutinesDuringAStop) {
  for (bool all : {false, true}) {
    FrameDriver d;
    int destroyed = 0;
    RoutineHandle restarted;
    RoutineHandle sibling;
    // Captures by reference because sibling is assigned only after this function has been handed
    // to the first routine. A copy would hold the empty handle.
    std::function<void()> restart = [&] {
      d.scheduler.Stop(sibling);  // the next one in the list: already taken for stopping, stopped once
      // Uses owner 5 again, the owner being stopped, so the stop must work from the routines it
      // took at the beginning and not pick up new ones as it goes.
      restarted = d.scheduler.Start(5, Parked(&d, ParkedOn::Seconds, &destroyed));
    };
    d.scheduler.Start(5, RunsOnDestroy(restart));
    sibling = d.scheduler.Start(5, Parked(&d, ParkedOn::Seconds, &destroyed));
    if (all) {
      d.scheduler.StopAll();
    } else {
      d.scheduler.StopOwner(5);
    }
    // Only the sibling's guard counts here. The nested Stop and the outer stop both name it, yet
    // it is destroyed once, and the restarted routine is still parked.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(restarted) << "started during the stop: kept";
    EXPECT_EQ(d.scheduler.RunningCount(), 1u);
  }
}

Routine StopsOwnerFromCondition(FrameDriver* d, int* destroyed) {
  Guard guard(destroyed);
  co_await WaitUntil([d] {
    d->scheduler.StopOwner(6);  // the frame, and this very condition, must survive the call
    // Reads the captured d, which is kept with the waiting routine. Destroying the frame inside
    // StopOwner would leave this line reading freed memory.
    d->Mark("condition");
    // Even a true result must not resume a routine that was stopped during the poll, which is why
    // the test expects no "after".
    return true;
  });
  d->Mark("after");
}

TEST(RoutineStop, FromInsideItsOwnWaitCondition) {
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle h = d.scheduler.Start(6, StopsOwnerFromCondition(&d, &destroyed));
  d.EndFrames(3);
  EXPECT_EQ(d.trace, (Trace{"2:routines:condition"}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(h);
}

// With frames at 0 it never suspends, so both marks are written in one go.
Routine Leaf(FrameDriver* d, std::string name, int frames) {
  d->Mark(name + " begins");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  d->Mark(name + " ends");
}

Routine Middle(FrameDriver* d) {
  co_await Leaf(d, "leaf", 1);
  co_await Leaf(d, "instant", 0);
  d->Mark("middle ends");
}

Routine Parent(FrameDriver* d) {
  d->Mark("parent begins");
  co_await Middle(d);
  d->Mark("parent ends");
  co_await NextFrame();
  d->Mark("parent next");
}

// Start runs down through Middle to the leaf's first wait. In frame 2 the end of the leaf resumes
// Middle in the same pass, the instant child adds no wait, and the parent goes on too, giving five
// marks in one phase. The parent's own NextFrame then moves the last mark to frame 3.
TEST(RoutineChildren, RunAtOnceAndTheParentResumesWhenTheyEnd) {
  FrameDriver d;
  RoutineHandle h = d.scheduler.Start(1, Parent(&d));
  EXPECT_EQ(d.trace, (Trace{"1:update:parent begins", "1:update:leaf begins"}));
  d.EndFrames(3);
  EXPECT_EQ(d.trace, (Trace{"1:update:parent begins", "1:update:leaf begins", "2:routines:leaf ends",
                            "2:routines:instant begins", "2:routines:instant ends", "2:routines:middle ends",
                            "2:routines:parent ends", "3:routines:parent next"}));
  EXPECT_FALSE(h);
}

Routine EmptyChild(FrameDriver* d) {
  Routine nothing;
  co_await std::move(nothing);
  Routine once = Leaf(d, "named", 0);
  co_await once;
  co_await once;  // finished: awaiting it again goes straight on
  d->Mark("went on");
}

// Nothing is ticked, so all three marks must come from Start. A single "named begins" shows that
// the second await does not run the child again.
TEST(RoutineChildren, EmptyOrFinishedChildrenAreNoWait) {
  FrameDriver d;
  d.scheduler.Start(1, EmptyChild(&d));
  EXPECT_EQ(d.trace, (Trace{"1:update:named begins", "1:update:named ends", "1:update:went on"}));
}

Routine Grandchild(int* destroyed) {
  Guard guard(destroyed);
  co_await WaitSeconds(10);
}

Routine Child(int* destroyed) {
  Guard guard(destroyed);
  co_await Grandchild(destroyed);
}

Routine Grandparent(FrameDriver* d, int* destroyed) {
  Guard guard(destroyed);
  co_await Child(destroyed);
  d->Mark("after");
}

// Each of the three levels holds one guard, so the count is 3. The 400 frames afterwards are about
// 13 s, past the innermost 10 s wait.
TEST(RoutineChildren, StoppingTheParentDestroysTheWholeChain) {
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle h = d.scheduler.Start(1, Grandparent(&d, &destroyed));
  d.EndFrames(5);
  d.scheduler.Stop(h);
  EXPECT_EQ(destroyed, 3);
  d.EndFrames(400);
  EXPECT_TRUE(d.trace.empty());
}

// With atOnce set, the throw happens in the first segment, and so inside Start when the whole
// chain has yet to wait.
Routine Throws(FrameDriver* d, bool atOnce) {
  if (!atOnce) co_await NextFrame();
  d->Mark("throws");
  throw std::runtime_error("broken script");
}

Routine Catches(FrameDriver* d) {
  try {
    co_await Throws(d, false);
  } catch (const std::runtime_error& e) {
    d->Mark(std::string("caught ") + e.what());
  }
  // The wait stands after the handler because C++ does not allow co_await inside a catch block.
  co_await NextFrame();
  d->Mark("went on");
}

Routine DoesNotCatch(FrameDriver* d, int* destroyed) {
  Guard guard(destroyed);
  co_await Throws(d, true);
  d->Mark("not reached");
}

TEST(RoutineExceptions, AChildsExceptionComesOutOfTheAwaitInTheParent) {
  LogRecorder log;
  FrameDriver d;
  d.scheduler.Start(1, Catches(&d));
  d.EndFrames(3);
  EXPECT_EQ(d.trace, (Trace{"2:routines:throws", "2:routines:caught broken script", "3:routines:went on"}));
  // An exception caught by a parent is ordinary control flow, so the scheduler logs nothing.
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST(RoutineExceptions, AreLoggedAndEndOnlyTheirRoutine) {
  LogRecorder log;
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle inStart = d.scheduler.Start(1, DoesNotCatch(&d, &destroyed));  // throws inside Start
  EXPECT_FALSE(inStart);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error, "routine of owner 1 ended by an exception: broken script"), 1);

  d.scheduler.Start(2, Throws(&d, false));
  // Started after the throwing routine, so its turn in frame 2 comes later in the same pass. It
  // ends on time only if the exception stays within the other routine.
  d.scheduler.Start(3, Leaf(&d, "bystander", 1));
  d.EndFrames(2);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error, "owner 2 ended by an exception: broken script"), 1);
  EXPECT_EQ(d.trace.back(), "2:routines:bystander ends") << "the pass goes on after the throw";
  EXPECT_EQ(d.scheduler.RunningCount(), 0u);
}

Routine ThrowsSomethingOdd() {
  co_await NextFrame();
  // An int has no what(), so the scheduler needs a catch-all besides its std::exception handling,
  // and logs different text.
  throw 42;
}

// Throws while the scheduler polls it, not from the routine's own code. The routine must still end
// and its frame be destroyed.
bool ConditionThatThrows() { throw std::logic_error("bad condition"); }

Routine WaitsOnThrowingCondition(int* destroyed) {
  Guard guard(destroyed);
  co_await WaitUntil(&ConditionThatThrows);
}

TEST(RoutineExceptions, FromConditionsAndOfAnyType) {
  LogRecorder log;
  FrameDriver d;
  int destroyed = 0;
  RoutineHandle h = d.scheduler.Start(1, WaitsOnThrowingCondition(&destroyed));
  d.scheduler.Start(2, ThrowsSomethingOdd());
  d.EndFrames(2);
  EXPECT_FALSE(h);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error, "its wait condition threw: bad condition"), 1);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error, "not a std::exception"), 1);
}

Routine TicksFromInside(FrameDriver* d) {
  co_await NextFrame();
  d->scheduler.TickUpdate(1, 1);
  d->scheduler.TickEndOfFrame();
  d->Mark("done");
}

TEST(RoutineMisuse, TickingFromInsideAPhaseIsLoggedAndIgnored) {
  LogRecorder log;
  FrameDriver d;
  d.scheduler.Start(1, TicksFromInside(&d));
  d.EndFrames(2);
  EXPECT_EQ(d.trace, (Trace{"2:routines:done"}));
  // One error for each of the two nested calls. The routine that made them carries on and writes
  // "done".
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error, "from inside a routine phase"), 2);
}

TEST(RoutineMisuse, StartingAnEmptyRoutineIsLogged) {
  LogRecorder log;
  FrameDriver d;
  EXPECT_FALSE(d.scheduler.Start(1, Routine()));
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning, "empty routine"), 1);
}

Routine ThreeFrames(int* resumed) {
  for (int i = 0; i < 3; ++i) {
    co_await NextFrame();
    ++*resumed;
  }
}

// Starting routines from inside a routine or a condition grows the scheduler's storage while the
// caller is on the stack; nothing may hold on to the old storage.
Routine StartsMany(FrameDriver* d, int* resumed, bool fromCondition) {
  auto startMany = [d, resumed] {
    for (int i = 0; i < 500; ++i) d->scheduler.Start(i, ThreeFrames(resumed));
  };
  if (fromCondition) {
    // Capturing startMany by reference works because it is a local of the coroutine frame, which
    // stays alive across the wait.
    co_await WaitUntil([&startMany] {
      startMany();
      return true;
    });
  } else {
    co_await NextFrame();
    startMany();
  }
  co_await NextFrame();
  d->Mark("went on");
}

TEST(RoutineScale, StartingManyFromInsideARunningRoutineOrCondition) {
  for (bool fromCondition : {false, true}) {
    FrameDriver d;
    int resumed = 0;
    d.scheduler.Start(1, StartsMany(&d, &resumed, fromCondition));
    d.EndFrames(6);
    // Both forms start the batch in frame 2's routine phase, so the closing NextFrame resumes in
    // frame 3 either way. The batch resumes in frames 3, 4 and 5, within the six frames run.
    EXPECT_EQ(d.trace, (Trace{"3:routines:went on"}));
    EXPECT_EQ(resumed, 500 * 3);
  }
}

TEST(RoutineScale, ThousandsOfRoutinesAndSlotReuse) {
  FrameDriver d;
  int resumed = 0;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 3000; ++i) handles.push_back(d.scheduler.Start(i % 50, ThreeFrames(&resumed)));
  // Each owner has 3000 / 50 = 60 routines. Stopping the 25 even owners ends 25 * 60 = 1500 before
  // any has resumed, so they add nothing to the total.
  for (int owner = 0; owner < 50; owner += 2) d.scheduler.StopOwner(owner);
  EXPECT_EQ(d.scheduler.RunningCount(), 1500u);
  for (int i = 0; i < 1500; ++i) d.scheduler.Start(1000, ThreeFrames(&resumed));
  d.EndFrames(5);
  // The 1500 survivors and the 1500 started into the freed room each resume three times, giving
  // 9000. A lost or doubly resumed routine would change the sum.
  EXPECT_EQ(resumed, 3000 * 3);
  EXPECT_EQ(d.scheduler.RunningCount(), 0u);
}

}  // namespace
