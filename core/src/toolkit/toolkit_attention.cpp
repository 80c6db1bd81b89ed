// The attention tweens: a pulse, a breathing scale loop and a swing loop, each under a string
// tag made from the object's instance id, returning to the pose kept in OriginTransform.
#include "core/origin_transform.h"
#include "core/vorlin_extension_method.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "toolkit_tree.h"

using engine::GameObject;
using engine::Vec3;
using toolkit_detail::ObjectOf;
using toolkit_detail::Usable;

namespace {

// Object 42 with "_scale" gives "42_scale", so killing one kind of tween leaves the object's other
// tweens and other objects alone.
std::string Tag(const GameObject* obj, const char* suffix) {
  return std::to_string(obj->GetInstanceID()) + suffix;
}

// Adds the component on first use. Scale and angles share it, so a scale tween and a swing can
// keep their resting poses side by side.
OriginTransform* Origin(GameObject* obj) {
  if (auto* origin = obj->GetComponent<OriginTransform>()) return origin;
  return obj->AddComponent<OriginTransform>();
}

// Records the local scale as the resting one and returns it.
Vec3 RecordScale(GameObject* obj) {
  const Vec3 scale = obj->transform()->LocalScale();
  Origin(obj)->scale = scale;
  return scale;
}

void RestoreScale(GameObject* obj) {
  if (auto* origin = obj->GetComponent<OriginTransform>()) obj->transform()->SetLocalScale(origin->scale);
}

}  // namespace

// Call it at the resting scale and pair it with ScaleDown: the current scale is recorded as rest,
// so with mul 1.2 a second call on the enlarged object would aim for 1.44.
void VorlinExtensionMethod::ScaleUp(GameObject* obj, float mul, float duration) {
  if (!Usable(obj, "ScaleUp")) return;
  const Vec3 rest = RecordScale(obj);
  engine::tween::Scale(obj->transform(), rest * mul, duration).SetTag(Tag(obj, "_scale"));
}
void VorlinExtensionMethod::ScaleUp(engine::Component* obj, float mul, float duration) {
  ScaleUp(ObjectOf(obj), mul, duration);
}

void VorlinExtensionMethod::ScaleDown(GameObject* obj) {
  if (!Usable(obj, "ScaleDown")) return;
  // The tween has to go before the scale is restored, or a running one would overwrite it on its
  // next update.
  engine::TweenManager::Kill(Tag(obj, "_scale"));
  RestoreScale(obj);
}
void VorlinExtensionMethod::ScaleDown(engine::Component* obj) { ScaleDown(ObjectOf(obj)); }

void VorlinExtensionMethod::ScaleUpDown(GameObject* obj, float mul, float duration) {
  if (!Usable(obj, "ScaleUpDown")) return;
  const std::string tag = Tag(obj, "_scaleupdown");
  engine::TweenManager::Kill(tag);
  const Vec3 rest = RecordScale(obj);
  engine::Transform* t = obj->transform();
  engine::Sequence::Create()
      .Append(engine::tween::Scale(t, rest * mul, duration))
      .Append(engine::tween::Scale(t, rest, duration))
      .SetTag(tag)
      .SetLink(engine::Ref<engine::Transform>(t));
}
void VorlinExtensionMethod::ScaleUpDown(engine::Component* obj, float mul, float duration) {
  ScaleUpDown(ObjectOf(obj), mul, duration);
}

void VorlinExtensionMethod::StartScaleLoop(GameObject* obj, float mul, float interval) {
  if (!Usable(obj, "StartScaleLoop")) return;
  const Vec3 rest = RecordScale(obj);
  // One leg takes half the interval, so a full swell and return takes all of it: the test scene's
  // 0.5 gives 0.25 up and 0.25 down. The loop count of -1 repeats until StopScaleLoop kills the
  // tag.
  engine::tween::Scale(obj->transform(), rest * mul, interval * 0.5f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(Tag(obj, "_scale_loop"));
}
void VorlinExtensionMethod::StartScaleLoop(engine::Component* obj, float mul, float interval) {
  StartScaleLoop(ObjectOf(obj), mul, interval);
}

void VorlinExtensionMethod::StopScaleLoop(GameObject* obj) {
  if (!Usable(obj, "StopScaleLoop")) return;
  // Kill first, then restore, as in ScaleDown; the next StartScaleLoop then records the true
  // resting scale.
  engine::TweenManager::Kill(Tag(obj, "_scale_loop"));
  RestoreScale(obj);
}
void VorlinExtensionMethod::StopScaleLoop(engine::Component* obj) { StopScaleLoop(ObjectOf(obj)); }

void VorlinExtensionMethod::StartSwingLoop(GameObject* obj, float rotateZ) {
  if (!Usable(obj, "StartSwingLoop")) return;
  engine::Transform* t = obj->transform();
  const Vec3 rest = t->LocalEulerAngles();
  Origin(obj)->eulerAngles = rest;
  // Swings to one side of the resting angle and back: with rotateZ 10 from rest 0 it runs 0 to 10
  // to 0, half a second each way, and does not reach -10.
  engine::tween::RotateLocal(t, rest + Vec3{0, 0, rotateZ}, 0.5f, engine::RotateMode::Shortest)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(Tag(obj, "_swing_loop"));
}
void VorlinExtensionMethod::StartSwingLoop(engine::Component* obj, float rotateZ) {
  StartSwingLoop(ObjectOf(obj), rotateZ);
}

void VorlinExtensionMethod::StopSwingLoop(GameObject* obj) {
  if (!Usable(obj, "StopSwingLoop")) return;
  engine::TweenManager::Kill(Tag(obj, "_swing_loop"));
  // Puts back the angles StartSwingLoop recorded, whatever point the swing had reached. An object
  // without an OriginTransform keeps its current angles.
  if (auto* origin = obj->GetComponent<OriginTransform>()) obj->transform()->SetLocalEulerAngles(origin->eulerAngles);
}
void VorlinExtensionMethod::StopSwingLoop(engine::Component* obj) { StopSwingLoop(ObjectOf(obj)); }
