// The emitter component in a real world: how long an effect is alive, effects made of several
// emitters, simulation space under a moving emitter, and what it draws.
#include "anim_world.h"

#include "engine/anim/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/transform.h"

namespace {

using namespace engine;
using anim_test::AnimWorld;

// The object comes back inactive, so the caller sets the remaining fields and must then activate
// it. The playOnAwake flag takes effect with that first activation.
ParticleEmitter* MakeEmitter(const char* name, Transform* parent = nullptr, bool playOnAwake = true) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);  // fields first, as scene data would have them when it wakes
  auto* e = go->AddComponent<ParticleEmitter>();
  e->playOnAwake = playOnAwake;
  return e;
}

TEST_F(AnimWorld, OneShotEmitterIsAliveUntilItsDurationAndLastLifetimeHavePassed) {
  ParticleEmitter* e = MakeEmitter("Puff");
  e->looping = false;
  e->duration = 0.5f;
  e->rate = 20;
  e->lifetime = {0.3f, 0.3f};
  e->gameObject()->SetActive(true);
  // Emission ends at 0.5 s and a particle born just before then lives until about 0.8 s. The two
  // checks, at 0.7 s and 0.9 s, lie on either side of that.
  World::StepFrames(21);  // 0.7 s: emission is over, the last particles still fly
  EXPECT_FALSE(e->IsEmitting());
  EXPECT_TRUE(e->IsAlive());
  EXPECT_GT(e->ParticleCount(), 0u);
  World::StepFrames(6);  // 0.9 s
  EXPECT_FALSE(e->IsAlive());
  EXPECT_EQ(e->ParticleCount(), 0u);

  ParticleEmitter* idle = MakeEmitter("Idle", nullptr, /*playOnAwake=*/false);
  idle->gameObject()->SetActive(true);
  World::StepFrames(5);
  EXPECT_FALSE(idle->IsAlive());
  idle->Play();
  // Play counts at once, before any step has run or any particle exists.
  EXPECT_TRUE(idle->IsAlive());
}

TEST_F(AnimWorld, EffectOfSeveralEmittersIsAliveWhileAnyOfThemIs) {
  // The sparks hang below the flash in the transform tree, which is what makes them part of its
  // effect.
  ParticleEmitter* flash = MakeEmitter("Star", nullptr, false);
  ParticleEmitter* sparks = MakeEmitter("Sparks", flash->transform(), false);
  for (ParticleEmitter* e : {flash, sparks}) {
    e->looping = false;
    // With no duration and no rate, the burst of five is all that each emitter gives.
    e->duration = 0;
    e->rate = 0;
    e->burst = 5;
  }
  flash->lifetime = {0.2f, 0.2f};
  sparks->lifetime = {1, 1};
  sparks->gameObject()->SetActive(true);
  flash->gameObject()->SetActive(true);
  // Sparks is never played directly, so its five particles show that Play reaches the children.
  flash->Play();  // the whole effect
  // A third of a second is past the flash's 0.2 s but within the sparks' 1 s.
  World::StepFrames(10);
  EXPECT_FALSE(flash->IsAlive(/*withChildren=*/false));
  EXPECT_TRUE(flash->IsAlive());
  EXPECT_EQ(sparks->ParticleCount(), 5u);
  // Clear reaches the children too; otherwise the sparks would keep the effect alive.
  flash->Clear();
  EXPECT_FALSE(flash->IsAlive());
}

TEST_F(AnimWorld, WorldParticlesStayBehindAMovingEmitterAndLocalOnesGoWithIt) {
  struct Case {
    ParticleSpace space;
    float drawnAtX;  // in the emitter's local space, after it moved 3 to the right
  };
  // With no speed the particle stays where it was born. In world space that is x = 0, which lies
  // at 0 - 3 = -3 as seen from the moved emitter.
  for (const Case c : {Case{ParticleSpace::Local, 0}, Case{ParticleSpace::World, -3}}) {
    World::Reset();
    ParticleEmitter* e = MakeEmitter("Trail");
    e->space = c.space;
    e->burst = 1;
    e->rate = 0;
    e->speed = {0, 0};
    e->lifetime = {10, 10};
    e->gameObject()->SetActive(true);
    World::Step();
    e->transform()->SetPosition({3, 0, 0});
    World::Step();
    const Bounds b = e->Renderer()->LocalBounds();
    EXPECT_NEAR(b.center.x, c.drawnAtX, 1e-4) << "space " << int(c.space);
  }
}

TEST_F(AnimWorld, ParticlesDrawAsDiscsOrAsTheSpriteAtTheirSizeAndColour) {
  auto square = Resources::Load<Sprite>("anim-test/square");
  ASSERT_TRUE(square);
  struct Case {
    std::shared_ptr<const Sprite> sprite;
    size_t verticesPerParticle;
  };
  for (const Case& c : {Case{nullptr, 13}, Case{square, 4}}) {
    World::Reset();
    ParticleEmitter* e = MakeEmitter("Drops");
    e->sprite = c.sprite;
    e->burst = 3;
    e->rate = 0;
    e->speed = {0, 0};
    e->startSize = {0.5f, 0.5f};
    // Without the fade the vertices carry the start colour unchanged, alpha included.
    e->fadeOut = false;
    e->SetStartColor(Color(0.2f, 0.4f, 1));
    e->gameObject()->SetActive(true);
    World::Step();
    const auto parts = e->Renderer()->Parts();
    // The three particles share a single mesh part, with 3 * 13 = 39 vertices as discs or 3 * 4 =
    // 12 as sprites.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].texture != nullptr, c.sprite != nullptr);
    EXPECT_EQ(parts[0].vertices.size(), 3 * c.verticesPerParticle);
    for (const MeshVertex& v : parts[0].vertices) EXPECT_EQ(v.color, Color(0.2f, 0.4f, 1));
    // Particles without speed lie on top of each other, so the bounds are those of one: half of
    // 0.5.
    EXPECT_NEAR(e->Renderer()->LocalBounds().extents.x, 0.25f, 1e-4);
  }
}

}  // namespace
