// The drag trails: how often they drop particles for a given movement, how long a particle lives,
// and when a trail goes.
#include <vector>

#include "core/effects/effect_drag.h"
#include "core/effects/effect_drag_none_click.h"
#include "core/input/input_manager.h"
#include "core/input/user_input.h"
#include "effects_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace effectstest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::TweenManager;
using engine::TweenTag;
using engine::Vec2;
using engine::Vec3;

constexpr float kPixelsPerUnit = 72;  // the fixture's camera: ten units on 720 pixels

std::vector<Ref<GameObject>> Particles(const GameObject* under) {
  std::vector<Ref<GameObject>> out;
  for (GameObject* child : EffectsWorld::Children(under))
    if (child->Name() == "particle") out.emplace_back(child);
  return out;
}

int Alive(const std::vector<Ref<GameObject>>& refs) {
  int n = 0;
  for (const auto& r : refs) n += r ? 1 : 0;
  return n;
}

// The pointer trail measures the pointer's movement in screen pixels: the re-arm interval and the
// burst size follow it.
struct PaceCase {
  float pixelsPerFrame;
  float interval;
  int particlesIn12Frames;
};

class DragPace : public EffectsTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(DragPace, DropsParticlesAsTheFingerMoves) {
  const PaceCase& c = GetParam();
  GameObject* trail = Effects().ShowDrag();
  ASSERT_NE(trail, nullptr);
  // The press only seeds the previous point; from then on the finger swings to and fro.
  const Vec2 start{-4, 0}, swing{c.pixelsPerFrame / kPixelsPerUnit, 0};
  world_.Press(start);
  EXPECT_TRUE(Particles(trail).empty());
  for (int i = 1; i <= 12; ++i) world_.MoveTo(i % 2 ? start + swing : start);
  EXPECT_EQ(static_cast<int>(Particles(trail).size()), c.particlesIn12Frames);
  const auto* drag = trail->GetComponent<Effect_Drag>();
  EXPECT_FLOAT_EQ(drag->_interval, c.interval);
  EXPECT_EQ(drag->_distanceValue, static_cast<int>(c.pixelsPerFrame));
}

INSTANTIATE_TEST_SUITE_P(Effects, DragPace,
                         ::testing::Values(PaceCase{3.5f, 0.08f, 4},  // at most 5 px: every 0.08 s
                                           PaceCase{5.5f, 0.08f, 4},
                                           PaceCase{6.5f, 0.04f, 6},     // below 8 px: every 0.04 s
                                           PaceCase{20.5f, 0.01f, 12},   // faster: every frame
                                           PaceCase{100.5f, 0.01f, 24},  // 2.5 -> bursts of 2
                                           PaceCase{180.5f, 0.01f, 48}));

