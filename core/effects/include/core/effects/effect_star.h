#pragma once
// Effect_Star: the effect of the particle templates (both star bursts, the shine star, smoke and
// hearts). Play watches the particle system on its own object and removes the object once, at a
// check every second of game time, nothing is alive in it or below it any more. Without a particle
// system there is nothing to watch and the object stays.
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/routine.h"

class Effect_Star : public engine::Component {
 public:
  // Seconds of game time between two looks at the particles.
  static constexpr float CHECK_INTERVAL = 1;

  void Play();

  static void Reflect(engine::TypeBuilder<Effect_Star>& t);

 private:
  engine::Routine CPlay();
};
