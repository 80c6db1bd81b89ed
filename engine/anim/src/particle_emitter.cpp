/*
 * Runs a particle effect on a game object: OnUpdate steps the emitter's own simulation, and
 * OnLateUpdate rebuilds the whole mesh from the particles then alive. Play, Stop and Clear reach
 * the simulations of the emitters in the tree, while stepping, drawing and the restart on enable
 * concern this emitter alone.
 */
#include "engine/anim/particle_emitter.h"

#include "engine/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDiscSegments = 12;

}  // namespace

template <class Fn>
void ParticleEmitter::ForEachInTree(Fn&& fn) {
  for (ParticleEmitter* e : GetComponentsInChildren<ParticleEmitter>()) fn(*e);
}

void ParticleEmitter::Play() {
  ForEachInTree([](ParticleEmitter& e) { e.sim_.Play(); });
}

void ParticleEmitter::Stop() {
  ForEachInTree([](ParticleEmitter& e) { e.sim_.Stop(); });
}

void ParticleEmitter::Clear() {
  ForEachInTree([](ParticleEmitter& e) { e.sim_.Clear(); });
}

bool ParticleEmitter::IsAlive(bool withChildren) {
  if (sim_.IsAlive()) return true;
  if (!withChildren) return false;
  bool alive = false;
  ForEachInTree([&](ParticleEmitter& e) { alive = alive || e.sim_.IsAlive(); });
  return alive;
}

MeshRenderer* ParticleEmitter::Renderer() {
  if (MeshRenderer* r = renderer_.Get()) return r;
  MeshRenderer* r = GetComponent<MeshRenderer>();
  if (!r) r = gameObject()->AddComponent<MeshRenderer>();
  renderer_ = Ref<MeshRenderer>(r);
  return r;
}

void ParticleEmitter::OnEnable() {
  if (!playOnAwake) return;
  // Stop has to come first: the simulation's Play returns at once while it is still emitting, so
  // the burst and the cycle would not start over.
  sim_.Stop();
  sim_.Clear();
  sim_.Play();
}

void ParticleEmitter::OnUpdate() {
  EmitterPlace place;
  // In world space particles are born at the object's present place and stay behind when it moves;
  // otherwise the default place is used and the transform carries them along.
  if (space == ParticleSpace::World) {
    place.origin = transform()->Position().xy();
    place.rotation = transform()->EulerAngles().z;
  }
  sim_.Update(*this, Time::DeltaTime(), place);
}

void ParticleEmitter::OnLateUpdate() { Draw(); }

void ParticleEmitter::Draw() {
  MeshRenderer* r = Renderer();
  if (!r) return;
  // Cleared before the early returns below, so old particles do not stay in the mesh when there
  // are none to draw.
  r->ClearMesh();
  const auto particles = sim_.Particles();
  if (particles.empty()) return;
  // World particles are drawn back into the emitter's local space, where the mesh lives.
  Affine2 toLocal;
  if (space == ParticleSpace::World) {
    auto inverse = WorldAffine(*transform()).Inverse();
    if (!inverse) return;  // a flat emitter shows nothing
    toLocal = *inverse;
  }
  const ParticleSettings& settings = *this;
  if (sprite && sprite->texture()) {
    const Vec2 world_size = sprite->WorldSize();
    const float longer = std::max(world_size.x, world_size.y);
    // Written as a negation so that NaN is refused along with zero before the division.
    if (!(longer > 0)) return;
    for (const Particle& p : particles) {
      // The longer side becomes p.size and the proportions stay: a 2 by 1 sprite at size 0.5 gets
      // s = 0.25 and is drawn 0.5 by 0.25.
      const float s = p.size / longer;
      r->AddSprite(*sprite, toLocal * Affine2::TRS(p.position, 0, {s, s}), ParticleSimulation::ColorOf(settings, p));
    }
    return;
  }
  discVertices_.clear();
  discIndices_.clear();
  for (const Particle& p : particles) {
    // The rim points lie at radius 1, so scaling by half the size makes p.size the diameter.
    const Affine2 place = toLocal * Affine2::TRS(p.position, 0, {p.size / 2, p.size / 2});
    const Color color = ParticleSimulation::ColorOf(settings, p);
    const int centre = static_cast<int>(discVertices_.size());
    discVertices_.push_back({place.Apply({0, 0}), color, {}});
    for (int i = 0; i < kDiscSegments; ++i) {
      const Vec2 rim = Vec2{1, 0}.Rotated(360.0f * static_cast<float>(i) / kDiscSegments);
      discVertices_.push_back({place.Apply(rim), color, {}});
      // The modulo closes the fan. Each disc adds 13 vertices, so the second one has its centre at
      // 13 and its last triangle is 13, 25, 14.
      discIndices_.insert(discIndices_.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % kDiscSegments});
    }
  }
  r->AddTriangles(nullptr, discVertices_, discIndices_);
}

void ParticleEmitter::Reflect(TypeBuilder<ParticleEmitter>& t) {
  t.Field("duration", &ParticleEmitter::duration)
      .Field("looping", &ParticleEmitter::looping)
      .Field("rate", &ParticleEmitter::rate)
      .Field("burst", &ParticleEmitter::burst)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("speed", &ParticleEmitter::speed)
      .Field("direction", &ParticleEmitter::direction)
      .Field("spread", &ParticleEmitter::spread)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("startSize", &ParticleEmitter::startSize)
      .Field("startColor", &ParticleEmitter::startColor)
      .Field("startColor2", &ParticleEmitter::startColor2)
      .Field("fadeOut", &ParticleEmitter::fadeOut)
      .Field("space", &ParticleEmitter::space)
      .Field("maxParticles", &ParticleEmitter::maxParticles)
      .Field("playOnAwake", &ParticleEmitter::playOnAwake)
      .Field("sprite", &ParticleEmitter::sprite)
      .Method("Play", &ParticleEmitter::Play)
      .Method("Stop", &ParticleEmitter::Stop)
      .Method("Clear", &ParticleEmitter::Clear);
}

}  // namespace engine