TEST_F(EffectsTest, DragTrailGoesThreeSecondsAfterTheReleaseWithItsParticles) {
  const Ref<GameObject> trail(Effects().ShowDrag());
  ASSERT_TRUE(trail);
  world_.Drag({{-4, 0}, {-1, 1}, {2, 0}}, 20);  // press, 20 frames of moving, release
  auto particles = Particles(trail.Get());
  ASSERT_GT(particles.size(), 5u);
  world_.RunSeconds(1);
  // A press again keeps drawing, but the time since the first release runs on.
  world_.Press({2, 0});
  for (float x = 2.5f; x < 4.6f; x += 0.5f) world_.MoveTo({x, 0});
  const auto later = Particles(trail.Get());
  EXPECT_GT(later.size(), static_cast<size_t>(Alive(particles)));
  world_.Release();
  world_.RunSeconds(1.6f);  // 2.87 s after the first release
  EXPECT_TRUE(trail);
  world_.RunSeconds(0.2f);
  EXPECT_FALSE(trail);
  EXPECT_EQ(Alive(later), 0);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

// On a touch screen the router knows the finger it tracks: the one dragging a piece.
TEST_F(EffectsTest, DragTrailFollowsTheDraggingFingerOnATouchScreen) {
  engine::Input::SetMousePresent(false);
  world_.UsePointer(harness::Pointer::Touch);
  GameObject* piece = engine::GameObject::Create("Piece");
  piece->transform()->SetPosition({-3, -2, 0});
  piece->AddComponent<engine::CircleCollider>()->radius = 0.5f;
  piece->AddComponent<Vorlin::Module::Input::UserInput>()->useDrag = true;
  const Ref<GameObject> trail(Effects().ShowDrag());
  world_.Drag({{-3, -2}, {3, 2}}, 15);
  EXPECT_GE(Particles(trail.Get()).size(), 10u);
  world_.RunSeconds(3.1f);
  EXPECT_FALSE(trail);
}

TEST_F(EffectsTest, TrailParticleSpinsShrinksAndGoesAfterTwoSeconds) {
  GameObject* trail = Effects().ShowDrag();
  const auto* drag = trail->GetComponent<Effect_Drag>();
  world_.Press({-4, 0});
  world_.MoveTo({-3.6f, 0.2f});  // one particle, then the finger rests
  const auto particles = Particles(trail);
  ASSERT_EQ(particles.size(), 1u);
  const Ref<GameObject> particle = particles.front();
  const Vec3 at = particle->transform()->Position();
  EXPECT_GE(at.x, -4.1f);  // in the box between the last two points, give or take the first shake
  EXPECT_LE(at.x, -3.5f);
  const auto* look = particle->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(look->sortingOrder, Effect_Drag::SORTING_ORDER);
  EXPECT_EQ(look->sprite, drag->_curSprite);
  EXPECT_TRUE(TweenManager::IsTweening(TweenTag(drag)));

  world_.RunSeconds(0.5f);
  EXPECT_GT(std::abs(particle->transform()->LocalEulerAngles().z), 1.0f) << "it spins";
  world_.RunSeconds(0.55f);
  EXPECT_NEAR(particle->transform()->LocalScale().x, 0, 1e-4f) << "shrunk away after 1 s";
  world_.RunSeconds(0.85f);  // 1.9 s
  EXPECT_TRUE(particle);
  world_.RunSeconds(0.15f);
  EXPECT_FALSE(particle);
  EXPECT_EQ(Particles(trail).size(), 0u);
}

TEST_F(EffectsTest, DestroyedTrailStopsItsTweens) {
  GameObject* trail = Effects().ShowDrag();
  const TweenTag tag(trail->GetComponent<Effect_Drag>());
  world_.Press({-4, 0});
  world_.MoveTo({-3, 0});
  ASSERT_TRUE(TweenManager::IsTweening(tag));
  engine::Destroy(trail);
  EXPECT_FALSE(TweenManager::IsTweening(tag));
  world_.RunFrames(3);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

// The trail behind its own object, made the way scene data makes it: fields set before it wakes.
class OwnTrail : public EffectsTest {
 protected:
  Effect_DragNoneClick* MakeTrail(bool autoPlay, engine::Transform* particleParent, int zOrder = 0) {
    GameObject* mover = engine::GameObject::Create("Mover");
    mover->transform()->SetPosition({1, 0, 0});
    mover->SetActive(false);
    auto* trail = mover->AddComponent<Effect_DragNoneClick>();
    trail->autoPlay = autoPlay;
    trail->parentTrans = particleParent;
    trail->zOrder = zOrder;
    mover->SetActive(true);
    return trail;
  }
  static void Step(Effect_DragNoneClick* trail, Vec3 by) {
    trail->transform()->SetPosition(trail->transform()->Position() + by);
  }
};

TEST_F(OwnTrail, MovesInWorldUnitsAndDropsItsParticlesUnderTheirParent) {
  GameObject* holder = engine::GameObject::Create("Particles");
  Effect_DragNoneClick* trail = MakeTrail(true, holder->transform(), 7);
  EXPECT_TRUE(trail->isPlaying) << "autoPlay starts it when it is created";
  const struct {
    float unitsPerFrame;
    float interval;
    int particlesIn12Frames;
  } cases[] = {{0.3f, 0.08f, 4}, {6.5f, 0.04f, 6}, {9, 0.01f, 12}};
  float side = 1;
  for (const auto& c : cases) {
    // Resting, it re-arms every 0.08 s; start each case the frame after a re-arm.
    for (int i = 0; i < 5 && (i == 0 || trail->createStatus); ++i) world_.RunFrames(1);
    ASSERT_FALSE(trail->createStatus);
    const size_t before = Particles(holder).size();
    for (int i = 0; i < 12; ++i) {
      Step(trail, {side * c.unitsPerFrame, 0, 0});
      side = -side;
      world_.RunFrames(1);
    }
    EXPECT_EQ(static_cast<int>(Particles(holder).size() - before), c.particlesIn12Frames) << c.unitsPerFrame;
    EXPECT_FLOAT_EQ(trail->interval, c.interval) << c.unitsPerFrame;
  }
  for (const auto& p : Particles(holder))
    EXPECT_EQ(p->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
  EXPECT_TRUE(Particles(trail->gameObject()).empty());
}

TEST_F(OwnTrail, GoesOnceItHasBeenStoppedForThreeSecondsInAll) {
  GameObject* holder = engine::GameObject::Create("Particles");
  Effect_DragNoneClick* trail = MakeTrail(false, holder->transform());
  const Ref<GameObject> mover(trail->gameObject());
  for (int i = 0; i < 45; ++i) {  // 1.5 s stopped: moving draws nothing
    Step(trail, {0.3f, 0, 0});
    world_.RunFrames(1);
  }
  EXPECT_TRUE(Particles(holder).empty());
  trail->Play();
  for (int i = 0; i < 30; ++i) {
    Step(trail, {-0.3f, 0, 0});
    world_.RunFrames(1);
  }
  EXPECT_FALSE(Particles(holder).empty());
  trail->Stop();
  world_.RunSeconds(1.4f);
  EXPECT_TRUE(mover) << "2.9 s stopped in all";
  world_.RunSeconds(0.2f);
  EXPECT_FALSE(mover);
}

// Regression: a trail destroyed while its particles fly outside it stopped their tweens and left
// them frozen on screen for the rest of the scene.
TEST_F(OwnTrail, ParticlesOutsideTheTrailGoWithIt) {
  GameObject* holder = engine::GameObject::Create("Particles");
  Effect_DragNoneClick* trail = MakeTrail(true, holder->transform());
  const TweenTag tag(trail);
  world_.RunFrames(1);
  for (int i = 0; i < 10; ++i) {
    Step(trail, {0.3f, 0, 0});
    world_.RunFrames(1);
  }
  const auto particles = Particles(holder);
  ASSERT_FALSE(particles.empty());
  engine::Destroy(trail->gameObject());
  EXPECT_FALSE(TweenManager::IsTweening(tag));
  EXPECT_EQ(Alive(particles), 0);
}

}  // namespace
}  // namespace effectstest
