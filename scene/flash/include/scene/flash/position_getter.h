#pragma once
// Where a spawner puts its next clone: plain strategy objects (not components), each asked once
// per clone. Random ones draw from the engine's generator.
#include "engine/math.h"
#include "engine/ref.h"

#include <vector>

namespace engine {
class Transform;
}

class PositionGetter {
 public:
  virtual ~PositionGetter() = default;
  virtual engine::Vec3 GetPosition() = 0;
};

// Always the origin.
class PositionGetter_None : public PositionGetter {
 public:
  engine::Vec3 GetPosition() override { return {}; }
};

class PositionGetter_Point : public PositionGetter {
 public:
  explicit PositionGetter_Point(engine::Vec3 position) : genPosition(position) {}
  engine::Vec3 GetPosition() override { return genPosition; }

  engine::Vec3 genPosition;
};

// Uniform inside an axis-aligned box, drawn x, then y, then z.
class PositionGetter_RandomPointInBounds : public PositionGetter {
 public:
  explicit PositionGetter_RandomPointInBounds(engine::Bounds bounds) : bounds(bounds) {}
  void SetBounds(engine::Bounds newBounds) { bounds = newBounds; }
  engine::Vec3 GetPosition() override;

  engine::Bounds bounds;
};

// One of a fixed set of points, picked uniformly. Built from transforms, it keeps their world
// positions of that moment.
class PositionGetter_RandomPoints : public PositionGetter {
 public:
  explicit PositionGetter_RandomPoints(std::vector<engine::Vec3> positions) : genPositions(std::move(positions)) {}
  explicit PositionGetter_RandomPoints(const std::vector<engine::Transform*>& transforms);
  engine::Vec3 GetPosition() override;

  std::vector<engine::Vec3> genPositions;
};

// The target's world position at the moment of the call.
class PositionGetter_Transform : public PositionGetter {
 public:
  explicit PositionGetter_Transform(engine::Transform* target);
  engine::Vec3 GetPosition() override;

  engine::Ref<engine::Transform> target;
};
