/*
 * Turns tween progress into values: each driver pairs a getter and a setter with the formula of
 * one motion. Begin reads the getter and fixes the data the motion runs from; each Apply then
 * computes one value from that data and hands it to the setter. Begin has to come first, because
 * Apply does not read the getter itself. Distance is the length a speed-based tween divides by its
 * speed, and for motions towards an end value it is known only after Begin. The classes stay
 * private here and leave through the factories at the end as owned TweenDriver pointers.
 */
#include "drivers.h"

#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::detail {
namespace {

// The arithmetic a value tween needs, for each value type.
float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
// Covers alpha as well and does not clamp, so an overshooting ease can ask for channels outside 0
// to 1.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vec2 Mul(Vec2 a, float s) { return a * s; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
float Length(float a) { return std::fabs(a); }
float Length(Vec2 a) { return a.Length(); }
float Length(Vec3 a) { return a.Length(); }
// Alpha counts as a fourth axis: transparent black to opaque white is sqrt(4) = 2 units.
float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

// Keeps the start and the difference instead of two end points, so overshoot and repeated cycles
// are both plain multiples of the difference. T needs the Add, Sub, Mul and Length overloads
// above.
template <class T>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(tween::Getter<T> get, tween::Setter<T> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // From 2 with an end of 5 the change is 3; relative, it is 5 and the tween finishes at 7. end_
  // is not modified, so a further Begin measures afresh from whatever the getter then returns.
  void Begin(bool relative) override {
    start_ = get_();
    change_ = relative ? end_ : Sub(end_, start_);
  }
  void Apply(float eased, float, int cycle) override {
    // The exact end value at the end, so float error never leaves 0.9999 behind.
    if (eased == 1.0f && cycle == 0) return set_(Add(start_, change_));
    // cycle adds whole changes already covered: start 2, change 3, cycle 1 and eased 0.5 give 2 +
    // 3 * 1.5 = 6.5.
    set_(Add(start_, Mul(change_, eased + static_cast<float>(cycle))));
  }
  float Distance() const override { return Length(change_); }

 private:
  tween::Getter<T> get_;
  tween::Setter<T> set_;
  T end_;
  T start_{};
  T change_{};
};

// Keeps the turn to make apart from the angles to finish on, since they differ when the turn
// crosses 360. From 350 to 10 in Signed mode change_ is 20: the setter sees angles climbing
// towards 370, then gets 10.
class RotateDriver final : public TweenDriver {
 public:
  RotateDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end, RotateMode mode)
      : get_(std::move(get)), set_(std::move(set)), end_(end), mode_(mode) {}

  void Begin(bool relative) override {
    start_ = get_();
    if (relative) {
      change_ = end_;
      target_ = start_ + end_;
      return;
    }
    target_ = end_;
    change_ = {RotationDelta(start_.x, end_.x, mode_), RotationDelta(start_.y, end_.y, mode_),
               RotationDelta(start_.z, end_.z, mode_)};
  }
  void Apply(float eased, float, int cycle) override {
    // Ends on the angles asked for (10, not 370) even when it turned the other way round.
    if (eased == 1.0f && cycle == 0) return set_(target_);
    // Later cycles keep turning past target_: start 350, change 20 and cycle 1 end at 350 + 20 * 2
    // = 390.
    set_(start_ + change_ * (eased + static_cast<float>(cycle)));
  }
  float Distance() const override { return change_.Length(); }

 private:
  tween::Getter<Vec3> get_;
  tween::Setter<Vec3> set_;
  Vec3 end_, start_, change_, target_;
  RotateMode mode_;
};

// The number of half waves is odd so that the first and last swings both go towards strength:
// vibrato 2 gives 5 half waves, three forward and two back. Relative and cycle are ignored, so
// every pass swings around the captured start.
class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 strength, int vibrato, float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        strength_(strength),
        half_waves_(2.0f * static_cast<float>(std::max(0, vibrato)) + 1.0f),
        elasticity_(math::Clamp01(elasticity)) {}

  void Begin(bool) override { start_ = get_(); }
  void Apply(float u, float, int) override {
    // Past 1 the factor 1 - u would turn negative and flip the swing, so an overshooting ease is
    // cut off here.
    u = math::Clamp01(u);
    float w = std::sin(kPi * half_waves_ * u);
    if (w < 0) w *= elasticity_;
    // With vibrato 2 and elasticity 0.5, u = 0.3 gives w = sin(1.5 pi) = -1, scaled to -0.5, and
    // an offset of 0.7 * -0.5 = -0.35 of the strength. At u = 1 the factor is 0, which hides the
    // sine's rounding error.
    set_(start_ + strength_ * ((1 - u) * w));
  }
  float Distance() const override { return strength_.Length(); }

 private:
  tween::Getter<Vec3> get_;
  tween::Setter<Vec3> set_;
  Vec3 strength_, start_;
  float half_waves_, elasticity_;
};

