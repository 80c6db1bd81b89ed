// Scenes and templates from files, their errors, loads (sync, held async), persistence, copies.
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "object_fixture.h"
#include "test_types.h"

#include <fmt/format.h>

using namespace engine;
using objtest::Mood;
using objtest::Mover;
using objtest::Probe;

namespace {

// Each test writes its own scene and template files into a scratch root and loads them from there.
// The probe log is static and shared by all Probe components, so it has to be emptied before each
// test.
class SceneTest : public objtest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    objtest::RegisterTestTypes();
    UseScratchContent();
    Probe::log.clear();
  }
  // LoadScene only files the request and the swap happens inside the next World::Step(). On return
  // the new objects have been created and enabled, but their OnStart waits for one more step.
  void LoadNow(const std::string& name) {
    SceneManager::LoadScene(name);
    World::Step();
  }
  // Null when either the object or its Mover is missing, so tests check the result before they
  // follow it.
  static Mover* MoverAt(const char* path) {
    GameObject* g = GameObject::Find(path);
    return g ? g->GetComponent<Mover>() : nullptr;
  }
};

// Covers the ways to name a target: by path, by id, and by either with a component type. Manager
// refers to Root/Hidden, which stands later in the file, so references can only be resolved once
// all objects exist.
constexpr const char* kHospital = R"({"objects": [
  {"name": "Root", "tag": "MainCamera", "layer": 5, "children": [
    {"name": "Panel", "position": [1, 2, 3], "euler": [0, 0, 90], "scale": [2, 2], "children": [
      {"name": "Button", "id": "btn", "components": [{"Mover": {"label": "button"}}]}
    ]},
    {"name": "Manager", "components": [
      {"Mover": {"target": {"ref": "Root/Panel/Button"},
                 "peer": {"id": "btn"},
                 "anyComponent": {"ref": "Root/Panel/Button", "component": "Mover"},
                 "path": [{"at": [1, 1], "marker": {"ref": "Root/Panel"}}],
                 "onArrive": [{"target": {"id": "btn"}, "method": "Say", "arg": "arrived"},
                              {"target": {"ref": "Root/Hidden"}, "method": "SetActive", "arg": true}],
                 "onProgress": [{"target": {"id": "btn", "component": "Mover"}, "method": "SetSpeed"}]}},
      {"Probe": {"enabled": false}}
    ]},
    {"name": "Hidden", "active": false}
  ]}
]})";

TEST_F(SceneTest, ASceneBuildsWithItsValuesAndReferences) {
  WriteFile("scenes/Hospital.json", kHospital);
  LoadNow("Hospital");
  EXPECT_TRUE(log.Empty()) << log.All();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Hospital");

  GameObject* root = GameObject::Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->CompareTag("MainCamera"));
  EXPECT_EQ(root->Layer(), 5);
  Transform* panel = root->transform()->Find("Panel");
  EXPECT_EQ(panel->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(panel->LocalEulerAngles(), Vec3(0, 0, 90));
  // The file gives only x and y for the scale, and z keeps its default of 1.
  EXPECT_EQ(panel->LocalScale(), Vec3(2, 2, 1));

  Mover* manager = MoverAt("Root/Manager");
  Mover* button = MoverAt("Root/Panel/Button");
  ASSERT_TRUE(manager && button);
  EXPECT_EQ(button->label, "button");
  // One id serves two kinds of field: "btn" gives the Mover for a component field such as peer,
  // and the GameObject when an event names it without a component.
  EXPECT_EQ(manager->target.Get(), button->gameObject());
  EXPECT_EQ(manager->peer.Get(), button);
  EXPECT_EQ(manager->anyComponent.Get(), button);
  EXPECT_EQ(manager->path.at(0).marker.Get(), panel->gameObject());
  EXPECT_FALSE(manager->gameObject()->GetComponent<Probe>()->enabled());

  GameObject* hidden = root->transform()->Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden->ActiveSelf());
  // Say runs with the text stored in the scene, and the second call switches on the hidden object.
  // Both were bound by name when the scene was built.
  manager->onArrive.Invoke();
  EXPECT_EQ(objtest::Joined(button->calls), "Say arrived");
  EXPECT_TRUE(hidden->ActiveSelf());  // a GameObject operation bound from scene data
  manager->onProgress.Invoke(0.75f);  // no static argument: the event's own goes through
  EXPECT_EQ(button->speed, 0.75f);
}

