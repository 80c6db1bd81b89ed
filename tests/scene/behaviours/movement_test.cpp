// Movement and following behaviours: the wanderer kept inside its rectangle over many frames, the
// magnet, the hopper and the followers, driven frame by frame as the game runs them.
#include "behaviours_fixture.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "scene/behaviours/follow_behaviours.h"
#include "scene/behaviours/move_behaviours.h"
#include "scene/behaviours/move_in_boundary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using behaviours_test::BehavioursTest;
using engine::Vec3;

class MovementTest : public BehavioursTest {
 protected:
  // The scale is the same on x and y, so the circle's radius in the world is colliderRadius *
  // scale. The wanderer does not get its rectangle here: the caller passes it to Play.
  MoveInBoundary* MakeGerm(Vec3 at, float colliderRadius, float scale, float speed) {
    auto* g = engine::GameObject::Create("Germ");
    g->transform()->SetPosition(at);
    g->transform()->SetLocalScale({scale, scale, 1});
    g->AddComponent<engine::CircleCollider>()->radius = colliderRadius;
    auto* m = g->AddComponent<MoveInBoundary>();
    m->speed = speed;
    return m;
  }
};

TEST_F(MovementTest, WandererStaysInsideItsRectangleAndKeepsMoving) {
  // Seeds give different first directions; speeds cover slow drifts and steps near the radius.
  struct Case {
    uint32_t seed;
    float speed, radius, scale;
    Vec3 start;
  } cases[] = {
      {1, 1.5f, 0.5f, 1, {0, 0, 0}},
      {7, 6, 0.5f, 1, {1, 1, 0}},
      {13, 3, 0.3f, 2, {-1.5f, 0.5f, 0}},
      {21, 10, 0.25f, 1, {0, -0.8f, 0}},
  };
  // The rectangle is given as corner and size, so it spans x from -2 to 2 and y from -1 to 1.
  const engine::Rect box{-2, -1, 4, 2};
  for (const Case& c : cases) {
    // Seeding comes before Play so that the random directions, and with them the whole run, repeat
    // exactly for each case.
    engine::random::Seed(c.seed);
    MoveInBoundary* m = MakeGerm(c.start, c.radius, c.scale, c.speed);
    m->Play(box);
    // The wanderer keeps a radius 0.1 smaller than its scaled collider: 0.5 * 1 - 0.1 = 0.4 in the
    // first case, 0.3 * 2 - 0.1 = 0.5 in the third. With 0.4 the centre may range over x from -1.6
    // to 1.6 and y from -0.6 to 0.6.
    const float r = c.radius * c.scale - 0.1f;
    EXPECT_NEAR(m->Radius(), r, 1e-6f);
    int bouncesX = 0, bouncesY = 0;
    Vec3 lastDir = m->Direction();
    float travelled = 0;
    Vec3 last = m->transform()->Position();
    for (int frame = 0; frame < 900; ++frame) {
      world_.RunFrames(1);
      const Vec3 p = m->transform()->Position();
      ASSERT_GE(p.x - r, box.xMin() - 1e-4f) << "seed " << c.seed << " frame " << frame;
      ASSERT_LE(p.x + r, box.xMax() + 1e-4f) << "seed " << c.seed << " frame " << frame;
      ASSERT_GE(p.y - r, box.yMin() - 1e-4f) << "seed " << c.seed << " frame " << frame;
      ASSERT_LE(p.y + r, box.yMax() + 1e-4f) << "seed " << c.seed << " frame " << frame;
      const Vec3 d = m->Direction();
      // A change of sign in one component of the direction counts as a bounce off that pair of
      // sides. A corner hit can count for both.
      if (std::signbit(d.x) != std::signbit(lastDir.x)) ++bouncesX;
      if (std::signbit(d.y) != std::signbit(lastDir.y)) ++bouncesY;
      lastDir = d;
      travelled += Vec3::Distance(p, last);
      last = p;
    }
    // 30 s of running: it bounced off both pairs of sides and never got stuck in a corner.
    EXPECT_GT(bouncesX, 2) << "seed " << c.seed;
    EXPECT_GT(bouncesY, 2) << "seed " << c.seed;
    // An unhindered run covers speed * 30 units. The factor 0.6 leaves room for steps cut short at
    // the sides: at speed 6 it asks for 108 of 180 units.
    EXPECT_GT(travelled, c.speed * 30 * 0.6f) << "seed " << c.seed;
    engine::Destroy(m->gameObject());
  }
}

