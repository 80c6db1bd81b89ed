#pragma once
// Tweens of any value reached through a getter and a setter. The getter is read once, when the
// tween starts (after its delay); the setter is called each frame the tween advances. The
// object conveniences (transform_tweens.h) are these with a transform's accessors, a target
// and a link filled in.
#include "engine/math.h"
#include "engine/tween/tween.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

// How a rotation tween turns from its start angles to its end angles, axis by axis.
enum class RotateMode {
  // At most half a turn. An end exactly half a turn away is reached the way the signs say:
  // 0 -> 180 turns counter-clockwise, 0 -> -180 clockwise.
  Signed,
  // At most half a turn; an exact half turn always goes counter-clockwise (delta in (-180, 180]).
  Shortest,
  // The whole difference: 0 -> 360 is one full turn, 0 -> -720 two turns clockwise.
  FullTurn,
};

enum class PathKind {
  Linear,      // straight lines between the points
  CatmullRom,  // a smooth curve through every point
};

namespace tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// From the getter's value at the start to `end` over `duration` seconds.
template <class T>
  requires TweenValue<T>
Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T end, float duration);

// Euler angles in degrees. With SetRelative, `end` is the turn to make ("rotate by"), taken
// as it stands whatever the mode.
Tween Rotate(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration,
             RotateMode mode = RotateMode::Signed);

// A kick towards start + strength that springs back to the start. The swing shrinks linearly
// to nothing over the duration: offset(u) = strength * (1 - u) * w(u) with
// w(u) = sin(pi * (2 * vibrato + 1) * u), so the value goes out, swings back past the start and
// out again `vibrato` times; swings to the far side of the start (w < 0) are scaled by
// `elasticity` (0: never passes the start, 1: as far back as forward). Ends exactly at the start.
Tween Punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 strength, float duration, int vibrato, float elasticity);

// A jitter around the start in the xy plane (z is left as it is), ending exactly at the start.
// It runs through n = max(2, round(vibrato * duration)) legs: vibrato is shakes per second.
// The value moves in straight lines through n - 1 random points and back to the start. Point i
// lies at angle a_i from the start, at distance strength (per axis: cos a_i * strength.x,
// sin a_i * strength.y), times (1 - i / n) when fading out. a_1 is uniform over the circle;
// each next angle is the opposite of the previous one turned by up to `randomness` degrees
// either way, so 0 shakes back and forth along one line and 180 in any direction. The points
// are drawn from engine::random when the tween starts.
Tween Shake(Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength, int vibrato, float randomness,
            bool fade_out);

// Moves from the start to `end` while hopping `jumps` times: the ground point goes from start to
// end with the tween's ease, and y gets power * 4 s (1 - s) on top, s being the progress within
// the current hop in linear time (every hop takes as long). Ends exactly at `end`.
Tween Jump(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float jump_power, int jumps, float duration);

// Through the waypoints, starting from the getter's value, at an even speed along the path.
// OnWaypointChange reports 0 as the pass starts and i when waypoint i (1-based in `waypoints`)
// is reached; a backward (yoyo) pass reports them in the other order. Speed-based paths take
// their duration from the path's length.
Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration,
           PathKind kind = PathKind::Linear);

// Runs `callback` after `seconds` of tween time: a delayed call owned by the tween system. It
// outlives the object that asked for it unless linked, and KillAll stops it.
Tween After(float seconds, TweenCallback callback);

}  // namespace tween
}  // namespace engine
