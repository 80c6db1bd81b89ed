// Input as game code meets it: applied in the world's Input phase, events to listeners, the UI hook.
#include "engine/input/input.h"

#include "engine/game_object.h"
#include "engine/world.h"

#include "harness/log_recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::World;

namespace {

using harness::LogRecorder;

// Records what its OnUpdate saw of button 0 each frame.
class ButtonWatcher : public engine::Component {
 public:
  // One letter per update, oldest first. Down is tested before held because both are true in the
  // frame of a press.
  std::vector<char> seen;

 protected:
  void OnUpdate() override {
    seen.push_back(Input::GetMouseButtonDown(0) ? 'D' : Input::GetMouseButton(0) ? 'H'
                                                      : Input::GetMouseButtonUp(0) ? 'U'
                                                                                   : '-');
  }
};

// Input and World are used through static calls, so their state would leak from one test to the
// next. Both are reset before and after each test. The hook is cleared as well, because the hooks
// set below capture local variables of a test body by reference and must not be called once that
// body has returned.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Input::Reset();
    Input::SetPointerOverUIHook(nullptr);
  }
  void TearDown() override {
    Input::SetPointerOverUIHook(nullptr);
    Input::Reset();
    World::Reset();
  }
};

}  // namespace

TEST_F(InputTest, UpdatesOfTheFrameSeeWhatWasQueuedBeforeIt) {
  Input::Install();
  Input::Install();  // twice is once: a second handler would wipe the frame's down flags
  auto* watcher = engine::GameObject::Create("watcher")->AddComponent<ButtonWatcher>();
  // Gives the leading '-' of the expected trace. The press is queued after it and belongs to the
  // next step.
  World::Step();  // its first update runs here
  Input::PressMouse({10, 10});
  World::Step();
  World::Step();
  Input::ReleaseMouse();
  World::Step();
  World::Step();
  EXPECT_EQ(std::string(watcher->seen.begin(), watcher->seen.end()), "-DHU-");
}

TEST_F(InputTest, InstallingAgainAfterAResetKeepsInputFlowing) {
  Input::Install();
  World::Reset();
  // Installing once per world is the rule, not once per process: the new world needs its own
  // handler, or the key press below would never be applied.
  Input::Install();
  Input::PressKey(Key::Back);
  World::Step();
  EXPECT_TRUE(Input::BackKeyDown());
  World::Step();
  EXPECT_FALSE(Input::BackKeyDown());
  // No key-up was queued, so the key stays held although its down flag lasted a single frame.
  EXPECT_TRUE(Input::GetKey(Key::Back));
}

TEST_F(InputTest, FocusAndBackgroundListenersRunInOrderAndWhatTheyQueueWaits) {
  std::vector<std::string> calls;
  Input::focusChanged.AddListener([&](bool focus) {
    calls.push_back(focus ? "focus" : "blur");
    Input::PressMouse({1, 1});  // applied next frame, not this one
  });
  Input::backgroundChanged.AddListener([&](bool away) { calls.push_back(away ? "away" : "back"); });
  Input::SetFocus(false);
  Input::SetInBackground(true);
  Input::SetInBackground(false);
  // The frame is started directly, without a world step, since listeners are called from within
  // BeginFrame itself.
  Input::BeginFrame();
  // Away and back inside one frame: both are told, in order.
  EXPECT_EQ(calls, (std::vector<std::string>{"blur", "away", "back"}));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Input::BeginFrame();
  // The second frame applies the press queued by the listener and calls no listener again, because
  // focus and background did not change.
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::HasFocus());
  EXPECT_FALSE(Input::InBackground());
}

// Two changes are pending when the first listener resets everything. The rest of that frame's
// changes must be given up: the background change is not delivered, and focus is back at its
// starting value of true.
TEST_F(InputTest, AListenerThatResetsInputDoesNotBreakTheFrame) {
  int calls = 0;
  Input::focusChanged.AddListener([&](bool) {
    ++calls;
    Input::Reset();
  });
  Input::SetFocus(false);
  Input::SetInBackground(true);
  Input::BeginFrame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Input::HasFocus());
}

TEST_F(InputTest, PointerOverUIAsksTheHookOnlyForPointersThatExist) {
  std::vector<std::pair<int, Vec2>> asked;
  Input::SetPointerOverUIHook([&](int id, Vec2 p) {
    asked.emplace_back(id, p);
    return p.x < 100;
  });
  Input::MoveMouse({50, 20});
  Input::BeginTouch(3, {300, 40});
  Input::BeginFrame();

  // With no argument the question is about the mouse. It stands at x 50, below the hook's limit of
  // 100, while finger 3 at x 300 is outside it.
  EXPECT_TRUE(Input::IsPointerOverUI());
  EXPECT_FALSE(Input::IsPointerOverUI(3));
  EXPECT_FALSE(Input::IsPointerOverUI(4)) << "no such finger";
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::make_pair(Input::kMousePointerId, Vec2(50, 20)));
  EXPECT_EQ(asked[1], std::make_pair(3, Vec2(300, 40)));

  // Takes effect at once, without a new frame, and the hook is not asked about a mouse that is not
  // there.
  Input::SetMousePresent(false);
  EXPECT_FALSE(Input::IsPointerOverUI()) << "no mouse, nothing under it";
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(InputTest, ACapturedPointerIsOverUIWhateverTheHookSays) {
  int asked = 0;
  Input::SetPointerOverUIHook([&](int, Vec2) {
    ++asked;
    return false;
  });
  Input::MoveMouse({50, 20});
  Input::BeginFrame();
  Input::SetPointerCaptured(true);
  // Capture is checked before the hook and before the pointer is looked up, which is why the count
  // of questions stays at zero even for an unknown finger.
  EXPECT_TRUE(Input::IsPointerOverUI());
  EXPECT_TRUE(Input::IsPointerOverUI(7)) << "every pointer, also one not on the screen yet";
  EXPECT_EQ(asked, 0);
  Input::SetPointerCaptured(false);
  EXPECT_FALSE(Input::IsPointerOverUI());
  EXPECT_EQ(asked, 1);
  Input::SetPointerCaptured(true);
  Input::Reset();
  EXPECT_FALSE(Input::IsPointerCaptured()) << "a reset lets go";
}

TEST_F(InputTest, BadAnswersFromTheHookAreFalse) {
  LogRecorder log;
  EXPECT_FALSE(Input::IsPointerOverUI()) << "no hook yet";
  Input::SetPointerOverUIHook([](int, Vec2) -> bool { throw std::runtime_error("ui gone"); });
  EXPECT_FALSE(Input::IsPointerOverUI());
  // The single error comes from the hook that threw. Having no hook at all is an ordinary state
  // and logs nothing.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("ui gone"), std::string::npos);
}

TEST_F(InputTest, GetTouchOutOfRangeIsALogLineAndAnEmptyTouch) {
  LogRecorder log;
  Input::BeginTouch(0, {5, 5});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  const engine::Touch none = Input::GetTouch(1);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_EQ(none.phase, engine::TouchPhase::Canceled);
  // One touch is down, so index 0 is the only valid one; 1 and -1 each log an error. The empty
  // touch carries finger id -1, which cannot be confused with finger 0.
  EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
  EXPECT_EQ(log.Errors().size(), 2u);
}
