// Delayed and end-of-frame callbacks.
#include "core_util_fixture.h"

namespace utiltest {
namespace {

// Checks callbacks that wait for game time or for the end of the frame. They start in two ways: on
// the Util service, or as a routine on a component of the caller's, which then ends with that
// component. Lengths are counted in frames of 1/30 s, so 2 s are 60 frames.
TEST_F(UtilTest, ADelayOfZeroWaitsOneFrameEvenWhilePaused) {
  Util* util = Util::Instance();
  SetTimeScale(0);
  int ran = 0;
  RunInFrame([&] {
    util->DelayCallback(0, [&] { ++ran; });
    // A negative length is treated like 0: it waits the one frame too.
    util->DelayCallback(-1, [&] { ++ran; });
  });
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 2);
}

TEST_F(UtilTest, ADelayWithoutACallbackJustEnds) {
  Util* util = Util::Instance();
  util->DelayCallback(0.1f, nullptr);
  const engine::RoutineHandle handle = util->DelayEndOfFrameCallback(nullptr);
  // 0.1 s is three frames; the fourth leaves one to spare.
  Frames(4);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(UtilTest, TheEndOfFrameCallbackRunsAfterTheFrameIsRendered) {
  Util* util = Util::Instance();
  std::vector<std::string> order;
  engine::World::AddPhaseHandler(engine::Phase::Render, [&] { order.push_back("render"); });
  struct Asker : engine::Component {
    std::vector<std::string>* order = nullptr;
    engine::RoutineHandle handle;
    void OnUpdate() override {
      // Asks once: by the next update the order is no longer empty.
      if (handle || !order->empty()) return;
      order->push_back("update");
      handle = Util::Instance()->DelayEndOfFrameCallback([this] { order->push_back("end of frame"); });
    }
  };
  auto* asker = Make("Asker")->AddComponent<Asker>();
  // Must be set before the first frame, since OnUpdate reads through it.
  asker->order = &order;
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "render", "end of frame"}));
  EXPECT_FALSE(asker->handle.IsRunning());
  (void)util;
}

TEST_F(UtilTest, ADelayedCallOfAStepDiesWithTheStep) {
  struct Case {
    const char* what;
    void (*end)(engine::GameObject*);
    int expected;
  };
  const Case cases[] = {
      {"step stays", [](engine::GameObject*) {}, 1},
      {"step deactivated", [](engine::GameObject* g) { g->SetActive(false); }, 0},
      {"step destroyed", [](engine::GameObject* g) { engine::Destroy(g); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* object = Make("Step");
    auto* step = object->AddComponent<Step>();
    int ran = 0;
    // Started on the step and not on the service, so deactivating or destroying the step ends the
    // wait.
    step->StartRoutine(Util::DelayCallbackCoroutine(2, [&] { ++ran; }));
    Frames(30);
    c.end(object);
    // 30 + 40 = 70 frames in all, past the 60 the delay needs, so a call that survived its step
    // would be counted.
    Frames(40);
    EXPECT_EQ(ran, c.expected);
  }
}

}  // namespace
}  // namespace utiltest
