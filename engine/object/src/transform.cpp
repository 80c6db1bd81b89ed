/*
 * Maintains the transform tree and derives world values from local ones on demand. Setters store
 * local values and mark the subtree dirty; world getters call Refresh, which brings the ancestors
 * up to date first and then caches the result. Rotation is kept both as Euler angles, which
 * preserve what was set, and as a matrix used for the maths. Sibling order lives in the parent's
 * child list, or in the shared root list for transforms without a parent.
 */
#include "engine/transform.h"

#include "engine/log.h"
#include "world_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using detail::Mat3;

// The right-hand matrix applies first, so a parent goes on the left.
Mat3 Multiply(const Mat3& a, const Mat3& b) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}
// Serves as the inverse, which holds for pure rotations only, not for matrices that carry scale.
Mat3 Transposed(const Mat3& a) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
  return r;
}
Vec3 Apply(const Mat3& a, Vec3 v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}
bool NearlyEqual(const Mat3& a, const Mat3& b) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(a.m[i][j] - b.m[i][j]) > 1e-5f) return false;
  return true;
}
bool IsIdentity(const Mat3& a) { return NearlyEqual(a, Mat3{}); }

// R = Ry * Rx * Rz: z applies first, then x, then y.
Mat3 FromEuler(Vec3 degrees) {
  float cz = std::cos(degrees.z * kDeg2Rad), sz = std::sin(degrees.z * kDeg2Rad);
  Mat3 r;
  // Rotation about z alone fills just the upper 2x2 block and relies on a default Mat3 being the
  // identity for the rest.
  if (degrees.x == 0 && degrees.y == 0) {
    r.m[0][0] = cz, r.m[0][1] = -sz;
    r.m[1][0] = sz, r.m[1][1] = cz;
    return r;
  }
  float cx = std::cos(degrees.x * kDeg2Rad), sx = std::sin(degrees.x * kDeg2Rad);
  float cy = std::cos(degrees.y * kDeg2Rad), sy = std::sin(degrees.y * kDeg2Rad);
  r.m[0][0] = cy * cz + sy * sx * sz, r.m[0][1] = -cy * sz + sy * sx * cz, r.m[0][2] = sy * cx;
  r.m[1][0] = cx * sz, r.m[1][1] = cx * cz, r.m[1][2] = -sx;
  r.m[2][0] = -sy * cz + cy * sx * sz, r.m[2][1] = sy * sz + cy * sx * cz, r.m[2][2] = cy * cx;
  return r;
}

// Maps into [0, 360): -90 gives 270, and 720.0001 gives 0.
float Normalized360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f || std::fabs(d) < 0.0005f) d = 0;  // float noise around a full turn
  return d;
}

Vec3 ToEuler(const Mat3& r) {
  // Rounding can push the entry just past 1, where asin would return NaN.
  float sx = std::clamp(-r.m[1][2], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r.m[0][2], r.m[2][2]);
    z = std::atan2(r.m[1][0], r.m[1][1]);
  } else {  // looking straight along y: fold z into y
    // At x = 90 only the difference of y and z can be recovered: {90, 30, 10} comes back as {90,
    // 20, 0}, the same rotation.
    y = std::atan2(-r.m[2][0], r.m[0][0]);
    z = 0;
  }
  return {Normalized360(x * kRad2Deg), Normalized360(y * kRad2Deg), Normalized360(z * kRad2Deg)};
}

float SafeDivide(float a, float b, float fallback) { return std::fabs(b) > 1e-12f ? a / b : fallback; }
}  // namespace

Transform::~Transform() = default;

