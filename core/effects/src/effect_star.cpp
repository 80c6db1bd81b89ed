/*
 * Polls the particle system from a routine, looking it up again through a Ref after each wait
 * because it may have been destroyed meanwhile.
 */
#include "core/effects/effect_star.h"

#include "engine/anim/particle_emitter.h"
#include "engine/game_object.h"

void Effect_Star::Play() { StartRoutine(CPlay()); }

engine::Routine Effect_Star::CPlay() {
  const engine::Ref<engine::ParticleEmitter> particles(GetComponent<engine::ParticleEmitter>());
  if (!particles) co_return;
  for (;;) {
    co_await engine::WaitSeconds(CHECK_INTERVAL);
    engine::ParticleEmitter* live = particles.Get();
    // A lost emitter ends the watch just like a finished one.
    if (!live || !live->IsAlive(true)) {
      engine::Destroy(gameObject());
      co_return;
    }
  }
}

void Effect_Star::Reflect(engine::TypeBuilder<Effect_Star>& t) { t.Method("Play", &Effect_Star::Play); }
