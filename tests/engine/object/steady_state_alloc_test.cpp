// The frame loop allocates nothing once warm: counted through a replaced global operator new, so
// this lives in its own test program.
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include "harness/counting_new.h"

namespace {

using namespace engine;

class Spinner : public Component {
 public:
  float angle = 0;
  Event<float> turned;

 protected:
  void OnUpdate() override {
    angle += 90 * Time::DeltaTime();
    transform()->SetLocalEulerAngles({0, 0, angle});
    turned.Invoke(angle);
  }
  void OnLateUpdate() override { last = transform()->Position() + transform()->Up(); }
  Vec3 last;
};

Routine Forever() {
  for (;;) co_await NextFrame();
}

TEST(SteadyStateTest, AWarmFrameAllocatesNothing) {
  World::Reset();
  GameObject* root = GameObject::Create("root");
  float total = 0;
  for (int i = 0; i < 1000; ++i) {
    GameObject* g = GameObject::Create("spinner", i % 2 ? root->transform() : nullptr);
    auto* s = g->AddComponent<Spinner>();
    s->turned.AddListener([&total](float a) { total += a; }, s);
    if (i % 10 == 0) s->StartRoutine(Forever());
  }
  World::AddPhaseHandler(Phase::Render, [] {});
  World::StepFrames(5);  // starts, first passes, buffers grown

  long before = harness::Allocations();
  World::StepFrames(30);
  EXPECT_EQ(harness::Allocations() - before, 0);
  EXPECT_GT(total, 0);
  World::Reset();
}

}  // namespace
