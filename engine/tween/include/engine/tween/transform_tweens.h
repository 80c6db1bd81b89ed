#pragma once
// Tweens of a transform. Each targets the transform (TweenManager::Kill(transform) stops them)
// and is linked to it, so a tween whose object is destroyed ends quietly. A null transform
// gives an inert handle and a log line.
//
//   tween::MoveLocalY(guide->transform(), -0.5f, 0.3f).SetRelative().SetLoops(-1);
//   tween::Scale(icon, 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo).SetTag(icon);
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"

#include <vector>

namespace engine {

class Component;
class Object;
class Transform;

namespace tween {

// World position.
Tween Move(Transform* t, Vec3 end, float duration);
Tween MoveX(Transform* t, float x, float duration);
Tween MoveY(Transform* t, float y, float duration);
// Local position.
Tween MoveLocal(Transform* t, Vec3 end, float duration);
Tween MoveLocalX(Transform* t, float x, float duration);
Tween MoveLocalY(Transform* t, float y, float duration);

// Local scale; the float form scales all three axes alike.
Tween Scale(Transform* t, Vec3 end, float duration);
Tween Scale(Transform* t, float end, float duration);

// World or local Euler angles in degrees (see RotateMode).
Tween Rotate(Transform* t, Vec3 end, float duration, RotateMode mode = RotateMode::Signed);
Tween RotateLocal(Transform* t, Vec3 end, float duration, RotateMode mode = RotateMode::Signed);

// Punch and shake move the local position, so a shaken child still follows its parent; the
// float strength of Shake is used on x and y. See value_tweens.h for the motions.
Tween Punch(Transform* t, Vec3 strength, float duration, int vibrato, float elasticity);
Tween Shake(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fade_out);
Tween Shake(Transform* t, float duration, float strength, int vibrato, float randomness, bool fade_out);

// A hopping move of the world position.
Tween Jump(Transform* t, Vec3 end, float jump_power, int jumps, float duration);

// Through world-position waypoints, starting where the transform is.
Tween Path(Transform* t, std::vector<Vec3> waypoints, float duration, PathKind kind = PathKind::Linear);

// A getter and setter tween of anything a component owns (a renderer's colour, a clip's tint,
// a text's alpha): targeted at and linked to `owner`, so the accessors may use it freely.
template <class T>
  requires TweenValue<T>
Tween To(Component* owner, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end,
         float duration);

// The integer tag of an object's instance id (the object itself as a tag is TweenTag(object),
// a different tag).
TweenTag InstanceIdTag(const Object* object);

}  // namespace tween
}  // namespace engine