// The scene mixes faults of many kinds with good data. Loading must go on past each of them, and a
// fault costs only the field, component or entry it stands in.
TEST_F(SceneTest, APartlyWrongSceneLogsEachFaultAndBuildsTheRest) {
  WriteFile("resources/Art/Exists.blob", "");
  WriteFile("scenes/Dentist.json", R"({"objects": [
    {"name": "Root", "children": [
      {"name": "Patients", "children": [
        {"name": "Wexo", "components": [{"FlashObjct": {}}, {"Mover": {"speed": 3, "sped": 4}}]},
        {"name": "Tino", "colour": "red", "components": [
          {"Mover": {"count": "many", "label": "kept", "target": {"ref": "Root/Nowhere"},
                     "peer": {"ref": "Root/Patients/Wexo"}, "mood": "Grumpy",
                     "anyComponent": {"ref": "Root/Patients", "component": "Mover"},
                     "tuning": "Data/Missing",
                     "onArrive": [{"target": {"ref": "Root/Patients/Wexo"}, "method": "Dance"}]}}]},
        {"name": "Odd", "components": {"Mover": {}}},
        {"name": "Twin", "id": "t"}, {"name": "Twin2", "id": "t"},
        {"name": "Bad", "components": [{"Mover": {}, "Probe": {}}, {"Transform": {}}]},
        42
      ]}
    ]}
  ]})");
  LoadNow("Dentist");
  const char* expected[] = {
      "Dentist.json: Root/Patients/Wexo: component \"FlashObjct\" is unknown",
      "Dentist.json: Root/Patients/Wexo: Mover: Mover has no field \"sped\"",
      "Dentist.json: Root/Patients/Tino: unknown key \"colour\"",
      "Dentist.json: Root/Patients/Tino: Mover.count: expected a whole number, got \"many\"",
      "Dentist.json: Root/Patients/Tino: Mover.mood: \"Grumpy\" is not a value of Mood",
      "Dentist.json: Root/Patients/Tino: Mover.tuning: resource \"Data/Missing\" is missing",
      "Dentist.json: Root/Patients/Tino: Mover.target: no object at \"Root/Nowhere\"",
      "Dentist.json: Root/Patients/Tino: Mover.anyComponent: \"Root/Patients\" has no Mover component",
      "Dentist.json: Root/Patients/Tino: Mover.onArrive[0]: \"Wexo\" has no operation \"Dance\"",
      "Dentist.json: Root/Patients/Odd: \"components\" must be a list",
      "Dentist.json: Root/Patients/Twin2: id \"t\" is used twice",
      "Dentist.json: Root/Patients/Bad: component entry 0 must be {\"Type\": {fields}}",
      "Dentist.json: Root/Patients/Bad: Transform is implicit",
      "Dentist.json: Root/Patients: an object must be a JSON object, got 42",
  };
  // Each line must appear exactly once, and the total below must match the list, so a repeated or
  // additional message fails the test as well. The order of the lines isn't checked.
  for (const char* line : expected) EXPECT_EQ(log.Count(line), 1) << line << "\n--- got:\n" << log.All();
  EXPECT_EQ(log.Size(), std::size(expected)) << log.All();

  Mover* wexo = MoverAt("Root/Patients/Wexo");
  Mover* tino = MoverAt("Root/Patients/Tino");
  ASSERT_TRUE(wexo && tino);
  // "speed" stands next to the unknown "sped" in the same component and is still read.
  EXPECT_EQ(wexo->speed, 3.0f);
  EXPECT_EQ(tino->label, "kept");
  EXPECT_EQ(tino->count, 0);
  EXPECT_EQ(tino->peer.Get(), wexo);  // good references survive bad neighbours
  // A reference that can't be resolved stays empty.
  EXPECT_FALSE(tino->target);
  // Both component entries of this object were refused, yet the object itself is built.
  EXPECT_NE(GameObject::Find("Root/Patients/Bad"), nullptr);
}

