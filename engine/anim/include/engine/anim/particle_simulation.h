#pragma once
// A simple particle emitter, without the object model: spawns particles from a point in a cone,
// moves them under gravity, fades them out over their lifetime.
//
// Emission runs in cycles of `duration` seconds: a cycle begins with `burst` particles and emits
// `rate` per second while it lasts. A looping emitter begins the next cycle when one ends; a
// one-shot emitter stops emitting and lets its particles play out. Particles live in simulation
// space: the emitter's local space (they move with it) or the world (they stay where they were
// born). Gravity pulls along -y of that space. Randomness comes from engine::random, drawn per
// particle in the order lifetime, speed, angle, size, colour.
#include "engine/math.h"

#include <span>
#include <vector>

namespace engine {

struct FloatRange {
  float min = 0;
  float max = 0;
  float Pick() const;  // uniform in [min, max]
};

enum class ParticleSpace { Local = 0, World = 1 };

struct ParticleSettings {
  float duration = 1;                 // seconds per emission cycle; 0 = the burst alone
  bool looping = true;
  float rate = 10;                    // particles per second during a cycle
  int burst = 0;                      // particles at the start of each cycle
  FloatRange lifetime{1, 1};          // seconds
  FloatRange speed{1, 2};             // world units per second
  float direction = 90;               // degrees from +x, counter-clockwise: 90 is up
  float spread = 30;                  // full width of the cone in degrees; 360 is every way
  float gravity = 0;                  // units per second squared
  FloatRange startSize{0.2f, 0.2f};   // diameter in world units
  Color startColor;                   // each particle takes a colour between these two
  Color startColor2;
  bool fadeOut = true;                // alpha goes to 0 over the lifetime
  ParticleSpace space = ParticleSpace::Local;
  int maxParticles = 200;
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.2f;
  Color color;
};

// Where the emitter sits this frame, in simulation space.
struct EmitterPlace {
  Vec2 origin;
  float rotation = 0;  // degrees added to the cone's direction
};

class ParticleSimulation {
 public:
  // Starts a new cycle (its burst comes with the next update); playing already changes nothing.
  void Play();
  // Stops emitting; live particles play out.
  void Stop();
  // Removes every live particle; emission goes on if it was on.
  void Clear();

  bool IsEmitting() const { return emitting_; }
  // Live particles, or still emitting.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }

  void Update(const ParticleSettings& settings, float seconds, EmitterPlace place);

  std::span<const Particle> Particles() const { return particles_; }
  // The particle's colour now, its fade applied.
  static Color ColorOf(const ParticleSettings& settings, const Particle& p);

 private:
  void Spawn(const ParticleSettings& settings, int count, EmitterPlace place);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burst_due_ = false;
  float cycle_time_ = 0;
  float emit_debt_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
