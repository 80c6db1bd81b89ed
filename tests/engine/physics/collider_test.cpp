// Colliders on real objects: the transform chain, enabled state and the point query.
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

// The world is shared by the whole process, so it is reset both before and after each test.
// Physics types are registered after the first reset, before any test creates a collider or names
// one in scene data.
class Colliders : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterPhysicsTypes();
  }
  void TearDown() override { World::Reset(); }
};

// The probes sit close to the edges: 1.9 is just below the top at 2, 0.45 just inside the half
// width of 0.5 and 0.6 just outside it, and -0.1 lies under the foot.
TEST_F(Colliders, PointTestsGoThroughTheParentChain) {
  // Parent turned 90 and stretched (2, 1): the child's box, offset half a unit along its own
  // x, stands upright above the origin, two units tall and one wide.
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 1, 1});
  GameObject* child = GameObject::Create("child", parent->transform());
  auto* box = child->AddComponent<BoxCollider>();
  // The offset is written straight to the field after the component exists, so the queries have to
  // read it when they run.
  box->offset = {0.5f, 0};
  EXPECT_TRUE(box->OverlapPoint({0, 1.9f}));
  EXPECT_TRUE(box->OverlapPoint({0.45f, 0.1f}));
  EXPECT_FALSE(box->OverlapPoint({0.6f, 1}));
  EXPECT_FALSE(box->OverlapPoint({0, -0.1f}));
  const Bounds b = box->WorldBounds();
  EXPECT_NEAR(b.min().x, -0.5f, 1e-5);
  EXPECT_NEAR(b.max().y, 2, 1e-5);

  // The shape has already been queried at the old place, so this catches a world shape that is
  // kept after an ancestor moves.
  parent->transform()->SetPosition({10, 0, 0});  // moving the parent moves the shape
  EXPECT_FALSE(box->OverlapPoint({0, 1.9f}));
  EXPECT_TRUE(box->OverlapPoint({10, 1.9f}));
}

// Disabling the component and deactivating its object are separate switches, and either one alone
// must take the collider out of both its own test and the global queries.
TEST_F(Colliders, DisabledOrInactiveCollidersHoldNothingAndHaveEmptyBounds) {
  GameObject* go = GameObject::Create("c");
  go->transform()->SetPosition({3, 4, 5});
  auto* circle = go->AddComponent<CircleCollider>();
  ASSERT_TRUE(circle->OverlapPoint({3, 4}));
  circle->SetEnabled(false);
  EXPECT_FALSE(circle->OverlapPoint({3, 4}));
  // Empty bounds collapse to the object's position, z included, instead of falling back to the
  // world origin.
  EXPECT_EQ(circle->WorldBounds().center, Vec3(3, 4, 5));
  EXPECT_EQ(circle->WorldBounds().extents, Vec3{});
  EXPECT_EQ(Physics::OverlapPoint({3, 4}), nullptr);
  circle->SetEnabled(true);
  go->SetActive(false);
  EXPECT_FALSE(circle->OverlapPoint({3, 4}));
  EXPECT_TRUE(Physics::OverlapPointAll({3, 4}).empty());
  // The component stayed enabled while its object was inactive, so reactivating the object is
  // enough to bring it back into the queries.
  go->SetActive(true);
  EXPECT_EQ(Physics::OverlapPoint({3, 4}), circle);
}

// The colliders are enabled as a, far, b, c, and the three at the origin contain (0.1, 0.1). The
// expected list compares order too, so a query that sorted by shape or distance could fail here.
TEST_F(Colliders, OverlapPointAllListsEveryHitInEnableOrderAndForgetsTheDestroyed) {
  auto* a = GameObject::Create("a")->AddComponent<BoxCollider>();
  auto* far = GameObject::Create("far")->AddComponent<CircleCollider>();
  far->transform()->SetPosition({9, 9, 0});
  auto* b = GameObject::Create("b")->AddComponent<PolygonCollider>();
  auto* c = GameObject::Create("c")->AddComponent<CircleCollider>();
  EXPECT_EQ(Physics::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider*>{a, b, c}));
  // Destroying the object must hide its collider at once, before the sweep in World::Step runs.
  Destroy(b->gameObject());
  EXPECT_EQ(Physics::OverlapPointAll({0.1f, 0.1f}), (std::vector<Collider*>{a, c}));
  World::Step();  // the sweep frees it; the query stays sound
  // The buffer starts with a collider that is not hit, which proves that this overload replaces
  // the old contents and does not append to them.
  std::vector<Collider*> buffer{far};
  Physics::OverlapPointAll({0.1f, 0.1f}, buffer);
  EXPECT_EQ(buffer, (std::vector<Collider*>{a, c}));
}

TEST_F(Colliders, SceneDataSetsShapeFields) {
  auto tmpl = Template::Parse("collider_fields.json", R"({"objects": [{
    "name": "Tooth",
    "components": [
      {"CircleCollider": {"radius": 0.25, "offset": [0.1, 0.2]}},
      {"PolygonCollider": {"points": [[0, 0], [1, 0], [0, 1]]}},
      {"BoxCollider": {"size": [2, 3]}}
    ]}]})");
  // These two checks are fatal because the lines after them use the results directly.
  ASSERT_TRUE(tmpl);
  GameObject* go = Instantiate(tmpl, Vec3{0, 0, 0});
  ASSERT_TRUE(go);
  auto* circle = go->GetComponent<CircleCollider>();
  EXPECT_FLOAT_EQ(circle->radius, 0.25f);
  EXPECT_EQ(circle->offset, Vec2(0.1f, 0.2f));
  EXPECT_EQ(go->GetComponent<PolygonCollider>()->points.size(), 3u);
  EXPECT_EQ(go->GetComponent<BoxCollider>()->size, Vec2(2, 3));
  // Asking for the base type must find all three derived colliders on the one object.
  EXPECT_EQ(go->GetComponents<Collider>().size(), 3u);
}

}  // namespace