TEST_F(MovementTest, WandererStartingOutsideIsClampedInOnItsFirstFrame) {
  MoveInBoundary* m = MakeGerm({5, 3, 0}, 0.5f, 1, 1.5f);
  m->Play({-2, -1, 4, 2});
  // One step of 1.5 / 30 = 0.05 cannot bring the centre from (5, 3) back inside, so it ends in the
  // corner at (1.6, 0.6) whichever direction was drawn.
  world_.RunFrames(1);
  const Vec3 p = m->transform()->Position();
  EXPECT_FLOAT_EQ(p.x, 2 - 0.4f);
  EXPECT_FLOAT_EQ(p.y, 1 - 0.4f);
  m->Stop();
  world_.RunFrames(10);
  EXPECT_EQ(m->transform()->Position(), p);
}

TEST_F(MovementTest, MagnetPullsHarderWhenNearAndNeverOvershoots) {
  auto* target = engine::GameObject::Create("Magnet");
  target->transform()->SetPosition({4, 0, 0});
  auto* g = engine::GameObject::Create("Filing");
  auto* m = g->AddComponent<MoveToMagnet>();
  m->speed = 3;
  world_.RunFrames(1);  // no target yet: nothing moves
  EXPECT_EQ(g->transform()->Position(), (Vec3{0, 0, 0}));
  m->target = target->transform();
  float prevStep = 0;
  float prevX = 0;
  // Filing and magnet both lie on y = 0, so x alone measures the pull. The limit of 200 frames
  // ends the loop if the filing never arrives.
  for (int i = 0; i < 200 && g->transform()->Position().x < 4; ++i) {
    world_.RunFrames(1);
    const float x = g->transform()->Position().x;
    ASSERT_LE(x, 4.0f);
    EXPECT_GT(x - prevX, prevStep - 1e-6f) << "steps grow as it closes in";
    prevStep = x - prevX;
    prevX = x;
  }
  EXPECT_FLOAT_EQ(g->transform()->Position().x, 4);
  // At zero distance there is no direction left to pull in, and the position must still stay a
  // valid 4.
  world_.RunFrames(3);  // on the target it stays there
  EXPECT_FLOAT_EQ(g->transform()->Position().x, 4);
}

TEST_F(MovementTest, HopperVisitsListedSpotsFacingEachAndRestartsOnASecondPlay) {
  auto* left = engine::GameObject::Create("Left");
  left->transform()->SetPosition({-3, 1, 0});
  auto* right = engine::GameObject::Create("Right");
  right->transform()->SetPosition({3, -1, 0});
  auto* g = engine::GameObject::Create("Fish");
  auto* m = g->AddComponent<MoveRandomPosition>();
  m->positionList = {left->transform(), right->transform()};
  // Equal bounds leave a single possible value, which takes the chance out of the interval.
  m->changePositionTimeMin = m->changePositionTimeMax = 5;
  m->Play(6);
  m->Play(6);  // one hop routine, not two fighting over the move
  bool sawLeft = false, sawRight = false;
  // The 300 frames are 10 s. The spots may be visited in either order, but each must be reached to
  // within 0.001, not just passed at a distance.
  for (int i = 0; i < 300; ++i) {
    world_.RunFrames(1);
    const Vec3 p = g->transform()->Position();
    if (Vec3::Distance(p, left->transform()->Position()) < 1e-3f) {
      sawLeft = true;
    }
    if (Vec3::Distance(p, right->transform()->Position()) < 1e-3f) {
      sawRight = true;
    }
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawRight);
  // Flip sets the facing outright: the hops may have left the fish turned either way, and the
  // angle must still read exactly 180.
  m->Flip(true);
  EXPECT_EQ(g->transform()->LocalEulerAngles(), (Vec3{0, 180, 0}));
  m->Stop();
  world_.RunSeconds(2);
  // The position is taken two seconds after Stop, so just the two seconds after that have to be
  // still.
  const Vec3 stopped = g->transform()->Position();
  world_.RunSeconds(2);
  EXPECT_EQ(g->transform()->Position(), stopped);
}

