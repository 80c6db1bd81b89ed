// The frame rules of InputState: what each frame shows for a sequence of queued events.
#include "engine/input/input_state.h"

#include "harness/log_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using engine::InputEvent;
using engine::InputState;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

namespace {

using harness::LogRecorder;

using Frames = std::vector<std::vector<InputEvent>>;

// One letter per frame for button 0: D went down (and is held), H held, U went up, - nothing.
// Two flags at once would show as "?". Runs `count` frames; frames past the list inject nothing.
std::string ButtonTrace(const Frames& frames, size_t count) {
  InputState s;
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i < frames.size())
      for (const InputEvent& e : frames[i]) s.Queue(e);
    // Events enter the state here, not in Queue. Whatever this call defers stays queued for the
    // next one, so a frame that injects nothing can still show a change: a press and release
    // queued in frame 0 trace as "DU-".
    s.BeginFrame();
    const bool d = s.ButtonDown(0), h = s.ButtonHeld(0), u = s.ButtonUp(0);
    // Each letter stands for one exact combination of the three flags. Down without held, or up
    // together with held, falls through to '?', which no expected string contains, so
    // contradictory flags fail the test instead of passing as a near match.
    out += d && h && !u ? 'D' : h && !d && !u ? 'H' : u && !h && !d ? 'U' : !d && !h && !u ? '-' : '?';
  }
  return out;
}

char PhaseLetter(const engine::Touch* t) {
  // FindTouch gives null for a finger that is not listed, so this test must come before the phase
  // is read.
  if (!t) return '.';
  switch (t->phase) {
    case TouchPhase::Began: return 'B';
    case TouchPhase::Moved: return 'M';
    case TouchPhase::Stationary: return 'S';
    case TouchPhase::Ended: return 'E';
    case TouchPhase::Canceled: return 'C';
  }
  // Reached when the phase matches none of the cases above. With no default label, a compiler can
  // still warn about an enumerator the switch does not handle.
  return '?';
}

// One letter per frame for finger 0: its phase, or '.' when it is not listed.
std::string TouchTrace(const Frames& frames, size_t count) {
  InputState s;
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i < frames.size())
      for (const InputEvent& e : frames[i]) s.Queue(e);
    s.BeginFrame();
    // The lookup is by finger id, not by index. A lifted finger is still found in its Ended frame
    // and is gone one frame later, hence the '.' that closes "BE.".
    out += PhaseLetter(s.FindTouch(0));
  }
  return out;
}

// Two different points, so a position tells which event was applied last. From kA to kB is a move
// of (40, 60), which is enough to make a touch read as Moved.
const Vec2 kA{100, 200}, kB{140, 260};

}  // namespace

TEST(InputStateMouse, ButtonFramesFollowTheRules) {
  struct Case {
    const char* name;
    Frames frames;
    // One letter per frame. The length also sets how many frames run, so "DHU-" runs four frames
    // for three lists of events and checks that the last one is quiet.
    const char* expected;
  };
  // The double click shows how the queue drains: frame 0 takes the press and stops at the release,
  // frame 1 takes the release and stops at the second press, frames 2 and 3 do the same for the
  // second click, and frame 4 finds nothing left.
  const std::vector<Case> cases = {
      {"press, hold, release", {{InputEvent::MousePress(0, kA)}, {}, {InputEvent::MouseRelease(0)}}, "DHU-"},
      {"a click inside one frame still shows a held frame", {{InputEvent::MousePress(0, kA), InputEvent::MouseRelease(0)}},
       "DU-"},
      {"a double click inside one frame is two clicks",
       {{InputEvent::MousePress(0, kA), InputEvent::MouseRelease(0), InputEvent::MousePress(0, kA),
         InputEvent::MouseRelease(0)}},
       "DUDU-"},
      {"a release without a press is dropped", {{InputEvent::MouseRelease(0)}}, "--"},
      {"a second press while held adds no second down",
       {{InputEvent::MousePress(0, kA)}, {InputEvent::MousePress(0, kB)}, {InputEvent::MouseRelease(0)}}, "DHU-"},
      {"another button leaves button 0 alone", {{InputEvent::MousePress(1, kA)}, {InputEvent::MouseRelease(1)}}, "---"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure. ButtonTrace returns a
  // std::string, so this compares text and not pointers.
  for (const Case& c : cases) EXPECT_EQ(ButtonTrace(c.frames, strlen(c.expected)), c.expected) << c.name;
}

TEST(InputStateMouse, PositionFollowsTheLastEventOfTheFrame) {
  InputState s;
  s.Queue(InputEvent::MouseMove({1, 2}));
  s.Queue(InputEvent::MouseMove({3, 4}));
  // The press brings its own position, which replaces the {3, 4} of the move before it. Moves
  // ahead of a press do not hold it back: all three events are taken in one frame.
  s.Queue(InputEvent::MousePress(0, kA));
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), kA);
  EXPECT_TRUE(s.ButtonDown(0));
  s.Queue(InputEvent::MouseMove({5, 6}));
  s.Queue(InputEvent::MouseMove(kB));
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), kB);
  EXPECT_TRUE(s.ButtonHeld(0));

  // A release without a position leaves the pointer where it is; one with a position moves it.
  s.Queue(InputEvent::MouseRelease(0));
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), kB);
  // The button has to go down again first, because a release without a press is dropped and
  // ButtonUp would stay false.
  s.Queue(InputEvent::MousePress(0, kA));
  s.BeginFrame();
  s.Queue(InputEvent::MouseRelease(0, {7, 8}));
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), Vec2(7, 8));
  EXPECT_TRUE(s.ButtonUp(0));
}

