// Tweens of a real object tree stepped by the world: transforms, destroyed targets, the world's
// clocks, routines waiting on tweens, and TweenComponent read from scene data.
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_component.h"
#include "engine/tween/tween_module.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Destroy;
using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::TweenComponent;
using engine::TweenManager;
using engine::Vec3;
using engine::World;
namespace tween = engine::tween;

// Builds small object trees, steps the world a fixed number of frames and checks the values,
// callbacks and live tween count left behind. Components and coroutines append to this shared
// list, because objects made from scene data have no other way to reach a test's locals. The
// fixture empties it before each test and also collects logged warnings. Frame counts rest on a
// step of 1/30 s, so a 0.1 s tween takes three frames.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// What scene data binds the tween events to.
class Listener : public engine::Component {
 public:
  void Done() { Calls().push_back("done"); }
  // The index goes into the text, so a comparison of the whole list checks both the order of
  // events and the argument passed.
  void Reached(int index) { Calls().push_back("at " + std::to_string(index)); }
  void Started() { Calls().push_back("start"); }
  // The strings given here are what the "method" entries in the scene data name, so renaming one
  // means changing the JSON too.
  static void Reflect(engine::TypeBuilder<Listener>& t) {
    t.Method("Done", &Listener::Done).Method("Reached", &Listener::Reached);
    t.Method("Started", &Listener::Started);
  }
};

class ObjectTweenTest : public ::testing::Test {
 protected:
  // World and tween state outlive a single test, so both are reset before anything is created. The
  // types are registered here because scene data looks up components by name.
  void SetUp() override {
    World::Reset();
    TweenManager::Reset();
    engine::RegisterTweenTypes();
    engine::Registry::Register<Listener>("Listener");
    Calls().clear();
    engine::log::SetConsoleEnabled(false);
    // The sink captures this fixture, so it must be removed before the fixture goes away. Only
    // warnings and worse are kept, which lets tests compare exact counts.
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
    World::Reset();
    TweenManager::Reset();
  }

  // One root object in scene-data form.
  GameObject* Instantiate(std::string_view object) {
    // The name "test.json" is what warnings about the data quote as their source. A failed parse
    // gives null, so callers check the result before using it.
    auto made = engine::Template::Parse("test.json", "{\"objects\": [" + std::string(object) + "]}");
    return made ? engine::Instantiate(made, Vec3{}) : nullptr;
  }

  std::vector<std::string> warnings;

 private:
  int sink_ = 0;
};

// The parent sits at x = 10 with scale 2, so the world goal (12, 4) is local (1, 2) for the child,
// while a local y of 3 comes out as world y 6.
TEST_F(ObjectTweenTest, WorldAndLocalMovesUnderAMovedParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("Child", parent->transform());
  GameObject* other = GameObject::Create("Other", parent->transform());
  tween::Move(child->transform(), {12, 4, 0}, 0.1f).SetEase(Ease::Linear);
  tween::MoveLocalY(other->transform(), 3, 0.1f).SetEase(Ease::Linear);
  World::StepFrames(3);
  EXPECT_EQ(child->transform()->Position(), (Vec3{12, 4, 0}));
  EXPECT_EQ(other->transform()->LocalPosition().y, 3);
  EXPECT_EQ(other->transform()->Position().y, 6);  // the parent's scale applies to local moves
}

// The tween loops forever, so only the destruction of its target can end it. OnUpdate and OnKill
// share one counter, so an unchanged count proves that neither ran afterwards.
TEST_F(ObjectTweenTest, DestroyedObjectEndsItsTweensQuietly) {
  GameObject* sign = GameObject::Create("Sign");
  int callbacks = 0;
  tween::MoveX(sign->transform(), 1, 0.1f)
      .SetRelative()
      .SetLoops(-1)
      .OnUpdate([&] { ++callbacks; })
      .OnKill([&] { ++callbacks; });
  World::StepFrames(12);  // 0.4 s
  const int before = callbacks;
  Destroy(sign);
  World::StepFrames(5);  // the object's memory goes in this frame's sweep; nothing may touch it
  EXPECT_EQ(callbacks, before);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  EXPECT_TRUE(warnings.empty());
}

