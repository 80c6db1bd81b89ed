// SmoothSlider: glides that land on their targets, the full event, ratio events that fire once,
// draining, and the gauge as scene data places it.
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "harness/headless_world.h"
#include "scene/ui/smooth_slider.h"
#include "scene/ui/ui_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

harness::HeadlessWorldOptions Options() {
  harness::HeadlessWorldOptions o;
  o.registerTypes = RegisterSceneUiTypes;
  return o;
}

class SmoothSliderTest : public ::testing::Test {
 protected:
  SmoothSliderTest() {
    world_.RunFrames(1);  // from here on every frame has a step of game time
    engine::GameObject* g = engine::GameObject::Create("Gauge");
    slider_ = g->AddComponent<engine::ui::Slider>();
    gauge_ = g->AddComponent<SmoothSlider>();
    gauge_->OnFullCharged.AddListener([this] { ++fulls_; });
  }

  // Runs frames until no glide is left, checking on every frame that the value stays in range:
  // filling, never past the target (but for the hair that lands it on the maximum).
  void RunOut(bool filling = true, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && engine::World::Routines().RunningCount() > 0; ++i) {
      world_.RunFrames(1);
      if (filling) {
        ASSERT_LE(gauge_->Value(), gauge_->ToValue() + 1e-4f) << "frame " << i;
      }
      ASSERT_LE(gauge_->Value(), slider_->MaxValue()) << "frame " << i;
    }
    ASSERT_EQ(engine::World::Routines().RunningCount(), 0u) << "a glide never ended";
  }

  harness::HeadlessWorld world_{Options()};
  engine::ui::Slider* slider_ = nullptr;
  SmoothSlider* gauge_ = nullptr;
  int fulls_ = 0;
};

TEST_F(SmoothSliderTest, FindsTheSliderOnItsObject) {
  EXPECT_EQ(gauge_->Slider(), slider_);
  gauge_->Init(7);
  EXPECT_EQ(slider_->MaxValue(), 7);
  EXPECT_EQ(gauge_->Value(), 0);
  EXPECT_EQ(gauge_->ToValue(), 0);
}

// The step that passes the target is cut back to it, so a glide ends exactly on its amount after
// as many frame steps as its time covers. The first step runs inside the call; a call between
// frames belongs to the coming frame, so the second step comes in the frame after that.
TEST_F(SmoothSliderTest, AGlideLandsExactlyOnItsTarget) {
  struct Case {
    float amount, time;
    int steps;
  } cases[] = {{1, 0.25f, 8}, {0.5f, 0.1f, 3}, {2, 1, 30}, {1, 0, 1}, {3, 0.3f, 9}};
  for (const Case& c : cases) {
    gauge_->Init(10);
    gauge_->AddProgress(c.amount, c.time);
    if (c.steps > 1) {
      world_.RunFrames(c.steps - 1);  // the coming frame plus all steps but the last
      EXPECT_LT(gauge_->Value(), c.amount) << c.amount << " over " << c.time << " s, a step early";
      world_.RunFrames(1);
    }
    EXPECT_EQ(gauge_->Value(), c.amount) << c.amount << " over " << c.time << " s";
    RunOut();
    EXPECT_EQ(gauge_->Value(), c.amount) << c.amount << " over " << c.time << " s";
  }
  EXPECT_EQ(fulls_, 0);
}

// Three catches in one frame: three glides run at once, never past the summed target, and the
// one that fills the gauge ends them all and raises the full event once, at exactly 3.
TEST_F(SmoothSliderTest, ThreeQuickAddsFillTheGaugeOnce) {
  gauge_->Init(3);
  float valueAtFull = -1;
  gauge_->OnFullCharged.AddListener([&] { valueAtFull = gauge_->Value(); });
  for (int i = 0; i < 3; ++i) gauge_->AddProgress(1, 0.3f);
  EXPECT_EQ(gauge_->ToValue(), 3);
  RunOut();
  EXPECT_EQ(fulls_, 1);
  EXPECT_EQ(valueAtFull, 3);
  EXPECT_TRUE(gauge_->IsFullCharged());

  gauge_->AddProgress(1, 0.3f);  // a full gauge takes no more
  EXPECT_EQ(engine::World::Routines().RunningCount(), 0u);
  EXPECT_EQ(gauge_->ToValue(), 3);
  world_.RunFrames(15);
  EXPECT_EQ(fulls_, 1);
}