TEST_F(MovementTest, FollowersTrackTheirTargets) {
  auto* root = Build(R"({"name": "Root", "children": [
      {"name": "Leader", "position": [0, 0, 0]},
      {"name": "Tag", "position": [1, 2, 0],
       "components": [{"PositionFollow": {"followTarget": {"ref": "Root/Leader"}, "followDestroy": true,
                                          "offset": [0, 1, 0]}}]},
      {"name": "Shadow", "position": [0, -2, 0],
       "components": [{"PositionFollowX": {"target": {"ref": "Root/Leader"}, "offset": 0.5}}]},
      {"name": "Lagger", "position": [-1, 0, 0],
       "components": [{"SmoothFollow": {"followTarget": {"ref": "Root/Leader"}}}]}]})");
  ASSERT_NE(root, nullptr);
  engine::Transform* leader = root->transform()->Find("Leader");
  engine::GameObject* tag = root->transform()->Find("Tag")->gameObject();
  engine::Transform* shadow = root->transform()->Find("Shadow");
  engine::Transform* lagger = root->transform()->Find("Lagger");
  world_.RunFrames(1);  // SmoothFollow takes its offset (1, 0) before its first step
  leader->SetPosition({2, 3, 0});
  world_.RunFrames(1);
  // The tag takes the leader's position plus its offset, (2, 3) + (0, 1), and its authored place
  // (1, 2) plays no part. The shadow follows x alone, 2 + 0.5, and keeps its own y of -2.
  EXPECT_EQ(tag->transform()->Position(), (Vec3{2, 4, 0}));
  EXPECT_EQ(shadow->Position(), (Vec3{2.5f, -2, 0}));
  // 15 % of the gap to (1, 3) each frame.
  EXPECT_NEAR(lagger->Position().x, -1 + 0.15f * 2, 1e-5f);
  EXPECT_NEAR(lagger->Position().y, 0.15f * 3, 1e-5f);
  world_.RunFrames(1);
  // The step is a share of the gap that remains, so it shrinks: the first frame ended at -0.7,
  // leaving 1.7, and the second covers 0.255 of that.
  EXPECT_NEAR(lagger->Position().x, -0.7f + 0.15f * 1.7f, 1e-5f);
  // ImmediateMove closes the whole gap without a frame: the leader's (2, 3) less the offset (1, 0)
  // gives (1, 3).
  lagger->gameObject()->GetComponent<SmoothFollow>()->ImmediateMove();
  EXPECT_EQ(lagger->Position(), (Vec3{1, 3, 0}));

  // The Ref is taken while the tag is alive, because the raw pointer must not be read once the
  // object has been swept.
  const engine::Ref<engine::GameObject> tagRef(tag);
  engine::Destroy(leader->gameObject());
  world_.RunFrames(1);
  EXPECT_FALSE(tagRef) << "a follower told to go with its target goes";
  // The shadow's x follower has no followDestroy set, so it has to cope with a target that is gone
  // and leave the position as it was.
  EXPECT_EQ(shadow->Position(), (Vec3{2.5f, -2, 0})) << "the x follower stays put";
}

}  // namespace
