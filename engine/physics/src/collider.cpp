/*
 * Keeps a list of enabled colliders and answers point queries by walking it. The enable and
 * disable hooks maintain that list, and its order decides which collider a single-result query
 * returns. Each concrete collider packs its fields into a plain shape and passes it, with the
 * object's world transform, to the geometry functions in shapes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"

#include <algorithm>

namespace engine {
namespace {
// Refs, so a collider freed without its disable hook can never be reached.
std::vector<Ref<Collider>>& Enabled() {
  static std::vector<Ref<Collider>> colliders;
  return colliders;
}
}  // namespace

void Collider::OnEnable() { Enabled().push_back(this); }
void Collider::OnDisable() {
  // Also drops refs whose collider is already gone. The rest keep their order, while a collider
  // enabled again goes to the back.
  std::erase_if(Enabled(), [this](const Ref<Collider>& c) { return !c || c.Get() == this; });
}

Affine2 Collider::LocalToWorld() const { return WorldAffine(*transform()); }

Bounds Collider::Empty() const { return {transform()->Position(), {}}; }

void Collider::Reflect(TypeBuilder<Collider>& t) { t.Field("offset", &Collider::offset); }

// Bounds keep the object's depth, as the renderers' do.
static Bounds AtDepth(Bounds b, const Transform& t) {
  // The shape functions work in 2D and return z = 0, so an object at depth 5 gets its center moved
  // from 0 to 5.
  b.center.z = t.Position().z;
  return b;
}

bool CircleCollider::OverlapPoint(Vec2 world) const {
  // The state is checked here as well as through the list, since a caller can ask a collider
  // directly.
  return IsActiveAndEnabled() && shapes::Contains(Shape(), LocalToWorld(), world);
}
Bounds CircleCollider::WorldBounds() const {
  return IsActiveAndEnabled() ? AtDepth(shapes::WorldBounds(Shape(), LocalToWorld()), *transform()) : Empty();
}
void CircleCollider::Reflect(TypeBuilder<CircleCollider>& t) {
  t.Base<Collider>().Field("radius", &CircleCollider::radius);
}

bool BoxCollider::OverlapPoint(Vec2 world) const {
  return IsActiveAndEnabled() && shapes::Contains(Shape(), LocalToWorld(), world);
}
Bounds BoxCollider::WorldBounds() const {
  return IsActiveAndEnabled() ? AtDepth(shapes::WorldBounds(Shape(), LocalToWorld()), *transform()) : Empty();
}
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) { t.Base<Collider>().Field("size", &BoxCollider::size); }

bool PolygonCollider::OverlapPoint(Vec2 world) const {
  // Shape() copies the points on each call, so an edit to them counts from the next query with
  // nothing to refresh.
  return IsActiveAndEnabled() && shapes::Contains(Shape(), LocalToWorld(), world);
}
Bounds PolygonCollider::WorldBounds() const {
  return IsActiveAndEnabled() ? AtDepth(shapes::WorldBounds(Shape(), LocalToWorld()), *transform()) : Empty();
}
void PolygonCollider::Reflect(TypeBuilder<PolygonCollider>& t) {
  t.Base<Collider>().Field("points", &PolygonCollider::points);
}

void Physics::OverlapPointAll(Vec2 world, std::vector<Collider*>& out) {
  out.clear();
  // The walk is over the live list, so an OverlapPoint override must not enable or disable
  // colliders.
  for (const auto& ref : Enabled())
    if (Collider* c = ref.Get(); c && c->OverlapPoint(world)) out.push_back(c);
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 world) {
  std::vector<Collider*> out;
  OverlapPointAll(world, out);
  return out;
}

// Depth plays no part in the choice. If A and then B were enabled and both cover the point, A is
// returned; after A is disabled and enabled again, B is.
Collider* Physics::OverlapPoint(Vec2 world) {
  for (const auto& ref : Enabled())
    if (Collider* c = ref.Get(); c && c->OverlapPoint(world)) return c;
  return nullptr;
}

void RegisterPhysicsTypes() {
  Registry::Register<Collider>("Collider");
  Registry::Register<CircleCollider>("CircleCollider");
  Registry::Register<BoxCollider>("BoxCollider");
  Registry::Register<PolygonCollider>("PolygonCollider");
}

}  // namespace engine
