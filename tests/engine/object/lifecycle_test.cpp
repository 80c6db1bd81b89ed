// Hook order, activation, destruction and the re-entrant cases, frame by frame.
#include "engine/game_object.h"
#include "engine/transform.h"
#include "object_fixture.h"

#include <stdexcept>

using namespace engine;
using objtest::Journal;
using objtest::Recorder;
using objtest::TakeJournal;

namespace {

// Builds small object trees, changes them, and compares the hooks that ran with an expected
// journal string. Create, enable, disable and destroy entries appear inside the call that causes
// them, while start, update and late entries need a World::Step, so where the journal is taken
// matters as much as what it holds. Recorder only writes entries; Hooked also runs an action given
// by the test, and Spawner creates objects from its own OnCreate, which together cover changes
// made while hooks are running. Destroyed objects stay in memory until the sweep in the next Step,
// and several tests rely on that to inspect them.
class LifecycleTest : public objtest::ObjectTest {};

// Creates a child object with a Recorder from inside its own OnCreate.
class Spawner : public Component {
 public:
  GameObject* spawned = nullptr;

 protected:
  // The two entries bracket the child's creation, so hooks that run nested inside this one show up
  // between them.
  void OnCreate() override {
    Journal().push_back("spawner:create");
    spawned = GameObject::Create("child", transform());
    spawned->AddComponent<Recorder>()->recordFrames = false;
    Journal().push_back("spawner:create-end");
  }
  void OnEnable() override { Journal().push_back("spawner:enable"); }
};

// Runs an arbitrary action from a hook.
class Hooked : public Component {
 public:
  // An empty function means the hook just writes its entry. There are no entries for create, start
  // or late update, so those are absent from the expected strings.
  std::function<void(Hooked&)> onUpdate, onEnable, onDisable, onDestroy;

