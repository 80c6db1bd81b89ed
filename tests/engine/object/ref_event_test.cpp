// Weak handles and multicast events, including changes made while an event is being invoked.
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "object_fixture.h"

#include <stdexcept>
#include <unordered_map>

using namespace engine;
using objtest::Recorder;

namespace {

// Checks that weak references go false as soon as their target is destroyed, and that an event
// copes with listeners changing while it is invoked. An invoke works on the listeners present when
// it began: additions and removals wait for the next invoke, but a listener whose owner has been
// destroyed is skipped at once. Listener calls are collected in local vectors or counters instead
// of the journal.
class RefEventTest : public objtest::ObjectTest {};

struct Speaker {  // an interface that does not derive from Object
  virtual ~Speaker() = default;
  virtual int Say() = 0;
};
class Talker : public Component, public Speaker {
 public:
  int Say() override { return 7; }
};

TEST_F(RefEventTest, RefTestsFalseFromDestroyAndNeverResolvesAReusedSlot) {
  GameObject* g = GameObject::Create("a");
  Ref<GameObject> ref = g;
  Ref<Transform> t = g->transform();
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->Name(), "a");
  Destroy(g);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(t);
  World::Step();  // freed: the slot may be reused
  // Several new objects give the freed slot a chance to be reused; the old references must not
  // resolve to any of them.
  for (int i = 0; i < 8; ++i) GameObject::Create("new");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
  EXPECT_TRUE(ref == Ref<GameObject>::FromHandle(ref.Handle()));  // identity survives
  EXPECT_TRUE(ref == nullptr);
}

TEST_F(RefEventTest, RefsCastKeyMapsAndReachInterfaces) {
  GameObject* g = GameObject::Create("a");
  auto* talker = g->AddComponent<Talker>();
  Ref<Component> c = talker;
  EXPECT_EQ(c.As<Talker>().Get(), talker);
  // A cast to a type the target does not have gives an empty reference.
  EXPECT_FALSE(c.As<Recorder>());
  Ref<Speaker> speaker(static_cast<Speaker*>(talker));
  ASSERT_TRUE(speaker);
  EXPECT_EQ(speaker->Say(), 7);
  EXPECT_EQ(g->GetComponent<Speaker>(), static_cast<Speaker*>(talker));

  // References to the same component are one key however they were made, so talker counts 2 and
  // the transform adds the second entry.
  std::unordered_map<Ref<Component>, int> counts;
  counts[c] += 1;
  counts[Ref<Component>(talker)] += 1;
  counts[Ref<Component>(g->transform())] += 1;
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[c], 2);
  Destroy(talker);
  EXPECT_FALSE(speaker);
}

TEST_F(RefEventTest, ListenersAddedOrRemovedDuringInvokeTakeEffectNextInvoke) {
  Event<int> e;
  std::vector<std::string> calls;
  ListenerId second = 0;
  e.AddListener([&](int v) {
    calls.push_back("first" + std::to_string(v));
    e.RemoveListener(second);  // still called in this pass
    e.AddListener([&](int w) { calls.push_back("added" + std::to_string(w)); });
  });
  second = e.AddListener([&](int v) { calls.push_back("second" + std::to_string(v)); });
  e.Invoke(1);
  EXPECT_EQ(objtest::Joined(calls), "first1 second1");
  calls.clear();
  e.Invoke(2);
  // added2 comes from the listener added during the first pass; the one added during this pass
  // waits again.
  EXPECT_EQ(objtest::Joined(calls), "first2 added2");
}

TEST_F(RefEventTest, ANestedInvokeSeesRemovalsMadeBeforeIt) {
  Event<int> e;
  std::vector<std::string> calls;
  ListenerId victim = 0;
  e.AddListener([&](int depth) {
    calls.push_back("outer" + std::to_string(depth));
    // The depth check keeps the nested invoke from invoking once more. The outer pass began before
    // the removal, so it still calls the victim, giving victim0 but no victim1.
    if (depth == 0) {
      e.RemoveListener(victim);
      e.Invoke(1);  // starts after the removal: skips the victim
    }
  });
  victim = e.AddListener([&](int depth) { calls.push_back("victim" + std::to_string(depth)); });
  e.Invoke(0);
  EXPECT_EQ(objtest::Joined(calls), "outer0 outer1 victim0");
  EXPECT_EQ(e.ListenerCount(), 1);
}

TEST_F(RefEventTest, ListenersOfDestroyedOwnersAreSkippedAndDropped) {
  Event<> e;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int aCalls = 0, bCalls = 0;
  // The second argument, a, is the owner, which ties the listener to that object's life.
  e.AddListener([&] {
    ++aCalls;
    Destroy(b);  // b's listener, later in this pass, must not run
  }, a);
  e.AddListener([&] { ++bCalls; }, b);
  e.Invoke();
  EXPECT_EQ(aCalls, 1);
  EXPECT_EQ(bCalls, 0);
  // b's listener was dropped along with being skipped, leaving a's.
  EXPECT_EQ(e.ListenerCount(), 1);
  e.RemoveListenersOf(a);
  EXPECT_EQ(e.ListenerCount(), 0);
}

TEST_F(RefEventTest, AThrowingListenerDoesNotStopTheOthers) {
  Event<> e;
  int after = 0;
  e.AddListener([] { throw std::runtime_error("listener broke"); });
  e.AddListener([&] { ++after; });
  e.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Has("listener broke"));
}

TEST_F(RefEventTest, RemoveAllKeepsSceneDataBindingsAndCopiesKeepOnlyThem) {
  Event<> e;
  // A persistent call is kept apart from the listeners: it is not in ListenerCount, survives
  // RemoveAllListeners and is copied with the event.
  e.PersistentCalls().push_back({Ref<Object>(), "Anything", {}});
  e.AddListener([] {});
  Event<> copy = e;
  EXPECT_EQ(copy.ListenerCount(), 0);
  EXPECT_EQ(copy.PersistentCalls().size(), 1u);
  e.RemoveAllListeners();
  EXPECT_EQ(e.ListenerCount(), 0);
  EXPECT_EQ(e.PersistentCalls().size(), 1u);
  EXPECT_FALSE(e.RemoveListener(12345));
  // A null function is not added, and the returned id is 0.
  EXPECT_EQ(e.AddListener(nullptr), 0u);
}

}  // namespace