// offsets_ holds one entry more than there are legs, with zero at both ends. The minimum of two
// legs guarantees at least one random point between them.
class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, int legs, Vec3 strength, float randomness,
              bool fade_out)
      : get_(std::move(get)),
        set_(std::move(set)),
        strength_(strength),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)),
        fade_out_(fade_out),
        offsets_(static_cast<size_t>(std::max(2, legs)) + 1) {}

  void Begin(bool) override {
    start_ = get_();
    const size_t legs = offsets_.size() - 1;
    float angle = random::Range(0.0f, 360.0f);
    offsets_.front() = offsets_.back() = Vec2{};
    for (size_t i = 1; i < legs; ++i) {
      if (i > 1) angle += 180.0f + random::Range(-randomness_, randomness_);
      // With 4 legs and fading, points 1, 2 and 3 reach 0.75, 0.5 and 0.25 of the strength.
      float reach = fade_out_ ? 1.0f - static_cast<float>(i) / static_cast<float>(legs) : 1.0f;
      float r = angle * kDeg2Rad;
      offsets_[i] = Vec2{std::cos(r) * strength_.x, std::sin(r) * strength_.y} * reach;
    }
  }
  void Apply(float u, float, int) override {
    const size_t legs = offsets_.size() - 1;
    float at = math::Clamp01(u) * static_cast<float>(legs);
    // At u = 1 `at` equals legs; the cap keeps leg + 1 inside the vector and the lerp then ends on
    // the closing zero. With 4 legs, u = 0.625 gives at = 2.5, halfway from point 2 to point 3.
    size_t leg = std::min(legs - 1, static_cast<size_t>(at));
    Vec2 offset = Vec2::Lerp(offsets_[leg], offsets_[leg + 1], at - static_cast<float>(leg));
    // z is written back as Begin read it, so a change made to it during the shake is overwritten.
    set_({start_.x + offset.x, start_.y + offset.y, start_.z});
  }
  float Distance() const override { return Vec2{strength_.x, strength_.y}.Length(); }

 private:
  tween::Getter<Vec3> get_;
  tween::Setter<Vec3> set_;
  Vec3 strength_, start_;
  float randomness_;
  bool fade_out_;
  std::vector<Vec2> offsets_;  // sized once, when the tween is made
};

class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end, float power, int jumps)
      : get_(std::move(get)), set_(std::move(set)), end_(end), power_(power), jumps_(std::max(0, jumps)) {}

  void Begin(bool relative) override {
    start_ = get_();
    change_ = relative ? end_ : end_ - start_;
  }
  void Apply(float eased, float linear, int cycle) override {
    Vec3 ground = start_ + change_ * (eased + static_cast<float>(cycle));
    if (eased == 1.0f && cycle == 0) ground = start_ + change_;
    // Hops follow linear time while the ground follows the ease. With power 2 and 3 jumps, linear
    // 0.5 gives hops = 1.5, s = 0.5 and a lift of 2 * 4 * 0.25 = 2. At linear 1 hops is a whole
    // number, so s and the lift are 0; with no jumps the lift is 0 throughout.
    float hops = math::Clamp01(linear) * static_cast<float>(jumps_);
    float s = hops - std::floor(hops);
    ground.y += power_ * 4 * s * (1 - s);
    set_(ground);
  }
  float Distance() const override { return change_.Length(); }

 private:
  tween::Getter<Vec3> get_;
  tween::Setter<Vec3> set_;
  Vec3 end_, start_, change_;
  float power_;
  int jumps_;
};