// The first callback destroys the object both members animate while the sequence is still running.
// The count of 2 comes from the later callback and OnComplete, so the sequence must have carried
// on past the loss.
TEST_F(ObjectTweenTest, CompletionThatDestroysItsTargetObject) {
  GameObject* spark = GameObject::Create("Spark");
  int after = 0;
  Tween sequence = engine::Sequence::Create()
                       .Append(tween::MoveLocal(spark->transform(), {1, 1, 0}, 0.1f))
                       .Join(tween::Scale(spark->transform(), 0.5f, 0.1f))
                       .AppendCallback([spark] { Destroy(spark); })
                       .AppendCallback([&] { ++after; })  // the sequence is not linked: it goes on
                       .OnComplete([&] { ++after; });
  World::StepFrames(6);
  EXPECT_EQ(after, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(ObjectTweenTest, TransformTweensAreKilledThroughTheTransform) {
  GameObject* item = GameObject::Create("Item");
  Transform* t = item->transform();
  tween::Move(t, {1, 0, 0}, 1);
  tween::Rotate(t, {0, 0, 90}, 1);
  // This tween has no target, only a tag made from the object's instance id, so neither kill by
  // pointer below may reach it.
  tween::To<float>([] { return 0.0f; }, [](float) {}, 1, 1).SetTag(tween::InstanceIdTag(item));
  EXPECT_TRUE(TweenManager::IsTweening(t));
  EXPECT_EQ(TweenManager::Kill(item), 0);  // the object is not the transform
  // Move and Rotate are both registered under the transform, hence two.
  EXPECT_EQ(TweenManager::Kill(t), 2);
  EXPECT_EQ(TweenManager::Kill(item->GetInstanceID()), 1);
}

TEST_F(ObjectTweenTest, ComponentTweenEndsWithItsComponent) {
  GameObject* holder = GameObject::Create("Holder");
  auto* owner = holder->AddComponent<Listener>();
  float alpha = 1;
  int writes = 0;
  // The getter and setter touch only locals, so the owner argument alone ties this tween to the
  // component's life.
  tween::To<float>(owner, [&] { return alpha; }, [&](float a) { alpha = a, ++writes; }, 0, 1);
  World::StepFrames(2);
  Destroy(owner);  // the object stays; the component goes
  World::StepFrames(2);
  // One write for each frame before the destruction and none after it.
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(ObjectTweenTest, GameTweensFreezeWithTheWorldAndUnscaledOnesDoNot) {
  GameObject* world_item = GameObject::Create("Item");
  GameObject* popup = GameObject::Create("Popup");
  tween::Scale(world_item->transform(), 2, 1).SetEase(Ease::Linear);
  tween::Scale(popup->transform(), 2, 1).SetEase(Ease::Linear).SetUnscaledTime();
  engine::Time::SetTimeScale(0);
  World::StepFrames(16);
  EXPECT_EQ(world_item->transform()->LocalScale().x, 1);
  // Sixteen frames of 1/30 s through a one second tween from 1 to 2 give about 1.533, although
  // game time stands still.
  EXPECT_NEAR(popup->transform()->LocalScale().x, 1 + 16 / 30.f, 1e-4);
}

class Waiter : public engine::Component {
 public:
  // The handle is taken by value, so it lives in the coroutine frame and can still be asked how
  // the tween ended after the wait.
  engine::Routine WaitFor(Tween t) {
    co_await t;
    Calls().push_back(t.IsComplete() ? "completed at " + std::to_string(engine::Time::FrameCount())
                                     : "killed at " + std::to_string(engine::Time::FrameCount()));
  }
};

// The kill comes after frame 2 and is seen in frame 3. The 0.1 s scale completes in frame 3 and is
// seen in frame 4, so the routine started second reports first.
TEST_F(ObjectTweenTest, RoutineWaitsForATweensEndAndTellsCompletedFromKilled) {
  GameObject* g = GameObject::Create("Dim");
  auto* waiter = g->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->WaitFor(tween::Scale(g->transform(), 0, 0.1f)));
  Tween killed = tween::MoveX(g->transform(), 5, 1);
  waiter->StartRoutine(waiter->WaitFor(killed));
  World::StepFrames(2);
  killed.Kill();
  World::StepFrames(3);
  // Routines resume in the frame after, before that frame's tweens.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"killed at 3", "completed at 4"}));
}

TEST_F(ObjectTweenTest, SceneDataTweenPlaysAndReportsThroughBindings) {
  GameObject* root = Instantiate(R"({"name": "Root", "components": [{"Listener": {}}], "children": [
      {"name": "Walker", "position": [1, 0, 0], "components": [{"TweenComponent": {
        "kind": "Path", "duration": 0.2, "ease": "Linear", "waypoints": [[2, 0, 0], [3, 0, 0]],
        "onStart": [{"target": {"ref": "Root", "component": "Listener"}, "method": "Started"}],
        "onWaypoint": [{"target": {"ref": "Root", "component": "Listener"}, "method": "Reached"}],
        "onComplete": [{"target": {"ref": "Root", "component": "Listener"}, "method": "Done"}]}}]}]})");
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(warnings.empty()) << warnings.front();
  // The path takes 0.2 s, which is six frames, so the seventh leaves room for the end.
  World::StepFrames(7);
  // Index 0 is the walker's own starting position, so two authored waypoints give three reports.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"start", "at 0", "at 1", "at 2", "done"}));
  EXPECT_EQ(root->transform()->Find("Walker")->Position(), (Vec3{3, 0, 0}));
}

