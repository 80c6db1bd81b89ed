/*
 * Builds ready-made tweens, from plain values to shakes and paths, and a simple timer. The
 * functions that move a value refuse a missing getter or setter with an empty Tween, wrap the two
 * in a driver for their kind of motion, and let Make register it with the pool. The pool's later
 * updates then do the playing.
 */
#include "engine/tween/value_tweens.h"

#include "engine/log.h"
#include "tween_pool.h"

#include <cmath>

namespace engine::tween {
namespace {

using detail::TweenKind;
using detail::TweenPool;

// NaN, infinity and negative durations become 0, which the pool plays as a tween that is over on
// its first step.
double Length(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0.0; }

template <class G, class S>
bool Usable(const G& get, const S& set, const char* kind) {
  if (get && set) return true;
  LogError("tween: {} without a getter or a setter is not started", kind);
  return false;
}

Tween Make(std::unique_ptr<detail::TweenDriver> driver, float duration) {
  return Tween(TweenPool::Get().Create(TweenKind::Value, std::move(driver), Length(duration)));
}

}  // namespace

// type_identity_t keeps the callbacks out of deduction, so end alone decides T and lambdas can be
// passed directly.
template <class T>
  requires TweenValue<T>
Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end, float duration) {
  if (!Usable(get, set, "a value tween")) return {};
  return Make(detail::MakeValueDriver<T>(std::move(get), std::move(set), end), duration);
}
// The template's body is in this file, so other files can use only the types instantiated here.
template Tween To<float>(Getter<float>, Setter<float>, float, float);
template Tween To<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween To<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween To<Color>(Getter<Color>, Setter<Color>, Color, float);

Tween Rotate(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration, RotateMode mode) {
  if (!Usable(get, set, "a rotation")) return {};
  return Make(detail::MakeRotateDriver(std::move(get), std::move(set), end, mode), duration);
}

Tween Punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration, int vibrato,
            float elasticity) {
  if (!Usable(get, set, "a punch")) return {};
  return Make(detail::MakePunchDriver(std::move(get), std::move(set), strength, vibrato, elasticity),
              duration);
}

Tween Shake(Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength, int vibrato, float randomness,
            bool fade_out) {
  if (!Usable(get, set, "a shake")) return {};
  // vibrato is per second: 10 over 1.5 s gives 15 legs, and a very short shake still gets 2.
  const int legs = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * Length(duration))));
  return Make(detail::MakeShakeDriver(std::move(get), std::move(set), legs, strength, randomness, fade_out),
              duration);
}

Tween Jump(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float jump_power, int jumps, float duration) {
  if (!Usable(get, set, "a jump")) return {};
  return Make(detail::MakeJumpDriver(std::move(get), std::move(set), end, jump_power, jumps), duration);
}

Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration, PathKind kind) {
  if (!Usable(get, set, "a path")) return {};
  return Make(detail::MakePathDriver(std::move(get), std::move(set), std::move(waypoints), kind), duration);
}

Tween After(float seconds, TweenCallback callback) {
  // With no driver and no length the tween is all delay; once that has passed, it completes and
  // runs the callback.
  Tween t = Make(nullptr, 0);
  return t.SetDelay(seconds).OnComplete(std::move(callback));
}

}  // namespace engine::tween