// The early return is sound because Refresh cleans the parent before the child, so a clean
// transform never sits under a dirty one.
void Transform::MarkDirty() {
  if (dirty_) return;  // a dirty transform's whole subtree is dirty already
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::Refresh() const {
  if (!dirty_) return;
  // Scaling the columns gives rotation times scale, so a point is scaled along its local axes
  // before it is turned.
  Mat3 linear = localRotation_;
  for (int i = 0; i < 3; ++i) {
    linear.m[i][0] *= localScale_.x;
    linear.m[i][1] *= localScale_.y;
    linear.m[i][2] *= localScale_.z;
  }
  if (parent_) {
    parent_->Refresh();
    // Rotation is carried separately from the scaled matrix, so directions and angles stay free of
    // scale. The lossy scale is a per-axis product and cannot express the skew that a rotated
    // child gets under uneven scale.
    worldRotation_ = Multiply(parent_->worldRotation_, localRotation_);
    worldLinear_ = Multiply(parent_->worldLinear_, linear);
    worldPosition_ = Apply(parent_->worldLinear_, localPosition_) + parent_->worldPosition_;
    lossyScale_ = Vec3::Scale(parent_->lossyScale_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldLinear_ = linear;
    worldPosition_ = localPosition_;
    lossyScale_ = localScale_;
  }
  matrix2D_ = {worldLinear_.m[0][0], worldLinear_.m[1][0], worldLinear_.m[0][1],
               worldLinear_.m[1][1], worldPosition_.x,     worldPosition_.y};
  dirty_ = false;
}

Vec3 Transform::Position() const {
  Refresh();
  return worldPosition_;
}

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

void Transform::SetLocalPosition(Vec3 local) {
  localPosition_ = local;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = FromEuler(degrees);
  MarkDirty();
}

Vec3 Transform::EulerAngles() const {
  Refresh();
  // Under an unrotated parent the stored angles are returned, since a trip through the matrix may
  // rewrite them: {120, 0, 0} would come back as {60, 180, 180}.
  if (!parent_ || IsIdentity(parent_->worldRotation_))
    return {Normalized360(localEuler_.x), Normalized360(localEuler_.y), Normalized360(localEuler_.z)};
  return ToEuler(worldRotation_);
}

void Transform::SetEulerAngles(Vec3 degrees) {
  if (!parent_) return SetLocalEulerAngles(degrees);
  parent_->Refresh();
  if (IsIdentity(parent_->worldRotation_)) return SetLocalEulerAngles(degrees);
  // World is parent times local, so the local rotation is the parent's inverse times the wanted
  // one.
  SetLocalEulerAngles(ToEuler(Multiply(Transposed(parent_->worldRotation_), FromEuler(degrees))));
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkDirty();
}

Vec3 Transform::LossyScale() const {
  Refresh();
  return lossyScale_;
}

Vec3 Transform::Right() const {
  Refresh();
  return {worldRotation_.m[0][0], worldRotation_.m[1][0], worldRotation_.m[2][0]};
}

Vec3 Transform::Up() const {
  Refresh();
  return {worldRotation_.m[0][1], worldRotation_.m[1][1], worldRotation_.m[2][1]};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Refresh();
  return Apply(worldLinear_, local) + worldPosition_;
}

// Undoes the chain from the root down, reading only local values, so no Refresh is needed. Each
// level subtracts position, unrotates, then divides by scale: with position 10 and scale 2, world
// 14 gives 2. An axis scaled to zero gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Apply(Transposed(localRotation_), p - localPosition_);
  return {SafeDivide(p.x, localScale_.x, 0), SafeDivide(p.y, localScale_.y, 0), SafeDivide(p.z, localScale_.z, 0)};
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  Refresh();
  return Apply(worldRotation_, local);
}

const Matrix2D& Transform::WorldMatrix() const {
  Refresh();
  return matrix2D_;
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child, which lets SetParent refuse itself as parent with the same
// test.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Returns the live list, chosen by the current parent_, so edits through it change the hierarchy.
std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : detail::State().roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    LogError("SetParent: \"{}\" cannot go under its own descendant \"{}\"", gameObject()->Path(),
             parent->gameObject()->Path());
    return;
  }
  // Position refreshes the caches, which is why the next two lines may read them directly. All
  // three must be taken before parent_ changes.
  Vec3 worldPosition = Position();
  Mat3 worldRotation = worldRotation_;
  Vec3 lossy = lossyScale_;
  const bool wasPersistent = gameObject()->IsPersistent();

  // Removal has to come before parent_ is assigned and insertion after it, because Siblings
  // follows parent_. The transform ends up last in its new list.
  auto& oldSiblings = Siblings();
  oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
  parent_ = parent;
  Siblings().push_back(this);
  // Gaining a parent clears the object's own persistent flag; moving to the root keeps the state
  // it had under the old parent.
  detail::Lifecycle::SetPersistent(*gameObject(), parent ? false : wasPersistent);

  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    Mat3 parentRotation;
    Vec3 parentScale = Vec3::One();
    if (parent) {
      parent->Refresh();
      parentRotation = parent->worldRotation_;
      parentScale = parent->lossyScale_;
    }
    Mat3 local = Multiply(Transposed(parentRotation), worldRotation);
    if (!NearlyEqual(local, localRotation_)) {  // unchanged rotations keep their Euler values as set
      localEuler_ = ToEuler(local);
      localRotation_ = FromEuler(localEuler_);
    }
    // A lossy scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale is
    // zero, the axis keeps its present local value.
    localScale_ = {SafeDivide(lossy.x, parentScale.x, localScale_.x), SafeDivide(lossy.y, parentScale.y, localScale_.y),
                   SafeDivide(lossy.z, parentScale.z, localScale_.z)};
  }
  dirty_ = false;  // force the walk below to reach the whole subtree
  MarkDirty();
  // Comes last, once the links and local values are settled, because the new parent can change
  // whether the object is active.
  detail::Lifecycle::RefreshActive(*gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size())) {
    LogError("GetChild({}) on \"{}\": it has {} children", index, gameObject()->Path(), children_.size());
    return nullptr;
  }
  return children_[size_t(index)];
}

// Walks one name per slash, so "Body/Hand" looks for Hand under the first live child called Body;
// a later Body is not tried if that one has no Hand. An empty path gives null, and a trailing
// slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (t && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : t->children_) {
      if (!child->gameObject()->IsDestroyed() && child->gameObject()->Name() == name) {
        next = child;
        break;
      }
    }
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::GetSiblingIndex() const {
  auto& siblings = Siblings();
  return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  siblings.erase(it);
  // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Clamping to
  // the shortened size still allows the last place.
  index = std::clamp(index, 0, int(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
