#pragma once
// Point queries over the active and enabled colliders, in the order they were enabled.
#include "engine/math.h"

#include <vector>

namespace engine {

class Collider;

class Physics {
 public:
  static std::vector<Collider*> OverlapPointAll(Vec2 world);
  // Fills `out` (cleared first), for callers that keep a buffer.
  static void OverlapPointAll(Vec2 world, std::vector<Collider*>& out);
  // The first, or null.
  static Collider* OverlapPoint(Vec2 world);
};

// Registers the colliders' scene-data fields. Call once at start-up (again is harmless).
void RegisterPhysicsTypes();

}  // namespace engine
