// World and local transforms under rotated, scaled and mirrored parents; reparenting; the tree.
#include "engine/game_object.h"
#include "engine/transform.h"
#include "object_fixture.h"

using namespace engine;

namespace {

// The tests run on the shared object fixture, whose recorded log they query with log.Has to see
// what a refused call reported.
class TransformTest : public objtest::ObjectTest {};

// Each axis gets its own non-fatal check, so one failure message can show all axes that are off.
// The 1e-4 tolerance is needed because positions pass through the sine and cosine of float angles,
// and a 90 degree turn leaves tiny residues instead of exact zeros.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// The defaults let a table row stop early: {{2, 3, 1}, {}} means no rotation and a scale of one,
// not zero. Angles are in degrees.
struct Pose {
  Vec3 position;
  Vec3 euler{};
  Vec3 scale = Vec3::One();
};

// The expected values fix the order of composition: scale first, then rotate, then translate. For
// "rotated then scaled", the child's (1, 0) is stretched to (2, 0) and then turned 90 degrees to
// (0, 2); the opposite order would give (0, 1). For "non-uniform scale", x is 1 + 2 * 1 = 3 and y
// is 0 + 3 * 1 = 3.
TEST_F(TransformTest, ChildWorldPositionComposesTheChain) {
  struct Case {
    const char* what;
    Pose parent;
    Vec3 childLocal;
    Vec3 expectedWorld;
  };
  const Case cases[] = {
      {"translated", {{2, 3, 1}, {}}, {1, 1, 1}, {3, 4, 2}},
      {"rotated 90 about z", {{0, 0}, {0, 0, 90}}, {1, 0}, {0, 1}},
      {"non-uniform scale", {{1, 0}, {}, {2, 3, 1}}, {1, 1}, {3, 3}},
      {"rotated then scaled", {{0, 0}, {0, 0, 90}, {2, 1, 1}}, {1, 0}, {0, 2}},
      {"mirrored about y", {{0, 0}, {0, 180, 0}}, {1, 2}, {-1, 2}},
      {"mirrored about x", {{0, 0}, {180, 0, 0}}, {1, 2}, {1, -2}},
  };
  for (const Case& c : cases) {
    // All rows run inside one test body, so the world is emptied here to keep one row's objects
    // out of the next.
    World::Reset();
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalPosition(c.parent.position);
    p->transform()->SetLocalEulerAngles(c.parent.euler);
    p->transform()->SetLocalScale(c.parent.scale);
    GameObject* child = GameObject::Create("c", p->transform());
    child->transform()->SetLocalPosition(c.childLocal);
    ExpectNear(child->transform()->Position(), c.expectedWorld, c.what);
    // The parent's point conversion must agree with the position of a real child placed at the
    // same local point, and the inverse must lead back to it. The way back is exact enough here
    // because no row uses a zero scale.
    ExpectNear(p->transform()->TransformPoint(c.childLocal), c.expectedWorld, c.what);
    ExpectNear(p->transform()->InverseTransformPoint(c.expectedWorld), c.childLocal, c.what);
    const Matrix2D& m = child->transform()->WorldMatrix();
    EXPECT_NEAR(m.tx, c.expectedWorld.x, 1e-4) << c.what;
    EXPECT_NEAR(m.ty, c.expectedWorld.y, 1e-4) << c.what;
  }
}

// Each step changes one ancestor after the leaf's position has been read, so a cached value that
// was not invalidated through every level would show up as the previous answer.
TEST_F(TransformTest, MovingAParentRefreshesCachedDescendants) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  c->transform()->SetLocalPosition({1, 0});
  ExpectNear(c->transform()->Position(), {1, 0}, "before");  // caches the whole chain
  a->transform()->SetLocalPosition({10, 0});
  ExpectNear(c->transform()->Position(), {11, 0}, "after moving the root");
  b->transform()->SetLocalEulerAngles({0, 0, 90});
  // The middle object sits at (10, 0), and its turn carries the leaf's local (1, 0) to (0, 1),
  // giving (10, 1).
  ExpectNear(c->transform()->Position(), {10, 1}, "after rotating the middle");
  a->transform()->SetLocalScale({2, 2, 1});
  // The root's scale stretches what hangs below it but not its own position: (0, 1) becomes (0,
  // 2), still measured from (10, 0).
  ExpectNear(c->transform()->Position(), {10, 2}, "after scaling the root");
  ExpectNear(c->transform()->LossyScale(), {2, 2, 1}, "lossy scale");
}

