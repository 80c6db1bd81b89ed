// A frame of input allocates nothing once its buffers have grown: fingers moving, clicks, keys.
// A binary of its own, because it replaces the global operator new to count.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "harness/counting_new.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

// One busy frame: four fingers down and moving, one lifting and coming back; every fourth frame
// a click shorter than a frame (its release waits a frame, and the moves after it one more); the
// back key.
void BusyFrame(int frame) {
  const float t = float(frame);
  for (int f = 0; f < 4; ++f) Input::MoveTouch(f, {100 + 10 * t, 50 + 20 * float(f)});
  if (frame % 3 == 0) Input::EndTouch(3);
  if (frame % 3 == 1) Input::BeginTouch(3, {5, 5});
  if (frame % 4 == 0) {
    Input::PressMouse({t, t});
    Input::ReleaseMouse();
  }
  Input::MoveMouse({t + 1, t});
  // The back key goes down and up every other frame; a key toggled every frame would queue up
  // behind the moves that wait for the frame after a release.
  if (frame % 4 == 1) Input::PressKey(Key::Back);
  if (frame % 4 == 3) Input::ReleaseKey(Key::Back);
  Input::BeginFrame();
}

}  // namespace

TEST(InputSteadyState, FramesAllocateNothing) {
  Input::Reset();
  for (int f = 0; f < 4; ++f) Input::BeginTouch(f, {0, 0});
  for (int frame = 0; frame < 20; ++frame) BusyFrame(frame);  // buffers grow to their size
  const long before = harness::Allocations();
  bool cameBack = false;
  for (int frame = 20; frame < 200; ++frame) {
    BusyFrame(frame);
    const engine::Touch* three = Input::State().FindTouch(3);
    if (frame >= 194) cameBack |= three && three->phase == engine::TouchPhase::Began;
  }
  EXPECT_EQ(harness::Allocations() - before, 0);
  // The frames did their work: finger 3 came back down lately, and waiting events did not pile up.
  EXPECT_TRUE(cameBack);
  EXPECT_LT(Input::State().QueuedCount(), 32u);
  Input::Reset();
}
