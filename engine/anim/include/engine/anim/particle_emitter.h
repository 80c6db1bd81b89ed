#pragma once
// ParticleEmitter: a ParticleSimulation on a scene object, stepped in game time in the update
// phase and drawn in the late update through the MeshRenderer on the same object (added when
// missing; it carries the sorting layer and order). Particles are the sprite when one is set,
// scaled so that its longer side is the particle's size, or round discs otherwise.
//
// Scene-data fields: the settings of particle_simulation.h by their names (ranges as
// {"min": a, "max": b}, "space" as "Local"/"World"), "playOnAwake" and "sprite". With
// playOnAwake the emitter starts afresh each time it is enabled.
#include "engine/anim/particle_simulation.h"
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/render/mesh_renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Sprite;

class ParticleEmitter : public Component, public ParticleSettings {
 public:
  bool playOnAwake = true;
  std::shared_ptr<const Sprite> sprite;

  // These act on the emitters of the whole subtree below too (active ones), as effects that are
  // made of several emitters expect.
  void Play();
  void Stop();
  void Clear();
  // Live particles or still emitting, here or (withChildren) in an active emitter below.
  bool IsAlive(bool withChildren = true);

  bool IsEmitting() const { return sim_.IsEmitting(); }
  size_t ParticleCount() const { return sim_.Particles().size(); }
  // Every new particle takes this colour, or one between the two.
  void SetStartColor(Color color) { startColor = startColor2 = color; }
  void SetStartColor(Color from, Color to) {
    startColor = from;
    startColor2 = to;
  }

  MeshRenderer* Renderer();

  static void Reflect(TypeBuilder<ParticleEmitter>& t);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  template <class Fn>
  void ForEachInTree(Fn&& fn);
  void Draw();

  ParticleSimulation sim_;
  Ref<MeshRenderer> renderer_;
  std::vector<MeshVertex> discVertices_;
  std::vector<int> discIndices_;
};

}  // namespace engine