TEST_F(SceneTest, UnreadableScenesKeepTheCurrentOne) {
  WriteFile("scenes/Good.json", R"({"objects": [{"name": "Stay"}]})");
  // The comma before the closing bracket makes this invalid JSON.
  WriteFile("scenes/Broken.json", R"({"objects": [{"name": "A",]})");
  WriteFile("scenes/Shapeless.json", R"([1, 2])");
  LoadNow("Good");
  // The file is parsed before the running scene is touched, so a text that can't be parsed, or a
  // file that isn't there, leaves both the objects and the active name as they were.
  LoadNow("Broken");
  EXPECT_TRUE(log.Has("Broken.json: not valid JSON"));
  LoadNow("Absent");
  EXPECT_TRUE(log.Has("scene \"Absent\" not found"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Good");
  EXPECT_NE(GameObject::Find("Stay"), nullptr);
  LoadNow("Shapeless");  // parses, but is no scene: an empty scene with one line
  EXPECT_TRUE(log.Has("Shapeless.json: the file must be a JSON object"));
  EXPECT_EQ(GameObject::Find("Stay"), nullptr);
}

TEST_F(SceneTest, ALoadSwapsScenesAtTheSceneLoadPointAndStartsNextFrame) {
  WriteFile("scenes/A.json", R"({"objects": [{"name": "a", "components": [{"Probe": {}}]}]})");
  WriteFile("scenes/B.json", R"({"objects": [{"name": "b", "components": [{"Probe": {}}]},
                                             {"name": "b2", "active": false, "components": [{"Probe": {}}]}]})");
  std::vector<std::string> events;
  // The listener notes what the probes had logged at the moment of the event, which turns the
  // order of event and hooks into one comparable string.
  SceneManager::sceneLoaded.AddListener([&](const std::string& n) {
    events.push_back("loaded " + n + " after " + objtest::Joined(Probe::log));
  });
  SceneManager::sceneUnloaded.AddListener([&](const std::string& n) { events.push_back("unloaded " + n); });
  LoadNow("A");
  // A second step lets the OnStart of "a" run before the log is cleared, so that it can't show up
  // in the lines compared below.
  World::Step();
  Probe::log.clear();

  bool seenDuringFrame = false;
  // The Render phase comes before the load point of the same step, so the handler must still find
  // the old object.
  World::AddPhaseHandler(Phase::Render, [&] { seenDuringFrame = GameObject::Find("a") != nullptr; });
  SceneManager::LoadScene("B");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  World::Step();
  EXPECT_TRUE(seenDuringFrame);  // the old scene lives until the load point
  // The old scene is destroyed before the new one is created. The inactive b2 logs nothing, as
  // creation waits for activation.
  EXPECT_EQ(objtest::Joined(Probe::log), "a:destroy b:create b:enable");
  EXPECT_EQ(objtest::Joined(events),
            "loaded A after a:create a:enable unloaded A loaded B after a:destroy b:create b:enable");
  World::Step();
  // The start belongs to the step after the swap.
  EXPECT_EQ(objtest::Joined(Probe::log), "a:destroy b:create b:enable b:start");
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveALoadAndTheRestIsDestroyed) {
  WriteFile("scenes/A.json", R"({"objects": [{"name": "keep", "components": [{"Probe": {}}],
                                              "children": [{"name": "kid"}]},
                                             {"name": "drop", "components": [{"Probe": {}}]}]})");
  WriteFile("scenes/B.json", R"({"objects": [{"name": "fresh"}]})");
  LoadNow("A");
  World::Step();
  // Marking a root covers its whole subtree: "kid" from the file and "runtimeKid", added below at
  // run time, both survive. The unmarked root "runtime" goes with the scene, although no file
  // created it.
  DontDestroyOnLoad(GameObject::Find("keep"));
  GameObject* runtime = GameObject::Create("runtime");
  // The raw pointer dangles once the object is destroyed, while a Ref then tests as false, so the
  // later check goes through the Ref.
  Ref<GameObject> runtimeRef = runtime;
  GameObject::Create("runtimeKid", GameObject::Find("keep")->transform());
  Probe::log.clear();

  LoadNow("B");
  // "keep" also has a Probe. Its absence here shows that it was neither destroyed nor created
  // again.
  EXPECT_EQ(objtest::Joined(Probe::log), "drop:destroy");
  EXPECT_FALSE(runtimeRef);
  EXPECT_NE(GameObject::Find("keep/kid"), nullptr);
  EXPECT_NE(GameObject::Find("keep/runtimeKid"), nullptr);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
  EXPECT_EQ(GameObject::Find("drop"), nullptr);
  std::vector<GameObject*> roots;
  World::Roots(roots);
  // ASSERT, since the two entries are indexed next.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Name(), "fresh");  // scene objects first, then persistent ones
  EXPECT_EQ(roots[1]->Name(), "keep");
}

