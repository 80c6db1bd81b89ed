// Timer: the countdown, its per-second and end events, pausing, and holds that add up over
// several touches the way the hold-to-treat targets use it.
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/reflect.h"
#include "engine/time.h"
#include "guides_fixture.h"
#include "scene/guides/timer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using guides_test::GuidesTest;

// What a timer said, frame by frame.
struct TimerLog {
  std::vector<std::string> events;
  void Attach(Timer* t) {
    t->OnTimerChanged.AddListener([this](int s) { events.push_back("changed " + std::to_string(s) + " @" + Frame()); });
    t->OnTimerEnd.AddListener([this] { events.push_back("end @" + Frame()); });
  }
  static std::string Frame() { return std::to_string(engine::Time::FrameCount()); }
};

Timer* NewTimer(float maxTime, const char* name = "Timer") {
  Timer* t = engine::GameObject::Create(name)->AddComponent<Timer>();
  t->SetMaxTime(maxTime);
  return t;
}

TEST(TimerRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float in;
    int out;
  } cases[] = {
      {2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {-0.5f, 0}, {1.5f, 2}, {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3},
      {-2.7f, -3}, {0.0f, 0}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {NAN, 0}, {INFINITY, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(Timer::RoundHalfEven(c.in), c.out) << "round(" << c.in << ")";
}

class TimerTest : public GuidesTest {};

// 3 s at frames of 0.25 s: the number changes as 2.5, 1.25 and 0.5 s remain (1.5 still reads 2),
// and the end comes in the frame that reaches 0.
TEST_F(TimerTest, CountsDownInQuarterSecondFrames) {
  UseFrameSeconds(0.25f);
  Timer* t = NewTimer(3);
  TimerLog log;
  log.Attach(t);
  world_.RunFrames(1);  // the timer's first frame passes before it runs
  const int start = engine::Time::FrameCount();
  t->Play();
  std::vector<std::string> expected;
  for (auto [event, frame] : {std::pair{"changed 2", 2}, {"changed 1", 7}, {"changed 0", 10}, {"end", 12}})
    expected.push_back(std::string(event) + " @" + std::to_string(start + frame));
  world_.RunFrames(14);
  EXPECT_EQ(log.events, expected);
  EXPECT_FALSE(t->IsRunning());
  EXPECT_FLOAT_EQ(t->CurTime(), 3);
}

// Summed 1/30 s frames carry float error; a length of whole frames still ends on its last one.
TEST_F(TimerTest, FloatErrorOfSummedFramesCostsNoFrame) {
  for (auto [length, frames] : {std::pair{0.1f, 3}, {0.5f, 15}, {1.0f, 30}, {1.5f, 45}, {2.0f, 60}, {3.0f, 90}}) {
    Timer* t = NewTimer(length);
    world_.RunFrames(1);
    int ends = 0, endFrame = 0;
    const int start = engine::Time::FrameCount();
    t->OnTimerEnd.AddListener([&] {
      ++ends;
      endFrame = engine::Time::FrameCount() - start;
    });
    t->Play();
    world_.RunFrames(frames + 2);
    EXPECT_EQ(ends, 1) << length << " s";
    EXPECT_EQ(endFrame, frames) << length << " s";
    engine::Destroy(t->gameObject());
  }
}

TEST_F(TimerTest, AFrameThatOvershootsReportsANegativeNumberBeforeTheEnd) {
  Timer* t = NewTimer(3);
  std::vector<std::string> events;
  t->OnTimerChanged.AddListener([&](int s) { events.push_back("changed " + std::to_string(s)); });
  t->OnTimerEnd.AddListener([&] { events.push_back("end"); });
  t->Play();
  t->Tick(5);
  EXPECT_EQ(events, (std::vector<std::string>{"changed -2", "end"}));
  EXPECT_FALSE(t->IsRunning());
  EXPECT_FLOAT_EQ(t->CurTime(), 3);
}

TEST_F(TimerTest, StateOperations) {
  Timer* t = NewTimer(2);
  t->Play();
  t->Tick(0.8f);
  t->Pause();
  EXPECT_FALSE(t->IsRunning());
  EXPECT_FLOAT_EQ(t->CurTime(), 1.2f);
  world_.RunFrames(20);  // paused: nothing counts
  EXPECT_FLOAT_EQ(t->CurTime(), 1.2f);
  t->Resume();
  EXPECT_TRUE(t->IsRunning());
  t->Tick(0.2f);
  EXPECT_FLOAT_EQ(t->CurTime(), 1.0f);
  t->ResetTimer();  // refills, still running
  EXPECT_TRUE(t->IsRunning());
  EXPECT_FLOAT_EQ(t->CurTime(), 2);
  t->Tick(0.5f);
  t->Stop();  // stopped and full
  EXPECT_FALSE(t->IsRunning());
  EXPECT_FLOAT_EQ(t->CurTime(), 2);
}

TEST_F(TimerTest, Progress) {
  struct Case {
    float max, cur, progress;
  } cases[] = {{2, 0.5f, 0.75f}, {2, 2, 0}, {2, 3, 0}, {2, -1, 1}, {0, 0, 0}, {0, -1, 0}};
  Timer* t = NewTimer(0);
  for (const Case& c : cases) {
    t->SetMaxTime(c.max);
    t->SetCurTime(c.cur);
    EXPECT_FLOAT_EQ(t->Progress(), c.progress) << "max " << c.max << " cur " << c.cur;
  }
}

TEST_F(TimerTest, ZeroLengthEndsInItsFirstRunningFrame) {
  Timer* t = NewTimer(0);
  world_.RunFrames(1);
  int ends = 0;
  t->OnTimerEnd.AddListener([&] { ++ends; });
  t->Play();
  world_.RunFrames(1);
  EXPECT_EQ(ends, 1);
  world_.RunFrames(3);
  EXPECT_EQ(ends, 1);
}

// The spawner restarts its timer from the end event: each period then runs in full.
TEST_F(TimerTest, AnEndListenerThatPlaysStartsTheNextCountdownAtOnce) {
  Timer* t = NewTimer(1);
  world_.RunFrames(1);
  std::vector<int> endFrames;
  t->OnTimerEnd.AddListener([&] {
    endFrames.push_back(engine::Time::FrameCount());
    t->Play();
  });
  t->Play();
  world_.RunFrames(95);
  ASSERT_EQ(endFrames.size(), 3u);
  EXPECT_EQ(endFrames[1] - endFrames[0], 30);
  EXPECT_EQ(endFrames[2] - endFrames[1], 30);
  EXPECT_TRUE(t->IsRunning());
}

// Game time only, and only while the object is active and the timer enabled.
TEST_F(TimerTest, CountsOnlyGameTimeWhileActiveAndEnabled) {
  Timer* t = NewTimer(10);
  world_.RunFrames(1);
  t->Play();
  const float frame = engine::Time::FixedStep();
  struct Step {
    const char* what;
    std::function<void()> set;
    float counted;  // per frame
  } steps[] = {
      {"running", [] {}, frame},
      {"time scale 0", [] { engine::Time::SetTimeScale(0); }, 0},
      {"time scale 0.5", [] { engine::Time::SetTimeScale(0.5f); }, frame * 0.5f},
      {"object inactive", [&] { engine::Time::SetTimeScale(1); t->gameObject()->SetActive(false); }, 0},
      {"active again", [&] { t->gameObject()->SetActive(true); }, frame},
      {"component disabled", [&] { t->SetEnabled(false); }, 0},
      {"enabled again", [&] { t->SetEnabled(true); }, frame},
  };
  for (const Step& s : steps) {
    s.set();
    world_.RunFrames(1);  // a time-scale change takes effect from the next frame
    const float before = t->CurTime();
    world_.RunFrames(6);
    EXPECT_NEAR(before - t->CurTime(), 6 * s.counted, 1e-4f) << s.what;
    EXPECT_TRUE(t->IsRunning()) << s.what;
  }
}

// A hold-to-treat target as the departments build it: the timer runs while the pressed pointer
// (the tool) is over the target's collider and pauses while it is away.
class HoldTarget : public engine::Component {
 public:
  engine::Ref<Timer> timer;
  int countedFrames = 0;  // frames the timer ran (it updates after this component)
  bool treated = false;

 protected:
  void OnUpdate() override {
    Timer* t = timer.Get();
    auto* collider = GetComponent<engine::Collider>();
    engine::Camera* cam = engine::Camera::Main();
    if (treated || !t || !collider || !cam) return;
    const engine::Vec2 mouse = engine::Input::MousePosition();
    const engine::Vec3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const bool over = engine::Input::GetMouseButton(0) && collider->OverlapPoint({p.x, p.y});
    if (over && !t->IsRunning()) {
      if (started_) {
        t->Resume();
      } else {
        t->Play();
        started_ = true;
        t->OnTimerEnd.AddListener([this] { treated = true; }, this);
      }
    } else if (!over && t->IsRunning()) {
      t->Pause();
    }
    if (t->IsRunning()) ++countedFrames;
  }

 private:
  bool started_ = false;
};

class TimerHoldTest : public GuidesTest {
 protected:
  void SetUp() override {
    engine::GameObject* g = engine::GameObject::Create("Tooth");
    g->transform()->SetPosition({2, 0, 0});
    g->AddComponent<engine::CircleCollider>()->radius = 0.5f;
    hold_ = g->AddComponent<HoldTarget>();
    timer_ = g->AddComponent<Timer>();
    timer_->SetMaxTime(1);
    hold_->timer = timer_;
    timer_->OnTimerEnd.AddListener([this] { ++ends_; });
    world_.RunFrames(1);
  }
  HoldTarget* hold_ = nullptr;
  Timer* timer_ = nullptr;
  int ends_ = 0;
};

TEST_F(TimerHoldTest, PausesWhileTheToolIsAwayAndAddsUpOverSeveralTouches) {
  const engine::Vec2 over{2.1f, 0}, away{-3, 0};
  world_.Press(over);
  world_.RunFrames(14);  // 15 frames over the target
  EXPECT_TRUE(timer_->IsRunning());
  EXPECT_NEAR(timer_->CurTime(), 0.5f, 1e-4f);

  world_.MoveTo(away);  // the tool leaves while still pressed
  world_.RunFrames(30);
  EXPECT_FALSE(timer_->IsRunning());
  const float kept = timer_->CurTime();
  EXPECT_NEAR(kept, 0.5f, 1e-4f);

  world_.MoveTo(over);  // back over it for 6 frames, then lifted
  world_.RunFrames(5);
  world_.Release();
  world_.RunFrames(30);
  EXPECT_EQ(ends_, 0);
  EXPECT_NEAR(timer_->CurTime(), 0.3f, 1e-4f);  // the paused time is kept, not refilled

  world_.Press(over);  // a new touch finishes the hold
  world_.RunFrames(20);
  world_.Release();
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(hold_->countedFrames, 30);  // one second of time over the target in all
  EXPECT_FALSE(timer_->IsRunning());
}

TEST_F(TimerHoldTest, AHoldOverAnInactiveTargetDoesNotCount) {
  world_.Press({2, 0});
  world_.RunFrames(9);  // 10 frames
  hold_->gameObject()->SetActive(false);
  world_.RunFrames(40);
  EXPECT_EQ(ends_, 0);
  hold_->gameObject()->SetActive(true);
  world_.RunFrames(19);
  EXPECT_EQ(ends_, 0);
  world_.RunFrames(1);  // the 30th counted frame
  EXPECT_EQ(ends_, 1);
  world_.Release();
}

// Scene data places a timer with its length and end binding; a bound Play starts it.
TEST_F(TimerTest, PlacedAndBoundFromSceneData) {
  engine::GameObject* g = Build(R"({"name": "Hint", "children": [{"name": "Arrow"}],
    "components": [{"Timer": {"MaxTime": 0.5,
      "OnTimerEnd": [{"target": {"ref": "Hint/Arrow"}, "method": "SetActive", "arg": false}]}}]})");
  ASSERT_NE(g, nullptr);
  Timer* t = g->GetComponent<Timer>();
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->MaxTime(), 0.5f);
  EXPECT_FALSE(t->IsRunning());
  ASSERT_TRUE(engine::Registry::Invoke(*t, "Play", {}));
  world_.RunFrames(14);
  EXPECT_TRUE(g->transform()->Find("Arrow")->gameObject()->ActiveSelf());
  world_.RunFrames(1);
  EXPECT_FALSE(g->transform()->Find("Arrow")->gameObject()->ActiveSelf());
}

}  // namespace
