// The singleton bases: finding, creating, registering and removing duplicates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base_fixture.h"
#include "core/persistent_singleton.h"
#include "core/singleton.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/scene.h"

using engine::Destroy;
using engine::GameObject;
using engine::World;

// At global scope, so its full type name has no namespace.
class Service : public PersistentSingleton<Service> {
 public:
  int setups = 0;  // the derived part of creation ran

 protected:
  void OnCreate() override {
    // The base decides first whether this instance may stay; a duplicate comes back destroyed and
    // must skip its own setup, so its setups stays 0.
    PersistentSingleton::OnCreate();
    if (IsDestroyed()) return;
    ++setups;
  }
};

namespace {

class Unique : public Singleton<Unique> {};
// A bystander that shows whether the other components of an object survive the removal of a
// duplicate.
class Marker : public engine::Component {};

// Asks for the Service while a scene is being built, before the scene's own Service is created.
class Asker : public engine::Component {
 public:
  // Static, so the result can be read after the scene is built; the test clears it beforehand.
  static inline Service* seen = nullptr;

 protected:
  void OnCreate() override { seen = Service::Instance(); }
};

}  // namespace

namespace probe {
class Deep : public PersistentSingleton<Deep> {};
// The bases from Vorlin::Module::Core differ from the global ones: the tests below expect other
// object names and another treatment of duplicates.
class CoreUnique : public Vorlin::Module::Core::Singleton<CoreUnique> {};
class CoreService : public Vorlin::Module::Core::PersistentSingleton<CoreService> {};
}  // namespace probe

namespace {

// Destroyed objects are left out, as the walk may still reach them.
int ObjectsNamed(const std::string& name) {
  int n = 0;
  GameObject::ForEachObject(true, [&](GameObject* g) {
    n += g->Name() == name && !g->IsDestroyed();
    return false;
  });
  return n;
}

class SingletonTest : public basetest::BaseTest {};

// The object made on demand carries the type name, and a second request returns the same instance
// without a second object or setup.
TEST_F(SingletonTest, PersistentInstanceIsCreatedOnceNamedAfterTheFullTypeName) {
  EXPECT_FALSE(Service::IsExist());
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Service::IsExist());
  EXPECT_EQ(first->gameObject()->Name(), "Service");
  EXPECT_TRUE(first->gameObject()->IsPersistent());
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(ObjectsNamed("Service"), 1);
  EXPECT_EQ(first->setups, 1);

  probe::Deep* deep = probe::Deep::Instance();
  EXPECT_EQ(deep->gameObject()->Name(), "probe::Deep");  // namespace included
}

TEST_F(SingletonTest, PersistentInstanceUsesATPlacedInTheScene) {
  GameObject* placed = GameObject::Create("placed");
  Service* own = placed->AddComponent<Service>();
  // Counted before the first request: an unchanged count shows that the placed component was
  // adopted and no object made.
  const size_t objects = World::ObjectCount();
  EXPECT_EQ(Service::Instance(), own);
  EXPECT_EQ(World::ObjectCount(), objects);
  EXPECT_TRUE(placed->IsPersistent());
}

// Asker stands before Placed in the scene, so its request comes when no Service has been created
// yet. The request must reach the scene's own copy: no object named Service appears, and setup
// runs once although the instance was handed out early.
TEST_F(SingletonTest, PersistentInstanceAskedDuringASceneBuildFindsTheScenesCopy) {
  const auto root = basetest::MakeTempDir("core-base-scene");
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "Probe.json") << R"({"objects": [
    {"name": "Asker", "components": [{"Asker": {}}]},
    {"name": "Placed", "components": [{"Service": {}}]}]})";
  const auto roots = engine::Resources::ContentRoots();
  engine::Resources::SetContentRoots({root});
  engine::Registry::Register<Asker>("Asker");
  engine::Registry::Register<Service>("Service");
  Asker::seen = nullptr;

  engine::SceneManager::LoadScene("Probe");
  World::Step();
  // Restored before the assertions, because a failing ASSERT leaves the test at once and would
  // skip the cleanup.
  engine::Resources::SetContentRoots(roots);
  std::filesystem::remove_all(root);

  ASSERT_NE(Asker::seen, nullptr);
  EXPECT_EQ(Asker::seen->gameObject()->Name(), "Placed");
  EXPECT_EQ(ObjectsNamed("Service"), 0);
  EXPECT_EQ(Asker::seen->setups, 1);
  EXPECT_EQ(Service::Instance(), Asker::seen);
}

