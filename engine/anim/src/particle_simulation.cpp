/*
 * Moves, ages, removes and spawns an emitter's particles. Update steps the existing ones before it
 * spawns, so new particles start out at age 0 in their birthplace. Play and Stop only switch
 * emission; particles already out live on until their lifetime ends or Clear drops them.
 */
#include "engine/anim/particle_simulation.h"

#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The bounds may come in either order.
float FloatRange::Pick() const { return min == max ? min : random::Range(std::min(min, max), std::max(min, max)); }

void ParticleSimulation::Play() {
  if (emitting_) return;
  emitting_ = true;
  burst_due_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
}

void ParticleSimulation::Stop() {
  emitting_ = false;
  burst_due_ = false;
}

void ParticleSimulation::Clear() { particles_.clear(); }

void ParticleSimulation::Update(const ParticleSettings& s, float seconds, EmitterPlace place) {
  // A NaN or infinite step would spoil ages and positions for good.
  if (!(seconds >= 0) || !std::isfinite(seconds)) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y -= s.gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return !(p.age < p.lifetime); });

  if (!emitting_) return;
  if (burst_due_) {
    burst_due_ = false;
    Spawn(s, s.burst, place);
  }
  const float duration = std::max(0.0f, s.duration);
  const float emit_time = std::clamp(duration - cycle_time_, 0.0f, seconds);
  // Fractions carry over: at rate 25 and steps of 0.1 s the debt is 2.5, so 2 spawn and 0.5 stays;
  // the next step makes it 3.
  emit_debt_ += std::max(0.0f, s.rate) * emit_time;
  int owed = static_cast<int>(std::min(emit_debt_, 100000.0f));
  emit_debt_ -= static_cast<float>(owed);
  Spawn(s, owed, place);

  cycle_time_ += seconds;
  if (cycle_time_ >= duration) {
    if (s.looping && duration > 0) {
      // Keeps the overshoot: with duration 1, a cycle time of 1.05 becomes 0.05, and the next
      // Update fires the burst.
      cycle_time_ = std::fmod(cycle_time_, duration);
      burst_due_ = true;
    } else {
      // A looping emitter of no duration would burst every frame for ever; it ends instead.
      emitting_ = false;
    }
  }
}

void ParticleSimulation::Spawn(const ParticleSettings& s, int count, EmitterPlace place) {
  // Particles beyond the room left are dropped, not saved for later.
  const int room = std::max(0, s.maxParticles - static_cast<int>(particles_.size()));
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.lifetime = s.lifetime.Pick();
    float speed = s.speed.Pick();
    float angle = place.rotation + s.direction + FloatRange{-s.spread / 2, s.spread / 2}.Pick();
    p.size = s.startSize.Pick();
    p.color = s.startColor == s.startColor2 ? s.startColor : Color::Lerp(s.startColor, s.startColor2, random::Value());
    p.position = place.origin;
    p.velocity = Vec2{1, 0}.Rotated(angle) * speed;
    particles_.push_back(p);
  }
}

Color ParticleSimulation::ColorOf(const ParticleSettings& s, const Particle& p) {
  if (!s.fadeOut || !(p.lifetime > 0)) return p.color;
  return p.color.WithAlpha(p.color.a * math::Clamp01(1 - p.age / p.lifetime));
}

}  // namespace engine
