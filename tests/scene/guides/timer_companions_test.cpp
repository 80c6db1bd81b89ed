// The timer's companions as scene data places them: the trigger's entries, the "mm:ss" read-out
// and the repeating interval callback.
#include "engine/reflect.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "guides_fixture.h"
#include "scene/guides/interval_timer.h"
#include "scene/guides/timer.h"
#include "scene/guides/timer_event_trigger.h"
#include "scene/guides/timer_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scene-data bindings land here: Hit("name") records the name and the frame.
class Probe : public engine::Component {
 public:
  static inline std::vector<std::string> hits;
  void Hit(const std::string& what) { hits.push_back(what + " @" + std::to_string(engine::Time::FrameCount())); }
  static void Reflect(engine::TypeBuilder<Probe>& t) { t.Method("Hit", &Probe::Hit); }
};

void RegisterProbe() { engine::Registry::Register<Probe>("Probe"); }

class CompanionsTest : public guides_test::GuidesTest {
 protected:
  CompanionsTest() : GuidesTest(RegisterProbe) { Probe::hits.clear(); }
};

std::string Entry(const char* timeLeft, const char* name) {
  return std::string(R"({"timeLeft": )") + timeLeft +
         R"(, "callback": [{"target": {"ref": "Target", "component": "Probe"}, "method": "Hit", "arg": ")" + name +
         "\"}]}";
}

// Entries fire once, in the frame the remaining time first drops to or below them. Nothing fires
// in the first running frame (the last remaining time seen starts at 0), so an entry at the full
// length is never reached, and one at 0 is missed because the timer ends and refills first.
TEST_F(CompanionsTest, TriggerEntriesFireWhereTheRemainingTimeCrossesThem) {
  UseFrameSeconds(0.25f);
  engine::GameObject* g = Build(R"({"name": "Target", "components": [{"Probe": {}}, {"Timer": {"MaxTime": 3}},
    {"TimerEventTrigger": {"entry": [)" + Entry("1.0", "one") + "," + Entry("2.75", "first-frame") + "," +
                                Entry("3", "full") + "," + Entry("0", "zero") + "," + Entry("1.1", "one-ish") +
                                "]}}]}");
  ASSERT_NE(g, nullptr);
  Timer* t = g->GetComponent<Timer>();
  auto* trigger = g->GetComponent<TimerEventTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->timer.Get(), t);
  ASSERT_EQ(trigger->entry.size(), 5u);
  world_.RunFrames(1);
  const int start = engine::Time::FrameCount();
  auto at = [start](const char* what, int frame) { return std::string(what) + " @" + std::to_string(start + frame); };
  t->Play();
  world_.RunFrames(14);
  // 1.0 s remain after frame 8; 1.1 is crossed in the same frame (1.25 > 1.1 >= 1.0), after "one"
  // in list order. 2.75 remains after frame 1, the first running frame, so it never fires.
  EXPECT_EQ(Probe::hits, (std::vector<std::string>{at("one", 8), at("one-ish", 8)}));

  Probe::hits.clear();
  t->Play();  // a second run fires them again; its first frame still sees the last run's 0.25 s
  world_.RunFrames(14);
  EXPECT_EQ(Probe::hits, (std::vector<std::string>{at("one", 22), at("one-ish", 22)}));
}

TEST_F(CompanionsTest, TriggerWithoutATimerSaysSoAndDoesNothing) {
  world_.Log().Clear();
  auto tpl = engine::Template::Parse("test.json", R"({"objects": [{"name": "Lonely",
    "components": [{"TimerEventTrigger": {"entry": [{"timeLeft": 1}]}}]}]})");
  engine::Instantiate(tpl);
  EXPECT_TRUE(world_.Log().Contains("has no Timer", engine::LogLevel::Warning));
  world_.RunFrames(3);
}

TEST(TimerUIFormat, MinutesAndSecondsWithoutHours) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {65.7f, "01:05"}, {0, "00:00"}, {9.99f, "00:09"}, {59.9996f, "01:00"}, {59.9994f, "00:59"},
      {3725, "02:05"}, {-3, "00:00"}, {600, "10:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimerUI::FormatTime(c.seconds), c.text) << c.seconds << " s";
}

TEST_F(CompanionsTest, TimerUIShowsTheRunningTimeAndLeavesTheTextAloneWithoutATimer) {
  engine::GameObject* g = Build(R"({"name": "Clock", "components": [{"Text": {"text": "ready"}},
    {"Timer": {"MaxTime": 65.7}}, {"TimerUI": {"timerText": {"ref": "Clock"}}}]})");
  ASSERT_NE(g, nullptr);
  auto* text = g->GetComponent<engine::ui::Text>();
  auto* ui = g->GetComponent<TimerUI>();
  Timer* t = g->GetComponent<Timer>();
  world_.RunFrames(2);
  EXPECT_EQ(text->text, "ready");  // no timer set yet
  ui->SetTimer(t);
  world_.RunFrames(1);
  EXPECT_EQ(text->text, "00:00");  // not played yet: nothing remains
  t->Play();
  world_.RunFrames(1);
  EXPECT_EQ(text->text, "01:05");
  world_.RunSeconds(6);
  EXPECT_EQ(text->text, "00:59");
}

class IntervalTimerTest : public guides_test::GuidesTest {};

TEST_F(IntervalTimerTest, CallsBackOncePerIntervalCarryingTheRemainder) {
  UseFrameSeconds(0.5f);
  IntervalTimer* it = engine::GameObject::Create("Interval")->AddComponent<IntervalTimer>();
  world_.RunFrames(1);
  const int start = engine::Time::FrameCount();
  std::vector<float> calls;  // seconds since Play
  it->Play(0.75f, [&] { calls.push_back(0.5f * float(engine::Time::FrameCount() - start)); });
  world_.RunFrames(6);
  EXPECT_EQ(calls, (std::vector<float>{1.0f, 1.5f, 2.5f, 3.0f}));
  it->Stop();
  world_.RunFrames(4);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_FALSE(it->isPlay);
  EXPECT_FLOAT_EQ(it->timer, 0);
}

TEST_F(IntervalTimerTest, ZeroIntervalCallsEveryFrameAndACallbackMayReplaceItself) {
  IntervalTimer* it = engine::GameObject::Create("Interval")->AddComponent<IntervalTimer>();
  world_.RunFrames(1);
  int first = 0, second = 0;
  it->Play(0, [&] {
    if (++first == 3) it->Play(0, [&] { ++second; });
  });
  world_.RunFrames(6);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 3);
}

}  // namespace