TEST_F(TransformTest, SetPositionIsWorldSpace) {
  GameObject* p = GameObject::Create("p");
  p->transform()->SetLocalPosition({5, 5});
  p->transform()->SetLocalEulerAngles({0, 0, 90});
  p->transform()->SetLocalScale({2, 2, 1});
  GameObject* c = GameObject::Create("c", p->transform());
  c->transform()->SetPosition({5, 7});
  // The setter undoes the parent's steps in reverse: (5, 7) minus (5, 5) is (0, 2), turned back by
  // 90 degrees is (2, 0), and divided by the scale of 2 is (1, 0).
  ExpectNear(c->transform()->LocalPosition(), {1, 0}, "local");
  ExpectNear(c->transform()->Position(), {5, 7}, "world");
}

TEST_F(TransformTest, EulerAnglesKeepTheirValuesLocallyAndNormaliseInWorld) {
  GameObject* p = GameObject::Create("p");
  p->transform()->SetLocalEulerAngles({0, 0, -90});
  // Exact equality is intended: the local getter must return the numbers that were set, without
  // wrapping them or rebuilding them from a matrix.
  EXPECT_EQ(p->transform()->LocalEulerAngles(), Vec3(0, 0, -90));
  ExpectNear(p->transform()->EulerAngles(), {0, 0, 270}, "root world");
  GameObject* c = GameObject::Create("c", p->transform());
  c->transform()->SetLocalEulerAngles({0, 0, 450});
  EXPECT_EQ(c->transform()->LocalEulerAngles(), Vec3(0, 0, 450));
  // The sum is 360, which must come out as 0. The comparison is plain and not circular, so a
  // result just under 360 would fail.
  ExpectNear(c->transform()->EulerAngles(), {0, 0, 0}, "-90 + 450");
  c->transform()->SetEulerAngles({0, 0, 30});
  // The local angle is the wanted world angle minus the parent's: 30 - (-90) = 120.
  ExpectNear(c->transform()->LocalEulerAngles(), {0, 0, 120}, "world 30 under -90");
  // A mirror set in world space under an unrotated parent keeps its values.
  GameObject* d = GameObject::Create("d");
  d->transform()->SetEulerAngles({0, 180, 0});
  EXPECT_EQ(d->transform()->LocalEulerAngles(), Vec3(0, 180, 0));
  // Half a turn about y flips the x axis and leaves the y axis alone, which is how a sprite is
  // mirrored left to right.
  ExpectNear(d->transform()->Right(), {-1, 0, 0}, "mirrored right");
  ExpectNear(d->transform()->Up(), {0, 1, 0}, "mirrored up");
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
  GameObject* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({1, 2});
  a->transform()->SetLocalEulerAngles({0, 0, 45});
  a->transform()->SetLocalScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({-3, 4});
  b->transform()->SetLocalEulerAngles({0, 0, 10});
  b->transform()->SetLocalScale({4, 1, 1});

  // With true, the local values are recomputed so that the world pose stays. The position becomes
  // (-3, 4) - (1, 2) = (-4, 2), turned back by 45 degrees and halved, about (-0.71, 2.12). The
  // parent's scale is uniform in x and y, so the turned child picks up no skew.
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->Position(), {-3, 4}, "world position kept");
  ExpectNear(b->transform()->EulerAngles(), {0, 0, 10}, "world rotation kept");
  // World scale (4, 1) divided by the parent's (2, 2) gives (2, 0.5).
  ExpectNear(b->transform()->LocalScale(), {2, 0.5f, 1}, "local scale from lossy");

  // With false, the local numbers stay as they are and the world pose is free to change, so the
  // object does not return to (-3, 4).
  b->transform()->SetParent(nullptr, false);
  ExpectNear(b->transform()->Position(), b->transform()->LocalPosition(), "root: local is world");
  Vec3 local = b->transform()->LocalPosition();
  b->transform()->SetParent(a->transform(), false);
  ExpectNear(b->transform()->LocalPosition(), local, "local kept");
}