// Ten catches one after another, as the bed-run game charges them: float error of the summed
// frame steps must not leave the gauge a hair below full for good.
TEST_F(SmoothSliderTest, SteppedCatchesReachTheMaximumExactly) {
  struct Case {
    float max, amount, time;
  } cases[] = {{10, 1, 0.3f}, {1, 0.1f, 0.3f}, {2.1f, 0.7f, 0.45f}, {6, 0.2f, 0.07f}};
  for (const Case& c : cases) {
    fulls_ = 0;
    gauge_->Init(c.max);
    const int adds = int(std::lround(c.max / c.amount));
    for (int i = 0; i < adds; ++i) {
      gauge_->AddProgress(c.amount, c.time);
      RunOut();
    }
    EXPECT_EQ(gauge_->Value(), c.max) << adds << " x " << c.amount << " into " << c.max;
    EXPECT_EQ(fulls_, 1) << adds << " x " << c.amount << " into " << c.max;
  }
}

TEST_F(SmoothSliderTest, ARatioEventFiresOnceDuringTheGlideThatPassesIt) {
  gauge_->Init(10);
  std::vector<float> firedAt;
  gauge_->AddEvent(0.5f, [&] { firedAt.push_back(gauge_->Value()); });
  gauge_->AddProgress(4, 0.4f);
  RunOut();
  EXPECT_TRUE(firedAt.empty());
  gauge_->AddProgress(3, 0.3f);  // steps of 1/3 of a unit: the one past 5 fires it
  RunOut();
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_GE(firedAt[0], 5);
  EXPECT_LT(firedAt[0], 5 + 1.0f / 3 + 1e-4f);
  gauge_->AddProgress(2, 0.2f);
  RunOut();
  gauge_->SetProgress(6);
  EXPECT_EQ(firedAt.size(), 1u);
  EXPECT_EQ(gauge_->PendingEventCount(), 0);
}

// One step past several ratios fires each of them, in the order they were added; an event at 0
// fires at the first test, a SetProgress or a glide's first step inside its call.
TEST_F(SmoothSliderTest, EventsDueTogetherFireInTheOrderAdded) {
  gauge_->Init(10);
  std::vector<std::string> fired;
  auto add = [&](float ratio, std::string name) { gauge_->AddEvent(ratio, [&fired, name] { fired.push_back(name); }); };
  add(0.3f, "0.3");
  add(0.1f, "0.1");
  add(0.9f, "0.9");
  add(0.3f, "0.3 again");  // a ratio already used is an event of its own
  gauge_->SetProgress(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"0.3", "0.1", "0.3 again"}));

  fired.clear();
  add(0, "zero");
  gauge_->AddProgress(0.1f, 1);
  EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));
  EXPECT_EQ(gauge_->PendingEventCount(), 1);  // 0.9 waits
  gauge_->ClearEvents();
  gauge_->SetProgress(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));
}

// Actions may test, add and clear while a pass runs: nothing fires twice, a cleared event does
// not fire, and an event added during the pass waits for the next test.
TEST_F(SmoothSliderTest, ActionsMayChangeTheEventsWhileTheyFire) {
  gauge_->Init(10);
  std::vector<std::string> fired;
  gauge_->AddEvent(0.1f, [&] {
    fired.push_back("first");
    gauge_->SetProgress(gauge_->Value());  // a nested test
    gauge_->AddEvent(0.2f, [&] { fired.push_back("added"); });
  });
  gauge_->AddEvent(0.2f, [&] {
    fired.push_back("second");
    gauge_->ClearEvents();
  });
  gauge_->AddEvent(0.3f, [&] { fired.push_back("cleared"); });
  gauge_->SetProgress(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(gauge_->PendingEventCount(), 1);

  // An action that throws is logged; the others of the pass still run.
  gauge_->AddEvent(0.4f, [&] { throw std::runtime_error("bad level"); });
  gauge_->AddEvent(0.4f, [&] { fired.push_back("after the throw"); });
  gauge_->SetProgress(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "added", "after the throw"}));
  EXPECT_TRUE(world_.Log().Contains("bad level", engine::LogLevel::Error));
  EXPECT_EQ(gauge_->PendingEventCount(), 0);
}

TEST_F(SmoothSliderTest, SetProgressAtOrAboveTheMaximumRaisesFullEachTime) {
  struct Case {
    float value;
    int fulls;
    float result;
  } cases[] = {{9.9f, 0, 9.9f}, {10, 1, 10}, {15, 1, 10}, {10, 1, 10}, {3, 0, 3}, {-2, 0, 0}};
  gauge_->Init(10);
  for (const Case& c : cases) {
    fulls_ = 0;
    bool fullSeen = false;
    const auto id = gauge_->OnFullCharged.AddListener([&] { fullSeen = gauge_->IsFullCharged(); });
    gauge_->SetProgress(c.value);
    gauge_->OnFullCharged.RemoveListener(id);
    EXPECT_EQ(fulls_, c.fulls) << c.value;
    EXPECT_EQ(fullSeen, c.fulls > 0) << c.value << ": the value is written before listeners hear it";
    EXPECT_FLOAT_EQ(gauge_->Value(), c.result) << c.value;
    EXPECT_EQ(gauge_->ToValue(), 0) << c.value;
  }
}

