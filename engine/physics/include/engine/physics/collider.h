#pragma once
// 2D colliders as components: a shape at an offset in the object's local space, tested in
// world space through the object's transform (shapes.h has the geometry rules).
//
// A collider that is not active and enabled holds no point, and its bounds are empty at its
// object's position.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/shapes.h"
#include "engine/reflect.h"

#include <vector>

namespace engine {

class Collider : public Component {
 public:
  Vec2 offset;

  virtual bool OverlapPoint(Vec2 world) const = 0;
  virtual Bounds WorldBounds() const = 0;

  static void Reflect(TypeBuilder<Collider>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Affine2 LocalToWorld() const;
  Bounds Empty() const;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

  CircleShape Shape() const { return {offset, radius}; }
  bool OverlapPoint(Vec2 world) const override;
  Bounds WorldBounds() const override;
  static void Reflect(TypeBuilder<CircleCollider>& t);
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};

  BoxShape Shape() const { return {offset, size}; }
  bool OverlapPoint(Vec2 world) const override;
  Bounds WorldBounds() const override;
  static void Reflect(TypeBuilder<BoxCollider>& t);
};

class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  PolygonShape Shape() const { return {offset, points}; }
  bool OverlapPoint(Vec2 world) const override;
  Bounds WorldBounds() const override;
  static void Reflect(TypeBuilder<PolygonCollider>& t);
};

}  // namespace engine
