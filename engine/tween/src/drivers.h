#pragma once
// What a value tween writes: each driver reads its start value once and then maps the pass
// progress to a value through its setter.
#include "engine/tween/value_tweens.h"

#include <memory>
#include <span>

namespace engine::detail {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Reads the start value and settles everything that depends on it.
  virtual void Begin(bool relative) = 0;
  // Writes the value for one pass: `eased` is the eased progress, `linear` the plain one (both
  // run 1 -> 0 on a backward yoyo pass); `cycle` counts finished passes of incremental loops.
  virtual void Apply(float eased, float linear, int cycle) = 0;
  // The distance one pass covers, for speed-based tweens (known after Begin).
  virtual float Distance() const { return 0; }
  // Path tweens: where each point lies along the path, as progress from 0 to 1 (start first).
  virtual std::span<const float> Waypoints() const { return {}; }
};

template <class T>
std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<T> get, tween::Setter<T> set, T end);
std::unique_ptr<TweenDriver> MakeRotateDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end,
                                              RotateMode mode);
std::unique_ptr<TweenDriver> MakePunchDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 strength,
                                             int vibrato, float elasticity);
std::unique_ptr<TweenDriver> MakeShakeDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, int legs,
                                             Vec3 strength, float randomness, bool fade_out);
std::unique_ptr<TweenDriver> MakeJumpDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end,
                                            float power, int jumps);
std::unique_ptr<TweenDriver> MakePathDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set,
                                            std::vector<Vec3> waypoints, PathKind kind);

// The difference a rotation makes on one axis under a mode.
float RotationDelta(float from, float to, RotateMode mode);

}  // namespace engine::detail