// Both the indirect loop (a under its own child) and the direct one (a under itself) must leave
// the parent as it was, since code that walks up the parents would never reach a root in a loop.
TEST_F(TransformTest, SetParentRefusesCycles) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->Parent(), nullptr);
  a->transform()->SetParent(a->transform());
  EXPECT_EQ(a->transform()->Parent(), nullptr);
  EXPECT_TRUE(log.Has("cannot go under its own descendant"));
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByPath) {
  GameObject* root = GameObject::Create("root");
  GameObject* x = GameObject::Create("x", root->transform());
  GameObject* y = GameObject::Create("y", root->transform());
  GameObject* z = GameObject::Create("z", root->transform());
  GameObject* deep = GameObject::Create("deep", y->transform());
  deep->SetActive(false);

  EXPECT_EQ(root->transform()->Find("y/deep"), deep->transform());  // inactive children count
  EXPECT_EQ(root->transform()->Find("y/none"), nullptr);
  EXPECT_EQ(root->transform()->Find(""), nullptr);
  // Path starts with the root's own name, while Find takes a path relative to the object it is
  // called on.
  EXPECT_EQ(deep->Path(), "root/y/deep");

  // The order goes from x, y, z to z, x, y, then to z, y, x when x is made last. The index of -5
  // is clamped to 0, giving x, z, y.
  z->transform()->SetSiblingIndex(0);
  EXPECT_EQ(root->transform()->GetChild(0), z->transform());
  EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
  x->transform()->SetAsLastSibling();
  EXPECT_EQ(root->transform()->GetChild(2), x->transform());
  x->transform()->SetSiblingIndex(-5);
  EXPECT_EQ(x->transform()->GetSiblingIndex(), 0);
  // With three children, index 3 is one past the end: the result is null and the log names the bad
  // index.
  EXPECT_EQ(root->transform()->GetChild(3), nullptr);
  EXPECT_TRUE(log.Has("GetChild(3)"));

  Destroy(y);
  EXPECT_EQ(root->transform()->Find("y"), nullptr);  // destroyed: gone from lookups
  EXPECT_EQ(root->transform()->ChildCount(), 3);     // but still a child until the sweep
  World::Step();
  EXPECT_EQ(root->transform()->ChildCount(), 2);
}

TEST_F(TransformTest, ZeroScaleInvertsWithoutNaN) {
  GameObject* p = GameObject::Create("p");
  p->transform()->SetLocalScale({0, 1, 1});
  // A plain inverse would divide 3 by 0 here. The collapsed axis must give exactly 0, while y
  // still converts normally, 4 / 1 = 4.
  Vec3 local = p->transform()->InverseTransformPoint({3, 4});
  EXPECT_EQ(local.x, 0);
  EXPECT_EQ(local.y, 4);
  GameObject* c = GameObject::Create("c", p->transform());
  // No local x can reach world x = 3 under a parent flattened to zero width, so only the absence
  // of NaN is checked, not the position.
  c->transform()->SetPosition({3, 4});
  EXPECT_FALSE(std::isnan(c->transform()->LocalPosition().x));
}

TEST_F(TransformTest, PersistenceFollowsTheRoot) {
  GameObject* keep = GameObject::Create("keep");
  DontDestroyOnLoad(keep);
  GameObject* g = GameObject::Create("g");
  EXPECT_FALSE(g->IsPersistent());
  // The object was never marked itself; it counts as persistent because its new root is.
  g->transform()->SetParent(keep->transform());
  EXPECT_TRUE(g->IsPersistent());
  g->transform()->SetParent(nullptr);  // a root again, still in the persistent set
  EXPECT_TRUE(g->IsPersistent());
  GameObject* child = GameObject::Create("child", g->transform());
  // Only roots can be marked, so asking for a child is reported in the log.
  DontDestroyOnLoad(child);
  EXPECT_TRUE(log.Has("is not a root object"));
}

}  // namespace