TEST_F(ObjectTweenTest, AuthoredShakeWaitsForItsIdAndRestartsFromItsStart) {
  GameObject* camera = Instantiate(R"({"name": "Camera", "components": [
      {"TweenComponent": {"kind": "Shake", "id": "shake", "autoplay": false, "duration": 0.5,
                          "endValue": [0.3, 0.3, 0], "vibrato": 20, "randomness": 90}}]})");
  ASSERT_NE(camera, nullptr);
  Transform* t = camera->transform();
  // Moved after loading but before the first play, so the later checks show that the shake rests
  // at this position and not at the one it was loaded with.
  t->SetPosition({0, 0, -10});
  World::StepFrames(5);
  EXPECT_EQ(t->Position(), (Vec3{0, 0, -10}));  // not played yet

  TweenManager::Restart("shake");
  World::StepFrames(5);
  EXPECT_NE(t->Position(), (Vec3{0, 0, -10}));
  camera->GetComponent<TweenComponent>()->RestartById("shake");  // again, mid-shake
  // No frame is stepped in between: the restart itself must put the position back at once.
  EXPECT_EQ(t->Position(), (Vec3{0, 0, -10}));
  // Fifteen frames are exactly the 0.5 s duration, counted from the second restart.
  World::StepFrames(15);
  EXPECT_EQ(t->Position(), (Vec3{0, 0, -10}));  // done, at rest, and kept for the next time
  // The result is the number of tweens restarted, so 1 shows that the finished shake can still be
  // found by its id.
  EXPECT_EQ(TweenManager::Restart("shake"), 1);
}

TEST_F(ObjectTweenTest, ComponentRestartsAfterBeingKilledAndDiesWithItsObject) {
  GameObject* g = Instantiate(R"({"name": "Pulse", "components": [
      {"TweenComponent": {"kind": "Scale", "endValue": [2, 2, 1], "duration": 0.1,
                          "loops": -1, "loopType": "Yoyo"}}]})");
  auto* c = g->GetComponent<TweenComponent>();
  World::StepFrames(2);
  // A kill leaves the component's handle inactive, yet Restart must give it a live tween again.
  c->Kill();
  EXPECT_FALSE(c->GetTween().IsActive());
  c->Restart();
  EXPECT_TRUE(c->GetTween().IsActive());
  Destroy(g);
  World::StepFrames(2);
  // The yoyo loops without end, so a count of zero can only come from the object's destruction.
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(ObjectTweenTest, BadTweenDataIsReportedWithItsPlaceAndFallsBack) {
  GameObject* g = Instantiate(R"({"name": "Odd", "components": [
      {"TweenComponent": {"kind": "Path", "ease": "OutQuadd", "duration": 0.1}}]})");
  ASSERT_NE(g, nullptr);
  // An assertion, not an expectation, because the lines below index both entries. The ease warning
  // comes first, then the one about the path.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("OutQuadd"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("test.json"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Odd"), std::string::npos) << warnings[1];  // the path without waypoints
  // Five frames outlast the 0.1 s duration, so a path that played in spite of the warning would
  // have had time to move the object.
  World::StepFrames(5);
  EXPECT_EQ(g->transform()->Position(), Vec3{});
}

TEST_F(ObjectTweenTest, RegisteredEaseNamesAreTheLibrarysNames) {
  // The loop counts through the enum's values, so it relies on them being contiguous from 0 with
  // InOutBounce last. A curve added after that one would go unchecked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(engine::Registry::EnumName(e), engine::ease::Name(e));
  }
}

}  // namespace
