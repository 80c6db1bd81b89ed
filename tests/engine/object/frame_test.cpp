// The frame: phase order, phase handlers, clocks, and routines owned by components.
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "object_fixture.h"

#include <memory>

using namespace engine;
using objtest::Journal;
using objtest::Recorder;
using objtest::TakeJournal;

namespace {

// Steps the world frame by frame and checks when handlers, hooks and routines run and how the
// clocks move. Ordering is observed through the shared journal: callbacks append words, and
// TakeJournal joins and empties them, so an expectation covers what happened since the last take
// or clear. Other tests read Time directly or count, through plain ints, how often a routine
// resumed and whether its coroutine frame was destroyed.
class FrameTest : public objtest::ObjectTest {};

// Loops until its owner stops it; each round waits at two points of the frame and leaves one word
// at each.
Routine NoteRoutinePhases() {
  for (;;) {
    co_await NextFrame();
    Journal().push_back("routine");
    co_await EndOfFrame();
    Journal().push_back("end-of-frame");
  }
}

class Destroyer : public Component {
 protected:
  void OnDestroy() override { Journal().push_back("destroy"); }
};

TEST_F(FrameTest, PhasesRunInTheDocumentedOrder) {
  // A handler runs after its phase's own work, as in "c:update Update", so a phase name closes the
  // entries before it.
  for (int p = 0; p < kPhaseCount; ++p)
    World::AddPhaseHandler(Phase(p), [p] { Journal().push_back(PhaseName(Phase(p))); });
  GameObject* g = GameObject::Create("c");
  auto* r = g->AddComponent<Recorder>();
  // The flag lives in the handler, hence mutable; without it another routine would start every
  // frame.
  World::AddPhaseHandler(Phase::Update, [r, started = false]() mutable {
    if (!started) r->StartRoutine(NoteRoutinePhases());
    started = true;
  });
  // This frame absorbs c:start and the start of the routine, so the next one is a plain frame to
  // compare.
  World::Step();
  Journal().clear();

  GameObject::Create("doomed")->AddComponent<Destroyer>();
  // The delay is shorter than a 1/30 s frame, so the object falls due within the next Step;
  // without a delay OnDestroy would run right here.
  Destroy(GameObject::Find("doomed"), 0.001f);
  World::Step();
  EXPECT_EQ(TakeJournal(),
            "Input c:update Update routine Routines Tweens c:late LateUpdate Render end-of-frame EndOfFrame "
            "destroy Destruction SceneLoad Messages");
}

TEST_F(FrameTest, HandlersAddedInTheirOwnPhaseWaitAFrame) {
  PhaseHandlerId later = 0;
  World::AddPhaseHandler(Phase::Tweens, [&] {
    Journal().push_back("a");
    // Zero means not registered yet; the id stays set after the removal below, so b is not added
    // again.
    if (!later) later = World::AddPhaseHandler(Phase::Tweens, [] { Journal().push_back("b"); });
  });
  bool addedRender = false;
  World::AddPhaseHandler(Phase::Input, [&] {
    if (addedRender) return;
    addedRender = true;
    World::AddPhaseHandler(Phase::Render, [] { Journal().push_back("render"); });  // a later phase: this frame
  });
  World::Step();
  // b was added while Tweens was already running and misses this frame; the Render handler was
  // added ahead of its phase and takes part.
  EXPECT_EQ(TakeJournal(), "a render");
  World::Step();
  EXPECT_EQ(TakeJournal(), "a b render");
  World::RemovePhaseHandler(later);
  World::Step();
  EXPECT_EQ(TakeJournal(), "a render");
}

TEST_F(FrameTest, AHandlerRemovingAnotherMidPhaseSkipsIt) {
  PhaseHandlerId second = 0;
  // Registered first so that it runs first; the id is captured by reference because it is assigned
  // only afterwards.
  World::AddPhaseHandler(Phase::Render, [&] { World::RemovePhaseHandler(second); });
  second = World::AddPhaseHandler(Phase::Render, [] { Journal().push_back("second"); });
  World::Step();
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(FrameTest, ClocksFollowTheTimeScale) {
  struct Case {
    float scale;
    float gameAfter30;
  };
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{0.5f, 0.5f}}) {
    World::Reset();
    Time::SetTimeScale(c.scale);
    World::StepFrames(30);
    // Thirty frames of 1/30 s make one unscaled second, so game time equals the scale: 2 for scale
    // 2, 0 when frozen.
    EXPECT_NEAR(Time::GameTime(), c.gameAfter30, 1e-5) << "scale " << c.scale;
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scale / 30.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 30.0f);
    EXPECT_EQ(Time::FrameCount(), 30);
  }
  Time::SetTimeScale(-1);
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_TRUE(log.Has("Time scale -1 refused"));
}