// A drain moves the value down by its amount (clamped at its target) and tests no events.
TEST_F(SmoothSliderTest, DrainingFiresNothing) {
  gauge_->Init(10);
  gauge_->SetProgress(5);
  gauge_->AddProgress(5, 0);  // toValue 5, already there
  int fired = 0;
  gauge_->AddEvent(0.2f, [&] { ++fired; });  // due, but only a filling step tests it
  gauge_->AddProgress(-2, 0.2f);
  EXPECT_EQ(gauge_->ToValue(), 3);
  RunOut(false);
  EXPECT_EQ(gauge_->Value(), 3);
  EXPECT_EQ(fired, 0);
  gauge_->AddProgress(0.5f, 0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(SmoothSliderTest, InitEmptiesTheGaugeButKeepsPendingEvents) {
  gauge_->Init(4);
  int fired = 0;
  gauge_->AddEvent(0.9f, [&] { ++fired; });
  gauge_->AddProgress(2, 0.2f);
  RunOut();
  gauge_->Init(8);
  EXPECT_EQ(gauge_->Value(), 0);
  EXPECT_EQ(gauge_->ToValue(), 0);
  EXPECT_EQ(gauge_->PendingEventCount(), 1);
  gauge_->SetProgress(7.5f);
  EXPECT_EQ(fired, 1);
  gauge_->ResetValue();
  EXPECT_EQ(gauge_->Value(), 0);
}

TEST_F(SmoothSliderTest, GlidesCountGameTime) {
  gauge_->Init(10);
  engine::Time::SetTimeScale(0);
  world_.RunFrames(1);  // the new scale holds from the next frame
  gauge_->AddProgress(1, 0.5f);
  world_.RunFrames(30);
  EXPECT_EQ(gauge_->Value(), 0);
  engine::Time::SetTimeScale(1);
  RunOut();
  EXPECT_EQ(gauge_->Value(), 1);
}

// Bad amounts and times neither hang nor poison the gauge.
TEST_F(SmoothSliderTest, BadAmountsAndTimesAreSafe) {
  gauge_->Init(10);
  gauge_->AddProgress(NAN, 1);
  gauge_->AddProgress(INFINITY, 1);
  gauge_->SetProgress(NAN);
  EXPECT_EQ(gauge_->ToValue(), 0);
  EXPECT_EQ(gauge_->Value(), 0);
  EXPECT_EQ(world_.Log().Count("is not a number", engine::LogLevel::Error), 3);

  gauge_->AddProgress(1, -1);  // no time: at once
  gauge_->AddProgress(1, NAN);
  EXPECT_EQ(gauge_->Value(), 2);
  RunOut();
  EXPECT_EQ(gauge_->ToValue(), 2);
}

TEST(SmoothSliderWithoutSlider, SaysSoAndDoesNothing) {
  harness::HeadlessWorld world(Options());
  world.RunFrames(1);
  auto* gauge = engine::GameObject::Create("Bare")->AddComponent<SmoothSlider>();
  gauge->Init(3);
  gauge->AddProgress(1, 0.3f);
  gauge->SetProgress(2);
  world.RunFrames(10);
  EXPECT_EQ(gauge->Value(), 0);
  EXPECT_FALSE(gauge->IsFullCharged());
  EXPECT_EQ(gauge->GetChargedRatio(), 0);
  EXPECT_EQ(world.Log().Count("needs a slider", engine::LogLevel::Error), 3);
}

// Placed by scene data: the slider is found on the object, Init and SetProgress are bound to a
// button-like event and the full event switches an object on.
TEST(SmoothSliderSceneData, BindingsReachTheGauge) {
  harness::HeadlessWorld world(Options());
  auto tpl = engine::Template::Parse("gauge.json", R"({"objects": [{"name": "Root", "children": [
      {"name": "Done", "active": false},
      {"name": "Gauge", "components": [{"Slider": {}}, {"SmoothSlider": {
        "OnFullCharged": [{"target": {"ref": "Root/Done"}, "method": "SetActive", "arg": true}]}}]}]}]})");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject* root = engine::Instantiate(tpl);
  ASSERT_NE(root, nullptr);
  ASSERT_FALSE(world.Log().HasErrors()) << world.Log().Dump();
  auto* gauge = root->transform()->Find("Gauge")->gameObject()->GetComponent<SmoothSlider>();
  ASSERT_NE(gauge, nullptr);
  EXPECT_NE(gauge->slider.Get(), nullptr);

  for (auto [method, arg] : {std::pair{"Init", 2.0f}, {"SetProgress", 2.0f}})
    ASSERT_TRUE(engine::Registry::Invoke(*gauge, method, arg)) << method;
  EXPECT_TRUE(root->transform()->Find("Done")->gameObject()->ActiveSelf());
}

}  // namespace
