#pragma once
// What the two drag trails share: the pacing rule and the particle they drop.
#include <functional>
#include <memory>

#include "engine/math.h"

namespace engine {
class Component;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace effects_detail {

struct TrailLook {
  std::shared_ptr<const engine::Sprite> sprite;
  engine::Color color;
  float scale = 1;
  int sortingOrder = 0;
};

// For a movement m between two frames (|dx| + |dy|): the re-arm interval and the burst size.
float RearmInterval(float movement);
int BurstSize(float movement);

// One particle somewhere in the box between `current` and `previous`, under `parent` (keeping its
// world position); it spins, is punched and shaken, shrinks away and is gone after two seconds.
// Its sequence is tagged with `trail`. Random draws: x, y of the place, the punch, the shake.
engine::GameObject* SpawnTrailParticle(const TrailLook& look, engine::Vec3 current, engine::Vec3 previous,
                                       engine::Transform* parent, const engine::Component* trail);

// Calls `rearm` after `seconds`, through a sequence tagged with `trail`.
void ArmAfter(const engine::Component* trail, float seconds, std::function<void()> rearm);

// "uniform between 0 and d" for either sign of d (the engine's range wants min <= max).
float UniformTo(float d);

}  // namespace effects_detail