TEST(InputStateMouse, EventsAfterADeferredOneWaitWithIt) {
  // Order matters to the game (release here, then press there): nothing overtakes a deferred event.
  InputState s;
  s.Queue(InputEvent::MousePress(0, kA));
  s.Queue(InputEvent::MouseRelease(0, kA));
  s.Queue(InputEvent::MouseMove(kB));
  s.Queue(InputEvent::KeyDown(Key::Back));
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), kA);
  EXPECT_FALSE(s.KeyDown(Key::Back));
  // The release waits because its button went down in this same frame. The move and the key
  // conflict with nothing, but they stand behind it in the queue, so three events remain.
  EXPECT_EQ(s.QueuedCount(), 3u);
  s.BeginFrame();
  EXPECT_TRUE(s.ButtonUp(0));
  EXPECT_EQ(s.MousePosition(), kA) << "the release frame reads where it was let go";
  EXPECT_FALSE(s.KeyDown(Key::Back));
  // The second frame took the release alone; had the move come along, kB would have hidden the
  // place of the release. This third frame drains the last two events together.
  s.BeginFrame();
  EXPECT_EQ(s.MousePosition(), kB);
  EXPECT_TRUE(s.KeyDown(Key::Back));
  EXPECT_EQ(s.QueuedCount(), 0u);
}

// A press followed at once by moves (all inside one frame, as a quick mouse does in a window):
// the press is read where it happened, each move after it, and the release where it was let go.
TEST(InputStateMouse, PressMovesAndReleaseInOneFrameAreEachReadAtTheirOwnPlace) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;  // all queued before the first frame
    // The number of entries is the number of frames run. Later frames get no new events, so they
    // show what the earlier ones left waiting.
    std::vector<std::pair<char, Vec2>> frames;  // button letter as in ButtonTrace, and the position
  };
  const Vec2 kC{180, 300};
  // In the first case kB is never seen: both moves wait for frame 1 and merge into kC. In the
  // second, the move to kB is taken in the release's frame and overwritten by the release's own
  // position. In the third, the move waits one frame more, so the 'U' frame still reads kB.
  const std::vector<Case> cases = {
      {"press then moves", {InputEvent::MousePress(0, kA), InputEvent::MouseMove(kB), InputEvent::MouseMove(kC)},
       {{'D', kA}, {'H', kC}}},
      {"press, move, release",
       {InputEvent::MousePress(0, kA), InputEvent::MouseMove(kB), InputEvent::MouseRelease(0, kC)},
       {{'D', kA}, {'U', kC}, {'-', kC}}},
      {"release then a move away", {InputEvent::MousePress(0, kA), InputEvent::MouseRelease(0, kB), InputEvent::MouseMove(kC)},
       {{'D', kA}, {'U', kB}, {'-', kC}}},
      {"moves before a press are read with it", {InputEvent::MouseMove(kB), InputEvent::MousePress(0, kA)},
       {{'D', kA}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState s;
    for (const InputEvent& e : c.events) s.Queue(e);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      s.BeginFrame();
      const bool d = s.ButtonDown(0), h = s.ButtonHeld(0), u = s.ButtonUp(0);
      // The first match wins here, so held hides up. ButtonTrace is the stricter reading, with a
      // '?' for flags that contradict each other.
      const char letter = d && h ? 'D' : h ? 'H' : u ? 'U' : '-';
      EXPECT_EQ(letter, c.frames[i].first) << "frame " << i;
      EXPECT_EQ(s.MousePosition(), c.frames[i].second) << "frame " << i;
    }
  }
}