TEST_F(SingletonTest, PersistentCopyCreatedBesideALiveInstanceRemovesItself) {
  Service* first = Service::Instance();
  GameObject* again = GameObject::Create("reloaded scene copy");
  again->AddComponent<Marker>();
  Service* copy = again->AddComponent<Service>();

  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_EQ(copy->setups, 0);
  EXPECT_FALSE(again->IsDestroyed());  // the object and its other components stay, with the scene
  EXPECT_NE(again->GetComponent<Marker>(), nullptr);
  EXPECT_FALSE(again->IsPersistent());
  EXPECT_EQ(Service::Instance(), first);
  // The removal is reported once; Warnings collects both warnings and errors.
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(SingletonTest, PersistentInstanceIsMadeAgainAfterItsObjectIsDestroyed) {
  Service* first = Service::Instance();
  Destroy(first->gameObject());
  // Destruction counts at once: IsExist must be false before the world steps.
  EXPECT_FALSE(Service::IsExist());
  World::Step();
  Service* second = Service::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(ObjectsNamed("Service"), 1);
}

// Unlike the persistent kind, this base creates nothing on request: Instance is null until a
// component registers itself. A duplicate takes its whole object with it, so it must not share one
// with components that should live on.
TEST_F(SingletonTest, SingletonDuplicateDestroysItsWholeObject) {
  EXPECT_EQ(Unique::Instance(), nullptr);
  GameObject* a = GameObject::Create("a");
  Unique* first = a->AddComponent<Unique>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Unique>();

  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_EQ(Unique::Instance(), first);

  Destroy(first);  // unregisters; the next one takes the slot
  EXPECT_EQ(Unique::Instance(), nullptr);
  Unique* next = GameObject::Create("c")->AddComponent<Unique>();
  EXPECT_EQ(Unique::Instance(), next);
}

// The Core base removes the duplicate component and leaves its object and Marker in place.
// Destroying the object of the registered instance makes Exist false again.
TEST_F(SingletonTest, CoreSingletonDuplicateRemovesOnlyItself) {
  GameObject* a = GameObject::Create("a");
  probe::CoreUnique* first = a->AddComponent<probe::CoreUnique>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Marker>();
  probe::CoreUnique* copy = b->AddComponent<probe::CoreUnique>();

  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_FALSE(b->IsDestroyed());
  EXPECT_NE(b->GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(probe::CoreUnique::Exist());
  EXPECT_EQ(probe::CoreUnique::Instance(), first);

  Destroy(a);
  EXPECT_FALSE(probe::CoreUnique::Exist());
}

// Here the object is named without the namespace, CoreService instead of probe::CoreService.
TEST_F(SingletonTest, CorePersistentInstanceUsesTheShortNameAndKeepsADuplicatesObject) {
  probe::CoreService* service = probe::CoreService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->gameObject()->Name(), "CoreService");
  EXPECT_TRUE(service->gameObject()->IsPersistent());
  EXPECT_EQ(probe::CoreService::Instance(), service);

  GameObject* other = GameObject::Create("other");
  probe::CoreService* copy = other->AddComponent<probe::CoreService>();
  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_FALSE(other->IsDestroyed());
  EXPECT_TRUE(other->IsPersistent());  // marked even though the base removed the duplicate
  EXPECT_EQ(probe::CoreService::Instance(), service);
}

}  // namespace