 protected:
  // The entry is written before the action, so it is there even if the action throws or destroys
  // this object, and the action's own entries follow it.
  void OnUpdate() override {
    Journal().push_back(Name() + ":update");
    if (onUpdate) onUpdate(*this);
  }
  void OnEnable() override {
    Journal().push_back(Name() + ":enable");
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    Journal().push_back(Name() + ":disable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    Journal().push_back(Name() + ":destroy");
    if (onDestroy) onDestroy(*this);
  }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  GameObject* g = GameObject::Create("a");
  g->AddComponent<Recorder>();
  EXPECT_EQ(TakeJournal(), "a:create a:enable");  // inside AddComponent
  World::Step();
  EXPECT_EQ(TakeJournal(), "a:start a:update a:late");
  World::Step();
  EXPECT_EQ(TakeJournal(), "a:update a:late");
  Destroy(g);
  EXPECT_EQ(TakeJournal(), "a:disable a:destroy");  // inside Destroy
  World::Step();
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(LifecycleTest, InactiveObjectCreatesAtFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  // With the parent inactive before the child exists, AddComponent below runs no hooks at all.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>()->recordFrames = false;
  World::Step();
  EXPECT_EQ(TakeJournal(), "");
  // ActiveSelf is the object's own flag and stays true; ActiveInHierarchy also depends on the
  // parents.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(TakeJournal(), "child:create child:enable");
  World::Step();
  EXPECT_EQ(TakeJournal(), "child:start");

  parent->SetActive(false);
  parent->SetActive(true);
  World::Step();
  EXPECT_EQ(TakeJournal(), "child:disable child:enable");  // no second create or start
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabled) {
  GameObject* g = GameObject::Create("a");
  // Deactivated first, because on an active object AddComponent would run create and enable before
  // SetEnabled(false) could take effect.
  g->SetActive(false);
  auto* r = g->AddComponent<Recorder>();
  r->recordFrames = false;
  r->SetEnabled(false);
  g->SetActive(true);
  EXPECT_EQ(TakeJournal(), "a:create");
  World::Step();
  EXPECT_EQ(TakeJournal(), "");  // no start while disabled
  r->SetEnabled(true);
  EXPECT_EQ(TakeJournal(), "a:enable");
  World::Step();
  EXPECT_EQ(TakeJournal(), "a:start");
}

TEST_F(LifecycleTest, CreationHandlerMayCreateObjects) {
  GameObject* g = GameObject::Create("spawner");
  auto* s = g->AddComponent<Spawner>();
  // The child is created and enabled while its parent is still inside OnCreate; the parent's own
  // enable waits until that returns.
  EXPECT_EQ(TakeJournal(), "spawner:create child:create child:enable spawner:create-end spawner:enable");
  ASSERT_NE(s->spawned, nullptr);
  EXPECT_EQ(s->spawned->transform()->Parent(), g->transform());
  World::Step();
  EXPECT_EQ(TakeJournal(), "child:start");
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  GameObject* g = GameObject::Create("host");
  auto* h = g->AddComponent<Hooked>();
  World::Step();
  Journal().clear();
  // The Find check makes this happen once: the second frame finds the object from the first.
  h->onUpdate = [](Hooked&) {
    if (!GameObject::Find("late")) GameObject::Create("late")->AddComponent<Recorder>();
  };
  World::Step();
  EXPECT_EQ(TakeJournal(), "host:update late:create late:enable");  // no update or late-update yet
  World::Step();
  // The start of the new component comes ahead of all updates in the frame, even that of the older
  // host.
  EXPECT_EQ(TakeJournal(), "late:start host:update late:update late:late");
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAcrossObjects) {
  GameObject* b = GameObject::Create("b");
  GameObject* a = GameObject::Create("a");
  // Labels replace the object name, since b carries two Recorders. Adding b1, a1, b2 in turn
  // separates component creation order from grouping by object, which would give b1 b2 a1.
  b->AddComponent<Recorder>()->label = "b1";
  a->AddComponent<Recorder>()->label = "a1";
  b->AddComponent<Recorder>()->label = "b2";
  World::Step();
  Journal().clear();
  World::Step();
  EXPECT_EQ(TakeJournal(), "b1:update a1:update b2:update b1:late a1:late b2:late");
}

TEST_F(LifecycleTest, DestroyingASubtreeDisablesAllBeforeAnyDestroy) {
  GameObject* root = GameObject::Create("root");
  GameObject* kid = GameObject::Create("kid", root->transform());
  GameObject* off = GameObject::Create("off", root->transform());
  off->SetActive(false);  // never created: neither disable nor destroy
  root->AddComponent<Recorder>()->recordFrames = false;
  kid->AddComponent<Recorder>()->recordFrames = false;
  off->AddComponent<Recorder>();
  Journal().clear();
  Ref<GameObject> kidRef = kid;

  Destroy(root);
  // Two passes over the tree, parents first: all disables, then all destroys. A destroy hook
  // therefore runs when the whole subtree is already disabled.
  EXPECT_EQ(TakeJournal(), "root:disable kid:disable root:destroy kid:destroy");
  EXPECT_FALSE(kidRef);
  EXPECT_TRUE(kid->IsDestroyed());
  EXPECT_EQ(kid->Name(), "kid");  // memory stays until the sweep
  // Still counts root, kid and off; the sweep in the next Step brings it to 0.
  EXPECT_EQ(World::ObjectCount(), 3u);
  World::Step();
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyHandlersStillReachSiblingsAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* kid = GameObject::Create("kid", root->transform());
  root->AddComponent<Recorder>()->recordFrames = false;
  auto* h = kid->AddComponent<Hooked>();
  Recorder* seenSibling = nullptr;
  Recorder* seenParent = nullptr;
  kid->AddComponent<Recorder>()->recordFrames = false;
  // By the time the kid's hook runs, the root's Recorder has had its own OnDestroy, yet the lookup
  // must still find it. Passing true includes inactive objects.
  h->onDestroy = [&](Hooked& self) {
    seenSibling = self.GetComponent<Recorder>();
    seenParent = self.GetComponentInParent<Recorder>(true);
  };
  Destroy(root);
  EXPECT_NE(seenSibling, nullptr);
  EXPECT_NE(seenParent, nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject* g = GameObject::Create("a");
  auto* r = g->AddComponent<Recorder>();
  r->recordFrames = false;
  Ref<Recorder> ref = r;
  Journal().clear();
  Destroy(r);
  EXPECT_EQ(TakeJournal(), "a:disable a:destroy");
  EXPECT_FALSE(ref);
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);  // gone from lookups at once
  // The two are the Transform and the destroyed Recorder; after the sweep the Transform is left.
  EXPECT_EQ(g->ComponentCount(), 2u);               // but freed only at the sweep
  World::Step();
  EXPECT_EQ(g->ComponentCount(), 1u);
  EXPECT_FALSE(g->IsDestroyed());
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsTheVictimsUpdate) {
  // The killer's component must be added before the victim's: updates run in creation order, and
  // otherwise the victim would update before being destroyed.
  GameObject* killer = GameObject::Create("killer");
  GameObject* victim = GameObject::Create("victim");
  auto* k = killer->AddComponent<Hooked>();
  victim->AddComponent<Hooked>();
  World::Step();
  Journal().clear();
  k->onUpdate = [victim](Hooked& self) {
    Destroy(victim);
    // The action may still return normally after this, because the component that holds it is not
    // freed until the sweep.
    Destroy(self.gameObject());  // itself too, mid-update
  };
  World::Step();
  EXPECT_EQ(TakeJournal(), "killer:update victim:disable victim:destroy killer:disable killer:destroy");
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DeactivatingInsideOnEnableStopsTheActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>()->recordFrames = false;
  auto* h = parent->AddComponent<Hooked>();
  h->onEnable = [](Hooked& self) { self.gameObject()->SetActive(false); };
  parent->SetActive(true);
  // The parent's component is enabled before the child is reached. Its hook switches the parent
  // off, so the child's Recorder is not even created.
  EXPECT_EQ(TakeJournal(), "parent:enable parent:disable");
  EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingChangesActivation) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Recorder>()->recordFrames = false;
  Journal().clear();
  // The object's own flag is untouched; it goes inactive because its new parent is, and comes back
  // once it is a root again.
  g->transform()->SetParent(off->transform());
  EXPECT_EQ(TakeJournal(), "g:disable");
  g->transform()->SetParent(nullptr);
  EXPECT_EQ(TakeJournal(), "g:enable");
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
  struct Case {
    float timeScale;
    int framesAlive;  // frames after which the object is still there
  };
  // At scale 1 a frame adds 1/30 s of game time, so one second is up in frame 30 and the object
  // survives 29. At scale 2 a frame adds 2/30 s, so it goes in frame 15 after surviving 14.
  for (Case c : {Case{1, 29}, Case{2, 14}}) {
    World::Reset();
    GameObject* g = GameObject::Create("a");
    Time::SetTimeScale(c.timeScale);
    Ref<GameObject> ref = g;
    Destroy(g, 1.0f);
    for (int i = 0; i < c.framesAlive; ++i) World::Step();
    EXPECT_TRUE(ref) << "scale " << c.timeScale;
    World::Step();
    EXPECT_FALSE(ref) << "scale " << c.timeScale;
  }
  World::Reset();
  GameObject* frozen = GameObject::Create("frozen");
  Time::SetTimeScale(0);
  // At scale 0 game time stands still, so the half second never passes however many frames run.
  Destroy(frozen, 0.5f);
  World::StepFrames(100);
  EXPECT_FALSE(frozen->IsDestroyed());
}

TEST_F(LifecycleTest, ObjectsCreatedUnderADestroyedParentGoWithIt) {
  GameObject* root = GameObject::Create("root");
  auto* h = root->AddComponent<Hooked>();
  GameObject* late = nullptr;
  h->onDestroy = [&](Hooked& self) { late = GameObject::Create("late", self.transform()); };
  Destroy(root);
  ASSERT_NE(late, nullptr);
  // The object created in the hook is already destroyed when Destroy returns, without waiting for
  // a frame.
  EXPECT_TRUE(late->IsDestroyed());
  World::Step();
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  GameObject* g = GameObject::Create("thrower");
  auto* h = g->AddComponent<Hooked>();
  // Created second, so it updates after the thrower; its entry shows that the exception did not
  // end the update pass.
  GameObject::Create("after")->AddComponent<Hooked>();
  World::Step();
  Journal().clear();
  h->onUpdate = [](Hooked&) { throw std::runtime_error("boom"); };
  World::Step();
  EXPECT_EQ(TakeJournal(), "thrower:update after:update");
  EXPECT_TRUE(log.Has("OnUpdate on \"thrower\" threw: boom"));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
  GameObject* g = GameObject::Create("a");
  Destroy(g->transform());
  EXPECT_FALSE(g->transform()->IsDestroyed());
  EXPECT_TRUE(log.Has("a Transform cannot be destroyed on its own"));
  // An object has a single Transform, so adding one hands back the existing one.
  EXPECT_EQ(g->AddComponent<Transform>(), g->transform());
}

TEST_F(LifecycleTest, FindSkipsInactiveAndDestroyed) {
  GameObject* a = GameObject::Create("target");
  // Created before b under the same name, so a search that did not skip inactive objects could
  // return this one.
  a->SetActive(false);
  GameObject* b = GameObject::Create("target");
  b->AddComponent<Recorder>()->recordFrames = false;
  GameObject* parent = GameObject::Create("p");
  GameObject::Create("leaf", parent->transform());
  EXPECT_EQ(GameObject::Find("target"), b);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
  EXPECT_NE(GameObject::Find("p/leaf"), nullptr);
  Destroy(b);
  EXPECT_EQ(GameObject::Find("target"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  // Including inactive objects does not bring back destroyed ones.
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, ComponentLookupsInTreeOrder) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* a1 = GameObject::Create("a1", a->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  // Added in a different order from the tree, so the results below cannot come from creation
  // order. Switching off a also hides a1 beneath it.
  for (GameObject* g : {b, a1, a, root}) g->AddComponent<Recorder>()->recordFrames = false;
  a->SetActive(false);

  auto names = [](const std::vector<Recorder*>& v) {
    std::string s;
    for (auto* r : v) s += r->Name() + " ";
    return s;
  };
  EXPECT_EQ(names(root->GetComponentsInChildren<Recorder>()), "root b ");
  EXPECT_EQ(names(root->GetComponentsInChildren<Recorder>(true)), "root a a1 b ");
  EXPECT_EQ(a1->GetComponentInParent<Recorder>()->Name(), "root");  // inactive a1 and a are passed over
  // The search starts at the object itself, not at its parent.
  EXPECT_EQ(a1->GetComponentInParent<Recorder>(true)->Name(), "a1");
  EXPECT_EQ(b->GetComponentInParent<Component>(), b->transform());  // the Transform is a component too
}

}  // namespace