TEST(InputStateTouch, BeganFrameIsReadWhereTheFingerWentDown) {
  InputState s;
  s.Queue(InputEvent::TouchBegin(0, kA));
  s.Queue(InputEvent::TouchMove(0, kB));
  s.Queue(InputEvent::TouchMove(0, {200, 300}));
  s.Queue(InputEvent::TouchEnd(0, {210, 310}));
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Began);
  EXPECT_EQ(s.TouchAt(0).position, kA);
  // Neither move needs a frame of its own, so both moves and the end are taken together. The delta
  // runs from the position last shown, kA, to the end's position: (210 - 100, 310 - 200) = (110,
  // 110).
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Ended);
  EXPECT_EQ(s.TouchAt(0).position, Vec2(210, 310));
  EXPECT_EQ(s.TouchAt(0).deltaPosition, Vec2(110, 110));
}

TEST(InputStateMouse, OutOfRangeButtonsReadFalseAndInjectingOneIsALogLine) {
  LogRecorder log;
  InputState s;
  s.Queue(InputEvent::MousePress(7, kA));
  s.Queue(InputEvent::MousePress(-1, kA));
  s.BeginFrame();
  EXPECT_FALSE(s.ButtonDown(7));
  EXPECT_FALSE(s.ButtonHeld(-1));
  // One warning for each of the two bad events. The count comes after the two reads above, so it
  // also shows that reading an out-of-range button adds no line.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST(InputStateTouch, PhasesOfOneFinger) {
  struct Case {
    const char* name;
    Frames frames;
    const char* expected;
  };
  // In "BEBS" frame 1 takes the end and leaves the begin waiting, frame 2 shows the new touch, and
  // frame 3 finds it at rest. In "BE.." the second end arrives when the finger is no longer
  // listed, so it changes nothing.
  const std::vector<Case> cases = {
      {"begin, move, rest, end",
       {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchMove(0, kB)}, {}, {InputEvent::TouchEnd(0)}}, "BMSE."},
      {"a tap inside one frame shows Began, then Ended", {{InputEvent::TouchBegin(0, kA), InputEvent::TouchEnd(0)}},
       "BE."},
      {"a move in the Began frame waits for the next", {{InputEvent::TouchBegin(0, kA), InputEvent::TouchMove(0, kB)}},
       "BMS"},
      {"a move to the same place is Stationary", {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchMove(0, kA)}},
       "BS"},
      {"cancel", {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchCancel(0)}}, "BC."},
      {"the same finger again in its Ended frame is a new touch next frame",
       {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchEnd(0), InputEvent::TouchBegin(0, kB)}}, "BEBS"},
      {"moves and ends of an unknown finger are dropped", {{InputEvent::TouchMove(0, kA), InputEvent::TouchEnd(0)}},
       ".."},
      {"a second end is dropped", {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchEnd(0)}, {InputEvent::TouchEnd(0)}},
       "BE.."},
      {"a begin for a finger already down is a move",
       {{InputEvent::TouchBegin(0, kA)}, {InputEvent::TouchBegin(0, kB)}}, "BMS"},
  };
  for (const Case& c : cases) EXPECT_EQ(TouchTrace(c.frames, strlen(c.expected)), c.expected) << c.name;
}

TEST(InputStateTouch, DeltaIsTheMoveSinceLastFrameAcrossSeveralEvents) {
  InputState s;
  s.Queue(InputEvent::TouchBegin(0, {10, 10}));
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).deltaPosition, Vec2());
  s.Queue(InputEvent::TouchMove(0, {15, 10}));
  s.Queue(InputEvent::TouchMove(0, {20, 12}));
  // Both moves are taken in this frame, and the delta is measured from the position of the
  // previous frame: (20 - 10, 12 - 10) = (10, 2), not the (5, 2) of the last event alone.
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Moved);
  EXPECT_EQ(s.TouchAt(0).position, Vec2(20, 12));
  EXPECT_EQ(s.TouchAt(0).deltaPosition, Vec2(10, 2));
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).deltaPosition, Vec2());
  // The end carries its own position into the last frame.
  s.Queue(InputEvent::TouchEnd(0, {25, 12}));
  s.BeginFrame();
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Ended);
  // From (20, 12), where the finger rested, to (25, 12).
  EXPECT_EQ(s.TouchAt(0).deltaPosition, Vec2(5, 0));
}

TEST(InputStateTouch, FingersKeepTheOrderTheyBeganInAndIdsAreTheirOwn) {
  InputState s;
  // The higher id begins first, so a list sorted by id would fail the checks below.
  s.Queue(InputEvent::TouchBegin(5, kA));
  s.Queue(InputEvent::TouchBegin(2, kB));
  s.BeginFrame();
  // ASSERT, because the lines below read indices that exist only if the count is right.
  ASSERT_EQ(s.TouchCount(), 2);
  EXPECT_EQ(s.TouchAt(0).fingerId, 5);
  EXPECT_EQ(s.TouchAt(1).fingerId, 2);

  // The first finger lifts: the second becomes index 0 one frame later, not in the Ended frame.
  s.Queue(InputEvent::TouchEnd(5));
  s.BeginFrame();
  ASSERT_EQ(s.TouchCount(), 2);
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Ended);
  s.BeginFrame();
  ASSERT_EQ(s.TouchCount(), 1);
  EXPECT_EQ(s.TouchAt(0).fingerId, 2);
  EXPECT_EQ(s.TouchAt(0).phase, TouchPhase::Stationary);
}