// Positions along the path are found through a table of arc lengths: each segment is sampled
// kSamples times, so "even speed" is exact for lines and close for curves.
class PathDriver final : public TweenDriver {
 public:
  PathDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, std::vector<Vec3> waypoints, PathKind kind)
      : get_(std::move(get)), set_(std::move(set)), kind_(kind) {
    points_.reserve(waypoints.size() + 1);
    // Placeholder for the start, which Begin fills in. It also keeps points_.back() valid when
    // there are no waypoints.
    points_.push_back({});
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    const size_t segments = points_.size() - 1;
    samples_.resize(segments * kSamples + 1);
    marks_.resize(points_.size());
  }

  void Begin(bool relative) override {
    points_[0] = get_();
    if (relative)
      for (size_t i = 1; i < points_.size(); ++i) points_[i] += points_[0];
    const size_t segments = points_.size() - 1;
    float length = 0;
    Vec3 previous = points_[0];
    samples_[0] = 0;
    for (size_t i = 1; i < samples_.size(); ++i) {
      Vec3 p = At(static_cast<float>(i) / kSamples);
      length += Vec3::Distance(previous, p);
      samples_[i] = length;
      previous = p;
    }
    length_ = length;
    // Each mark is the share of the length covered at that point: straight segments of 1 and 3
    // units give 0, 0.25 and 1. If all points coincide the marks are spaced evenly, which avoids
    // dividing by zero.
    for (size_t i = 0; i <= segments; ++i)
      marks_[i] = length > 0 ? samples_[i * kSamples] / length
                             : static_cast<float>(i) / static_cast<float>(std::max<size_t>(segments, 1));
  }

  void Apply(float eased, float, int) override {
    const size_t segments = points_.size() - 1;
    if (segments == 0 || length_ <= 0) return set_(points_.back());
    float u = math::Clamp01(eased);
    if (u >= 1) return set_(points_.back());
    float want = u * length_;
    // Finds the first sample beyond the wanted distance and interpolates from the one before it.
    // For straight segments of 1 and 3 units, u = 0.625 wants 2.5 units; sample 24 holds exactly
    // that, so i = 25, f = 0 and At gets 24 / 16 = 1.5. Repeated points add equal samples, which
    // upper_bound steps over.
    auto it = std::upper_bound(samples_.begin(), samples_.end(), want);
    size_t i = static_cast<size_t>(std::clamp<ptrdiff_t>(it - samples_.begin(), 1, samples_.size() - 1));
    float a = samples_[i - 1], b = samples_[i];
    float f = b > a ? (want - a) / (b - a) : 0;
    set_(At((static_cast<float>(i - 1) + f) / kSamples));
  }
  float Distance() const override { return length_; }
  std::span<const float> Waypoints() const override { return marks_; }

 private:
  static constexpr int kSamples = 16;

  // The point at a parameter counted in segments (1.5 = halfway along the second segment).
  Vec3 At(float s) const {
    // Needs at least two points, or last - 1 wraps around. With a single point Begin's sampling
    // loop is empty and Apply returns early, so neither gets here.
    const size_t last = points_.size() - 1;
    size_t i = std::min(last - 1, static_cast<size_t>(std::max(0.0f, s)));
    float t = math::Clamp01(s - static_cast<float>(i));
    const Vec3& p1 = points_[i];
    const Vec3& p2 = points_[i + 1];
    if (kind_ == PathKind::Linear) return Vec3::Lerp(p1, p2, t);
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const Vec3& p0 = points_[i > 0 ? i - 1 : i];
    const Vec3& p3 = points_[std::min(last, i + 2)];
    float t2 = t * t, t3 = t2 * t;
    const Vec3 a = p1 * 2, b = p2 - p0, c = p0 * 2 - p1 * 5 + p2 * 4 - p3, d = p1 * 3 - p0 - p2 * 3 + p3;
    return (a + b * t + c * t2 + d * t3) * 0.5f;
  }

  tween::Getter<Vec3> get_;
  tween::Setter<Vec3> set_;
  PathKind kind_;
  std::vector<Vec3> points_;   // the start, then the waypoints
  std::vector<float> samples_; // arc length at each sample
  std::vector<float> marks_;   // progress at each point
  float length_ = 0;
};

}  // namespace

// Degrees to turn on one axis, positive or negative.
float RotationDelta(float from, float to, RotateMode mode) {
  float raw = to - from;
  switch (mode) {
    case RotateMode::FullTurn: return raw;
    case RotateMode::Shortest: return math::DeltaAngle(from, to);
    case RotateMode::Signed: {
      // fmod keeps the sign of the raw difference, so an exact half turn keeps its direction.
      float d = std::fmod(raw, 360.0f);
      // fmod leaves d strictly between -360 and 360, so one correction is enough: 350 to 10 gives
      // -340, then 20. The strict comparisons leave 180 and -180 untouched.
      if (d > 180.0f) d -= 360.0f;
      if (d < -180.0f) d += 360.0f;
      return d;
    }
  }
  return raw;
}

template <class T>
std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<T> get, tween::Setter<T> set, T end) {
  return std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end);
}
// The template body is visible only in this source, so each value type must be instantiated here;
// a new one also needs its arithmetic overloads and a place in the TweenValue concept.
template std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<float>, tween::Setter<float>, float);
template std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<Vec2>, tween::Setter<Vec2>, Vec2);
template std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<Vec3>, tween::Setter<Vec3>, Vec3);
template std::unique_ptr<TweenDriver> MakeValueDriver(tween::Getter<Color>, tween::Setter<Color>, Color);

std::unique_ptr<TweenDriver> MakeRotateDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end,
                                              RotateMode mode) {
  return std::make_unique<RotateDriver>(std::move(get), std::move(set), end, mode);
}
std::unique_ptr<TweenDriver> MakePunchDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 strength,
                                             int vibrato, float elasticity) {
  return std::make_unique<PunchDriver>(std::move(get), std::move(set), strength, vibrato, elasticity);
}
std::unique_ptr<TweenDriver> MakeShakeDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, int legs,
                                             Vec3 strength, float randomness, bool fade_out) {
  return std::make_unique<ShakeDriver>(std::move(get), std::move(set), legs, strength, randomness, fade_out);
}
std::unique_ptr<TweenDriver> MakeJumpDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set, Vec3 end,
                                            float power, int jumps) {
  return std::make_unique<JumpDriver>(std::move(get), std::move(set), end, power, jumps);
}
std::unique_ptr<TweenDriver> MakePathDriver(tween::Getter<Vec3> get, tween::Setter<Vec3> set,
                                            std::vector<Vec3> waypoints, PathKind kind) {
  return std::make_unique<PathDriver>(std::move(get), std::move(set), std::move(waypoints), kind);
}

}  // namespace engine::detail
