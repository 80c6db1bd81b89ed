/*
 * Builds tweens that drive a transform's position, scale or rotation, and value tweens owned by a
 * component. Each call rejects a null object, wraps the object's accessors in a getter and setter,
 * and passes them to the generic tween factories. The result is then tagged with its object as
 * target and linked to the object's lifetime. Jumps and paths work in world space, punches and
 * shakes in local space, while moves and rotations come in both forms.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/tween/tween_module.h"

namespace engine::tween {
namespace {

// The text names the refused action in the log. Callers then return an empty Tween, so game code
// gets a value back rather than an exception.
bool Usable(const Transform* t, const char* what) {
  if (t) return true;
  LogError("tween: {} of no transform is not started", what);
  return false;
}

// The accessors below hold the raw transform: the link is checked before each call, so they
// never run once the transform is gone.
Tween Bound(Transform* t, Tween made) {
  // Every transform tween passes through here, so the update phase is requested before the tween
  // is handed out, without any setup call by the game.
  InstallTweenPhase();
  // The target lets tweens be found by their transform. The link holds a Ref rather than the raw
  // pointer, so it can tell when the transform has gone.
  return made.SetTarget(TweenTag(t)).SetLink(Ref<Transform>(t));
}

Getter<Vec3> WorldPosition(Transform* t) { return [t] { return t->Position(); }; }
Setter<Vec3> SetWorldPosition(Transform* t) { return [t](Vec3 p) { t->SetPosition(p); }; }
Getter<Vec3> LocalPosition(Transform* t) { return [t] { return t->LocalPosition(); }; }
Setter<Vec3> SetLocalPosition(Transform* t) { return [t](Vec3 p) { t->SetLocalPosition(p); }; }

}  // namespace

Tween Move(Transform* t, Vec3 end, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<Vec3>(WorldPosition(t), SetWorldPosition(t), end, duration));
}
Tween MoveX(Transform* t, float x, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<float>([t] { return t->Position().x; },
                            [t](float v) {
                              // The whole position is read again on every write and only x is
                              // changed. Another tween or script can therefore drive y and z
                              // meanwhile, and MoveX and MoveY can run side by side on one
                              // transform.
                              Vec3 p = t->Position();
                              p.x = v;
                              t->SetPosition(p);
                            },
                            x, duration));
}
Tween MoveY(Transform* t, float y, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<float>([t] { return t->Position().y; },
                            [t](float v) {
                              Vec3 p = t->Position();
                              p.y = v;
                              t->SetPosition(p);
                            },
                            y, duration));
}

// Works relative to the parent, so the object keeps following a moving parent during the tween;
// Move fixes the end in world space.
Tween MoveLocal(Transform* t, Vec3 end, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<Vec3>(LocalPosition(t), SetLocalPosition(t), end, duration));
}
Tween MoveLocalX(Transform* t, float x, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<float>([t] { return t->LocalPosition().x; },
                            [t](float v) {
                              // Reads back the local position, not the world one, so the other two
                              // axes return unchanged to the same space.
                              Vec3 p = t->LocalPosition();
                              p.x = v;
                              t->SetLocalPosition(p);
                            },
                            x, duration));
}
Tween MoveLocalY(Transform* t, float y, float duration) {
  if (!Usable(t, "a move")) return {};
  return Bound(t, To<float>([t] { return t->LocalPosition().y; },
                            [t](float v) {
                              Vec3 p = t->LocalPosition();
                              p.y = v;
                              t->SetLocalPosition(p);
                            },
                            y, duration));
}

Tween Scale(Transform* t, Vec3 end, float duration) {
  if (!Usable(t, "a scale")) return {};
  return Bound(t, To<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end,
                           duration));
}
// Uniform scale: an end of 2 becomes {2, 2, 2}. The null check happens in the overload it calls.
Tween Scale(Transform* t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }

// Tweens Euler angles rather than a quaternion, so the mode can decide how far each axis turns.
// The tween:: prefix names the generic overload, which takes accessors instead of a transform.
Tween Rotate(Transform* t, Vec3 end, float duration, RotateMode mode) {
  if (!Usable(t, "a rotation")) return {};
  return Bound(t, tween::Rotate([t] { return t->EulerAngles(); }, [t](Vec3 e) { t->SetEulerAngles(e); }, end,
                                duration, mode));
}
Tween RotateLocal(Transform* t, Vec3 end, float duration, RotateMode mode) {
  if (!Usable(t, "a rotation")) return {};
  return Bound(t, tween::Rotate([t] { return t->LocalEulerAngles(); },
                                [t](Vec3 e) { t->SetLocalEulerAngles(e); }, end, duration, mode));
}

// The offset is applied to the local position, so the effect plays on top of whatever the parent
// is doing.
Tween Punch(Transform* t, Vec3 strength, float duration, int vibrato, float elasticity) {
  if (!Usable(t, "a punch")) return {};
  return Bound(t,
               tween::Punch(LocalPosition(t), SetLocalPosition(t), strength, duration, vibrato, elasticity));
}
Tween Shake(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fade_out) {
  if (!Usable(t, "a shake")) return {};
  return Bound(t, tween::Shake(LocalPosition(t), SetLocalPosition(t), duration, strength, vibrato, randomness,
                               fade_out));
}
Tween Shake(Transform* t, float duration, float strength, int vibrato, float randomness, bool fade_out) {
  // A single strength shakes x and y only: 0.5 becomes {0.5, 0.5, 0}, leaving z without shake. Use
  // the Vec3 overload to shake in depth.
  return Shake(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fade_out);
}

Tween Jump(Transform* t, Vec3 end, float jump_power, int jumps, float duration) {
  if (!Usable(t, "a jump")) return {};
  return Bound(t, tween::Jump(WorldPosition(t), SetWorldPosition(t), end, jump_power, jumps, duration));
}

// The waypoints are world positions. They are taken by value and moved on, so the caller's own
// list is not changed.
Tween Path(Transform* t, std::vector<Vec3> waypoints, float duration, PathKind kind) {
  if (!Usable(t, "a path")) return {};
  return Bound(t, tween::Path(WorldPosition(t), SetWorldPosition(t), std::move(waypoints), duration, kind));
}

// type_identity_t keeps the accessors out of deduction: T comes from the end value alone, and
// plain lambdas can then convert to Getter<T> and Setter<T>.
template <class T>
  requires TweenValue<T>
Tween To(Component* owner, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end,
         float duration) {
  if (!owner) {
    LogError("tween: a value tween of no component is not started");
    return {};
  }
  // The same steps as Bound, but with the component as target and link. The accessors may capture
  // the component, and the link ties the tween to its lifetime.
  InstallTweenPhase();
  return To<T>(std::move(get), std::move(set), end, duration)
      .SetTarget(TweenTag(owner))
      .SetLink(Ref<Component>(owner));
}
// The template body is in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line.
template Tween To<float>(Component*, Getter<float>, Setter<float>, float, float);
template Tween To<Vec2>(Component*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween To<Vec3>(Component*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween To<Color>(Component*, Getter<Color>, Setter<Color>, Color, float);

TweenTag InstanceIdTag(const Object* object) {
  // Tags by the numeric id instead of the pointer, so the tag can be compared with a stored id.
  // Null gives an empty tag.
  return object ? TweenTag(static_cast<int64_t>(object->GetInstanceID())) : TweenTag();
}

}  // namespace engine::tween