TEST(InputStateTouch, MoreFingersThanTheLimitAreDroppedWithALogLine) {
  LogRecorder log;
  InputState s;
  // The `<=` queues one begin more than fits. The ids run from 0 to kMaxTouches, and the last of
  // them is the one that finds no place, which the FindTouch check below confirms.
  for (int f = 0; f <= InputState::kMaxTouches; ++f) s.Queue(InputEvent::TouchBegin(f, kA));
  s.BeginFrame();
  EXPECT_EQ(s.TouchCount(), InputState::kMaxTouches);
  EXPECT_EQ(s.FindTouch(InputState::kMaxTouches), nullptr);
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(InputStateKeys, BackKeyFramesAndAutoRepeat) {
  InputState s;
  s.Queue(InputEvent::KeyDown(Key::Back));
  s.Queue(InputEvent::KeyDown(Key::Back));  // auto-repeat from the platform
  s.BeginFrame();
  EXPECT_TRUE(s.KeyDown(Key::Back));
  EXPECT_TRUE(s.KeyHeld(Key::Back));
  // Nothing was queued since the last frame, so this one shows whether the repeat was left
  // waiting: had it been deferred like a release, it could surface here as a second press.
  s.BeginFrame();
  EXPECT_FALSE(s.KeyDown(Key::Back)) << "a repeat must not read as a second press";
  EXPECT_TRUE(s.KeyHeld(Key::Back));
  // Keys follow the rule of the buttons, one change per frame. The up, the down and the second up
  // are queued at once and take three frames to show.
  s.Queue(InputEvent::KeyUp(Key::Back));
  s.Queue(InputEvent::KeyDown(Key::Back));
  s.Queue(InputEvent::KeyUp(Key::Back));
  s.BeginFrame();
  EXPECT_TRUE(s.KeyUp(Key::Back));
  s.BeginFrame();
  EXPECT_TRUE(s.KeyDown(Key::Back));
  s.BeginFrame();
  EXPECT_TRUE(s.KeyUp(Key::Back));
}

TEST(InputStateLifecycle, OnlyChangesOfFocusAndBackgroundAreReported) {
  InputState s;
  s.Queue(InputEvent::Focus(true));  // already in focus: no change
  s.Queue(InputEvent::Focus(false));
  s.Queue(InputEvent::Background(true));
  s.Queue(InputEvent::Focus(false));
  s.BeginFrame();
  // Four events, two changes. A new state is in focus, so Focus(true) changes nothing, and the
  // second Focus(false) repeats what is already so.
  ASSERT_EQ(s.LifecycleEvents().size(), 2u);
  EXPECT_EQ(s.LifecycleEvents()[0].kind, InputEvent::Kind::Focus);
  EXPECT_FALSE(s.LifecycleEvents()[0].flag);
  EXPECT_EQ(s.LifecycleEvents()[1].kind, InputEvent::Kind::Background);
  EXPECT_FALSE(s.HasFocus());
  EXPECT_TRUE(s.InBackground());
  // The list holds the changes of one frame and is empty after the next BeginFrame.
  s.BeginFrame();
  EXPECT_TRUE(s.LifecycleEvents().empty());
}

TEST(InputStateLifecycle, ClearForgetsHeldButtonsTouchesAndTheQueue) {
  InputState s;
  s.Queue(InputEvent::MousePress(0, kA));
  s.Queue(InputEvent::TouchBegin(0, kA));
  // Focus and, further down, mouse presence are moved off the values a new state has, so that the
  // checks after Clear can see them come back.
  s.Queue(InputEvent::Focus(false));
  s.BeginFrame();
  // Left in the queue on purpose, with no BeginFrame before Clear, so that Clear has a waiting
  // event to drop.
  s.Queue(InputEvent::MouseRelease(0));
  s.SetMousePresent(false);
  s.Clear();
  s.BeginFrame();
  EXPECT_FALSE(s.ButtonHeld(0));
  EXPECT_FALSE(s.ButtonUp(0));
  EXPECT_EQ(s.TouchCount(), 0);
  EXPECT_TRUE(s.HasFocus());
  EXPECT_TRUE(s.MousePresent());
  EXPECT_EQ(s.QueuedCount(), 0u);
}
