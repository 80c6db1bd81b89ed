#pragma once
// Transform: position, rotation and scale of a game object relative to its parent, and the
// ordered list of its children. Every game object has exactly one, created with it.
//
// Rotation is kept as the Euler angles (degrees) it was set with; 2D rotation is about z, and 180
// degrees about x or y mirrors. The rotation applies z first, then x, then y. World values are
// cached and recomputed lazily: a change marks the subtree dirty, a read refreshes the chain.
#include "engine/component.h"
#include "engine/math.h"

#include <string_view>
#include <vector>

namespace engine {

// A 2D affine map, column-vector convention (x' = a*x + c*y + tx, y' = b*x + d*y + ty): the
// transform's world matrix seen along z, as renderers and colliders use it.
struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr bool operator==(const Matrix2D&) const = default;
};

namespace detail {
// Row-major 3x3; internal to the transform maths.
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
}  // namespace detail

class Transform final : public Component {
 public:
  ~Transform() override;

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 local);

  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees);
  // World rotation as Euler angles, each in [0, 360).
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees);

  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  // The product of the local scales up the chain (exact unless a parent is both rotated and
  // non-uniformly scaled, where no single scale describes the result).
  Vec3 LossyScale() const;

  // World-space unit axes of the object (rotation only).
  Vec3 Right() const;
  Vec3 Up() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;  // a zero scale axis maps to 0
  Vec3 TransformDirection(Vec3 local) const;     // rotation only
  const Matrix2D& WorldMatrix() const;

  Transform* Parent() const { return parent_; }
  Transform* Root() const;
  // nullptr makes it a root of its current scene. With worldPositionStays the world position,
  // rotation and (lossy) scale are kept; otherwise the local values are. Refuses cycles.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform* ancestor) const;  // true for itself

  int ChildCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr (and a log line) out of range
  // A child by name, or a path of names "a/b/c"; inactive children count, destroyed ones not.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

 private:
  friend struct detail::Lifecycle;
  friend class GameObject;
  Transform() = default;

  void MarkDirty();
  void Refresh() const;
  std::vector<Transform*>& Siblings() const;

  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_ = Vec3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // Cached world values, valid while !dirty_. A clean transform always has clean ancestors.
  mutable bool dirty_ = true;
  mutable detail::Mat3 localRotation_;
  mutable detail::Mat3 worldRotation_;
  mutable detail::Mat3 worldLinear_;  // rotation and scale
  mutable Vec3 worldPosition_;
  mutable Vec3 lossyScale_ = Vec3::One();
  mutable Matrix2D matrix2D_;
  mutable bool rotationDirty_ = false;
};

}  // namespace engine