TEST_F(FrameTest, TimeScaleSetMidFrameAppliesFromTheNextFrame) {
  GameObject* g = GameObject::Create("g");
  auto* r = g->AddComponent<Recorder>();
  r->recordFrames = false;
  World::AddPhaseHandler(Phase::Update, [] { Time::SetTimeScale(0); });
  World::Step();
  // This frame's delta was already fixed when the Update handler set the scale to 0.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 30);
  World::Step();
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

TEST_F(FrameTest, HeadlessStepFollowsTheTargetFrameRate) {
  Time::SetTargetFrameRate(60);
  World::Step();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  World::Step(0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f / 60 + 0.25f);
  Time::SetTargetFrameRate(0);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(FrameTest, StepInsideAFrameIsRefused) {
  // The inner call has to return without running a frame, or it would re-enter this handler
  // endlessly.
  World::AddPhaseHandler(Phase::Update, [] { World::Step(); });
  World::Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_TRUE(log.Has("World::Step called inside a frame"));
}

struct Guard {
  explicit Guard(int* counter) : counter_(counter) {}
  ~Guard() { ++*counter_; }
  int* counter_;
};

// The guard is constructed when the body begins, so a routine whose body never ran leaves both
// counters at 0.
Routine Guarded(int* destroyed, int* steps) {
  Guard guard(destroyed);
  for (;;) {
    co_await NextFrame();
    ++*steps;
  }
}

TEST_F(FrameTest, RoutinesStopSilentlyWithTheirObject) {
  struct Case {
    const char* what;
    std::function<void(GameObject*, Component*)> act;
    bool keepsRunning;
  };
  // Deactivation, also through the parent, and destruction end the routine; disabling just the
  // component does not.
  const Case cases[] = {
      {"deactivate the object", [](GameObject* g, Component*) { g->SetActive(false); }, false},
      {"deactivate the parent", [](GameObject* g, Component*) { g->transform()->Parent()->gameObject()->SetActive(false); },
       false},
      {"destroy the object", [](GameObject* g, Component*) { Destroy(g); }, false},
      {"destroy the component", [](GameObject*, Component* c) { Destroy(c); }, false},
      {"disable the component", [](GameObject*, Component* c) { c->SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    World::Reset();
    GameObject* parent = GameObject::Create("parent");
    GameObject* g = GameObject::Create("g", parent->transform());
    auto* r = g->AddComponent<Recorder>();
    r->recordFrames = false;
    int destroyed = 0, steps = 0;
    RoutineHandle h = r->StartRoutine(Guarded(&destroyed, &steps));
    World::StepFrames(2);  // started between frames: its next frame is the second Step
    EXPECT_EQ(steps, 1) << c.what;
    c.act(g, r);
    EXPECT_EQ(destroyed, c.keepsRunning ? 0 : 1) << c.what;  // the frame is gone at once
    World::StepFrames(2);
    // A surviving routine goes from 1 to 3 over two more frames; a stopped one stays at 1.
    EXPECT_EQ(steps, c.keepsRunning ? 3 : 1) << c.what;
    EXPECT_EQ(bool(h), c.keepsRunning) << c.what;
  }
}

TEST_F(FrameTest, StartingARoutineOnAnInactiveObjectIsRefused) {
  GameObject* g = GameObject::Create("sleeper");
  auto* r = g->AddComponent<Recorder>();
  g->SetActive(false);
  int destroyed = 0, steps = 0;
  RoutineHandle h = r->StartRoutine(Guarded(&destroyed, &steps));
  EXPECT_FALSE(h);
  g->SetActive(true);
  World::StepFrames(3);
  EXPECT_EQ(destroyed + steps, 0);  // its body never ran
  EXPECT_TRUE(log.Has("a routine cannot start while the object is inactive"));
}

Routine AwaitLoad(AsyncSceneLoad load, bool* resumed) {
  co_await load;
  *resumed = true;
}

TEST_F(FrameTest, ARoutineCanAwaitABackgroundLoad) {
  UseScratchContent();
  WriteFile("scenes/Next.json", R"({"objects": []})");
  GameObject* g = GameObject::Create("loader");
  // A routine stops with its object, so the loader has to outlast the change of scene.
  DontDestroyOnLoad(g);
  auto* r = g->AddComponent<Recorder>();
  r->recordFrames = false;
  bool resumed = false;
  r->StartRoutine(AwaitLoad(SceneManager::LoadSceneAsync("Next"), &resumed));
  World::StepFrames(2);  // read, parse and build at the scene-load points
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
  // SceneLoad comes after Routines within a frame, so a load finished in the second Step is
  // noticed in the third.
  EXPECT_FALSE(resumed);
  World::Step();  // polled in the routine phase of the next frame
  EXPECT_TRUE(resumed);
}

}  // namespace