TEST_F(SceneTest, AHeldBackgroundLoadActivatesOnlyWhenAllowed) {
  WriteFile("scenes/Lobby.json", R"({"objects": [{"name": "lobby", "components": [{"Probe": {}}]}]})");
  WriteFile("scenes/Intro.json", R"({"objects": [{"name": "intro", "components": [{"Mover": {}}]}]})");
  LoadNow("Intro");
  AsyncSceneLoad load = SceneManager::LoadSceneAsync("Lobby");
  load.SetAllowSceneActivation(false);
  // Starts below any possible progress, so the first comparison passes even at 0.
  float last = -1;
  // Ten frames give the background work time to finish. While activation is held, progress never
  // goes back, stops at 0.9 and IsDone() stays false, so a loop that waits for IsDone() before
  // allowing activation would never end.
  for (int frame = 0; frame < 10; ++frame) {
    World::Step();
    EXPECT_GE(load.Progress(), last);
    last = load.Progress();
    EXPECT_FALSE(load.IsDone());
    EXPECT_NE(GameObject::Find("intro"), nullptr);  // the current scene keeps running
  }
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  // No object of the held scene has woken, even though its loading is complete.
  EXPECT_TRUE(Probe::log.empty());

  load.SetAllowSceneActivation(true);
  // Allowing activation doesn't swap at once. The next step does, and progress then goes from 0.9
  // to 1.
  World::Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(load.Failed());
  EXPECT_FLOAT_EQ(load.Progress(), 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
  EXPECT_EQ(GameObject::Find("intro"), nullptr);
  EXPECT_EQ(objtest::Joined(Probe::log), "lobby:create lobby:enable");
}

TEST_F(SceneTest, ALaterRequestReplacesAHeldLoad) {
  WriteFile("scenes/A.json", R"({"objects": [{"name": "a"}]})");
  WriteFile("scenes/B.json", R"({"objects": [{"name": "b"}]})");
  AsyncSceneLoad held = SceneManager::LoadSceneAsync("A");
  held.SetAllowSceneActivation(false);
  World::StepFrames(3);
  // The held load is cancelled inside this call, before any step. A cancelled load reports
  // IsDone() too, so code that waits on it gets free but has to ask Cancelled() to learn the
  // outcome.
  SceneManager::LoadScene("B");
  EXPECT_TRUE(held.IsDone());
  EXPECT_TRUE(held.Cancelled());
  World::Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  EXPECT_TRUE(log.Has("the background load of \"A\" is replaced by a load of \"B\""));

  AsyncSceneLoad missing = SceneManager::LoadSceneAsync("Nowhere");
  World::Step();
  // A missing scene ends as done and failed, and the current scene stays.
  EXPECT_TRUE(missing.IsDone());
  EXPECT_TRUE(missing.Failed());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, TemplateInstancesTakeOverridesAndSceneReferencesReachInside) {
  // The reference inside the template starts at the template's own root name, "Star". It must
  // still resolve when an instance has another name, as "Big" does below.
  WriteFile("resources/Effects/Star.json", R"({"objects": [
    {"name": "Star", "components": [{"Mover": {"speed": 5, "label": "star", "target": {"ref": "Star/Spark"}}}],
     "children": [{"name": "Spark", "components": [{"Mover": {"label": "spark"}}]}]}]})");
  // An entry with "template" takes its base from that file and lays its own keys over it. A
  // component of a type the template already has is merged field by field, another type is added,
  // and "overrides" reaches existing children by name.
  WriteFile("scenes/Sky.json", R"({"objects": [
    {"name": "Sky", "children": [
      {"template": "Effects/Star", "name": "Big", "position": [3, 0], "id": "big",
       "components": [{"Mover": {"speed": 9}}, {"Probe": {}}],
       "overrides": {"Spark": {"components": [{"Mover": {"label": "bright"}}]}, "Nope": {}},
       "children": [{"name": "Extra"}]},
      {"template": "Effects/Star"},
      {"template": "Effects/Missing"},
      {"name": "Watcher", "components": [{"Mover": {"target": {"ref": "Sky/Big/Spark"}, "peer": {"id": "big"}}}]}
    ]}]})");
  LoadNow("Sky");
  EXPECT_EQ(log.Size(), 2u) << log.All();
  EXPECT_TRUE(log.Has("Sky.json: Sky/Big/Nope: the template has no such child"));
  // A missing template is reported under its resource path, as the entry has no name of its own.
  EXPECT_TRUE(log.Has("Sky.json: Sky/Effects/Missing: template \"Effects/Missing\" is missing"));

  Mover* big = MoverAt("Sky/Big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->speed, 9.0f);         // overridden
  EXPECT_EQ(big->label, "star");       // from the template
  EXPECT_EQ(big->target.Get(), GameObject::Find("Sky/Big/Spark"));  // template-local reference
  EXPECT_EQ(big->transform()->LocalPosition(), Vec3(3, 0, 0));
  EXPECT_EQ(big->gameObject()->GetComponents<Mover>().size(), 1u);  // merged, not added
  EXPECT_NE(big->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(MoverAt("Sky/Big/Spark")->label, "bright");
  EXPECT_NE(GameObject::Find("Sky/Big/Extra"), nullptr);
  EXPECT_EQ(MoverAt("Sky/Star")->label, "star");  // a plain instance keeps the template's name
  Mover* watcher = MoverAt("Sky/Watcher");
  EXPECT_EQ(watcher->target.Get(), GameObject::Find("Sky/Big/Spark"));
  // The id given to the instance stands for the template's root object, whose Mover fills the
  // component field.
  EXPECT_EQ(watcher->peer.Get(), big);
}

TEST_F(SceneTest, ATemplateThatContainsItselfStops) {
  // The template's root has a child made from the same template, which would nest without end. The
  // inner instance is dropped and the outer one kept, leaving one object.
  WriteFile("resources/Loop.json", R"({"objects": [{"name": "L", "children": [{"template": "Loop"}]}]})");
  GameObject* g = Instantiate(Resources::LoadTemplate("Loop"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(log.Count("template \"Loop\" contains itself (Loop.json > Loop.json); this instance is left out"), 1)
      << log.All();
  EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(SceneTest, InstantiatingATemplateRunsCreationInsideTheCall) {
  WriteFile("resources/Effect_Click.json", R"({"objects": [
    {"name": "Click", "components": [{"Probe": {}}], "children": [
      {"name": "Off", "active": false, "components": [{"Probe": {}}]}]}]})");
  auto click = Resources::LoadTemplate("Effect_Click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->RootName(), "Click");
  // A second load returns the same shared template.
  EXPECT_EQ(Resources::LoadTemplate("Effect_Click"), click);

  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetLocalScale({2, 2, 1});
  // The position is in world space. Under a parent scaled by (2, 2, 1), the point (4, 6, 0) gives
  // the local position 4/2 = 2, 6/2 = 3, 0.
  GameObject* g = Instantiate(click, Vec3(4, 6, 0), parent->transform());
  ASSERT_NE(g, nullptr);
  // Creation and enabling have run before Instantiate returns, with no step in between. The
  // inactive child hasn't woken.
  EXPECT_EQ(objtest::Joined(Probe::log), "Click:create Click:enable");
  EXPECT_EQ(g->transform()->Parent(), parent->transform());
  EXPECT_EQ(g->transform()->Position(), Vec3(4, 6, 0));
  EXPECT_EQ(g->transform()->LocalPosition(), Vec3(2, 3, 0));
  World::Step();
  EXPECT_EQ(objtest::Joined(Probe::log), "Click:create Click:enable Click:start");
  g->transform()->Find("Off")->gameObject()->SetActive(true);
  EXPECT_EQ(Probe::log.back(), "Off:enable");

  // A null template gives null instead of a crash, so the result of a failed LoadTemplate can be
  // passed straight on.
  EXPECT_EQ(Instantiate(std::shared_ptr<const Template>()), nullptr);
  EXPECT_FALSE(Resources::LoadTemplate("Nope"));
  EXPECT_TRUE(log.Has("resource \"Nope\" (template) is missing"));
}

// A copy is changed, never its template: the setup writes into the copy before it wakes.
TEST_F(SceneTest, ASetupChangesTheCopyBeforeItsCreationAndLeavesTheTemplateAlone) {
  WriteFile("resources/Sign.json", R"({"objects": [
    {"name": "Sign", "components": [{"Mover": {"label": "template"}}, {"Probe": {}}]}]})");
  auto sign = Resources::LoadTemplate("Sign");
  ASSERT_TRUE(sign);
  std::vector<std::string> seenBySetup;
  // The setup runs on the finished copy while its components are still asleep, so OnCreate already
  // sees the changed values.
  GameObject* wrong = Instantiate(sign, Vec3(1, 2, 0), nullptr, [&](GameObject& copy) {
    seenBySetup = Probe::log;  // nothing has woken yet
    copy.GetComponent<Mover>()->label = "wrong";
  });
  ASSERT_NE(wrong, nullptr);
  EXPECT_TRUE(seenBySetup.empty());
  EXPECT_EQ(objtest::Joined(Probe::log), "Sign:create Sign:enable");
  EXPECT_EQ(wrong->GetComponent<Mover>()->label, "wrong");
  EXPECT_EQ(wrong->transform()->Position(), Vec3(1, 2, 0));
  // This copy is made after the first one was changed. It would read "wrong" if copies shared
  // their component data with the template.
  GameObject* plain = Instantiate(sign, nullptr, [](GameObject&) {});
  EXPECT_EQ(plain->GetComponent<Mover>()->label, "template") << "the template kept its value";
  // The exception doesn't leave Instantiate. It is logged with the template's name.
  GameObject* thrown = Instantiate(sign, nullptr, [](GameObject&) -> void { throw std::runtime_error("no"); });
  ASSERT_NE(thrown, nullptr) << "a throwing setup still gives the copy";
  EXPECT_TRUE(log.Has("the setup of \"Sign\" threw: no"));
}

// References to objects within the copied tree must point to their counterparts in the copy, and
// those to objects outside it must stay. The tree holds both sorts, in plain fields, in a list of
// structs and in an event.
TEST_F(SceneTest, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* outside = GameObject::Create("outside");
  GameObject* root = GameObject::Create("root");
  GameObject* kid = GameObject::Create("kid", root->transform());
  kid->transform()->SetLocalPosition({1, 0});
  auto* rootMover = root->AddComponent<Mover>();
  auto* kidMover = kid->AddComponent<Mover>();
  kidMover->SetEnabled(false);
  rootMover->speed = 7;
  rootMover->target = kid;
  rootMover->peer = kidMover;
  // The target lies outside the copied tree, so the copy must keep this very pointer.
  rootMover->anyComponent = outside->transform();
  rootMover->path = {{{1, 1}, 0.5f, Ref<GameObject>(kid)}, {{2, 2}, 0, Ref<GameObject>(outside)}};
  rootMover->onArrive.PersistentCalls().push_back({Ref<Object>(kidMover), "Ping", {}});
  rootMover->onArrive.AddListener([] {});  // run-time listeners are not copied
  // Copying goes through the registered fields. The list of calls isn't one of them, and the copy
  // starts with it empty.
  rootMover->calls = {"not a field"};
  root->AddComponent<objtest::Recorder>();  // not registered: copies go without it
  root->AddComponent<Probe>()->ticks = 5;
  Probe::log.clear();

  GameObject* copy = Instantiate(root, Vec3(10, 0, 0));
  ASSERT_NE(copy, nullptr);
  // The clone hook comes before OnCreate, so a component can adjust copied state before it wakes.
  EXPECT_EQ(objtest::Joined(Probe::log), "root:cloned root:create root:enable");
  EXPECT_EQ(copy->GetComponent<Probe>()->ticks, 5);
  auto* m = copy->GetComponent<Mover>();
  GameObject* copyKid = copy->transform()->Find("kid")->gameObject();
  auto* km = copyKid->GetComponent<Mover>();
  EXPECT_EQ(m->speed, 7.0f);
  EXPECT_EQ(m->target.Get(), copyKid);
  EXPECT_EQ(m->peer.Get(), km);
  EXPECT_EQ(m->anyComponent.Get(), outside->transform());
  EXPECT_EQ(m->path[0].marker.Get(), copyKid);
  EXPECT_EQ(m->path[1].marker.Get(), outside);
  EXPECT_EQ(m->path[0].wait, 0.5f);
  EXPECT_FALSE(km->enabled());
  EXPECT_TRUE(m->calls.empty());
  // The count covers run-time listeners only: the persistent call was copied, as the Invoke below
  // shows.
  EXPECT_EQ(m->onArrive.ListenerCount(), 0);
  m->onArrive.Invoke();
  // The event of the copy calls the copied child, and the original child hears nothing.
  EXPECT_EQ(objtest::Joined(km->calls), "Ping");
  EXPECT_TRUE(kidMover->calls.empty());
  // The copy's root stands at (10, 0, 0) and the child keeps its local offset (1, 0), which adds
  // up to (11, 0, 0).
  EXPECT_EQ(copyKid->transform()->Position(), Vec3(11, 0, 0));
  EXPECT_EQ(log.Count("is not registered, so copies of \"root\" go without it"), 1);

  // The new object becomes a child of the tree it is copied from. It must hold only the original
  // "kid", hence one child, and not a copy of itself.
  GameObject* under = Instantiate(root, root->transform());  // a copy under its own original
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->transform()->Parent(), root->transform());
  EXPECT_EQ(under->transform()->ChildCount(), 1);
  EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(SceneTest, CopiesOfInactiveObjectsCreateOnActivation) {
  GameObject* prototype = GameObject::Create("proto");
  prototype->AddComponent<Probe>();
  prototype->SetActive(false);
  Probe::log.clear();
  GameObject* copy = Instantiate(prototype);
  EXPECT_FALSE(copy->ActiveSelf());
  // The clone hook runs even for an inactive copy, while creation and enabling wait for
  // SetActive(true).
  EXPECT_EQ(objtest::Joined(Probe::log), "proto:cloned");
  copy->SetActive(true);
  EXPECT_EQ(objtest::Joined(Probe::log), "proto:cloned proto:create proto:enable");
}

TEST_F(SceneTest, LookupsDuringCreationSeeTheWholeNewScene) {
  // Every object reports its new state before any OnCreate runs, so a creation handler finds
  // objects later in the file.
  WriteFile("scenes/S.json", R"({"objects": [{"name": "first", "components": [{"Seeker": {}}]},
                                             {"name": "second", "components": [{"Mover": {}}]}]})");
  // The result is kept in a static, so it is cleared to keep an earlier value from passing the
  // test.
  objtest::Seeker::found = nullptr;
  LoadNow("S");
  EXPECT_EQ(objtest::Seeker::found, MoverAt("second"));
}

TEST_F(SceneTest, TwoThousandObjectsLoadCleanly) {
  std::string objects;
  // Each object targets the next and the last one wraps round: for i = 1999 the target is (1999 +
  // 1) % 2000 = 0. Nearly all references therefore point forward in the file. Doubled braces in
  // the format string print as single ones.
  for (int i = 0; i < 2000; ++i)
    objects += fmt::format("{}{{\"name\": \"o{}\", \"position\": [{}, 0], \"components\": [{{\"Mover\": "
                           "{{\"speed\": {}, \"target\": {{\"ref\": \"o{}\"}}}}}}]}}",
                           i ? "," : "", i, i, i, (i + 1) % 2000);
  WriteFile("scenes/Big.json", "{\"objects\": [" + objects + "]}");
  LoadNow("Big");
  EXPECT_TRUE(log.Empty()) << log.All();
  EXPECT_EQ(World::ObjectCount(), 2000u);
  EXPECT_EQ(MoverAt("o1999")->target.Get(), GameObject::Find("o0"));
}

}  // namespace
