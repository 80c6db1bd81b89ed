/*
 * Supplies plain values for 2D geometry and colour: operators return new values, while the
 * compound assignments and Bounds::Encapsulate change the object. A Vec2 converts implicitly to a
 * Vec3 with z = 0, but the way back is the explicit xy(), so depth is dropped only on request.
 * Rect keeps a corner and a size, Bounds a centre and half size, and both work out their edges on
 * each call. The functions in math take bare floats; math::Lerp clamps t, while the Lerp members
 * of the vectors and Color do not.
 */
#pragma once
// Small value types of the 2D world: vectors, colours, rectangles and the scalar helpers
// game code needs. World units are 100 pixels on the 1280 x 720 reference screen.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive normal float.
inline constexpr float kEpsilon = std::numeric_limits<float>::min();

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison per component: results that differ only by rounding are unequal, and a NaN
  // component makes a vector unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // A vector no longer than 1e-5 becomes zero instead of being divided by almost nothing, so
    // callers must expect length 0 as well as 1. (3, 4) has length 5 and gives (0.6, 0.8).
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a with y up: (1, 0) and (0, 1) give 1, swapped
  // they give -1.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unsigned angle between two vectors in degrees.
  static float Angle(Vec2 a, Vec2 b) {
    // One square root of the product replaces two separate lengths.
    float d = std::sqrt(a.SqrLength() * b.SqrLength());
    // With a zero vector the angle is undefined; returning 0 avoids 0 / 0.
    if (d < 1e-15f) return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN, hence the clamp.
    return std::acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
  }
  // Counter-clockwise for positive degrees with y up: (1, 0) by 90 gives about (0, 1).
  Vec2 Rotated(float degrees) const {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines we mirror

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float l = Length();
    return l > 1e-5f ? Vec3{x / l, y / l, z / l} : Vec3{};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Linear RGBA in 0..1, like the engines' Color.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies alpha too, so White() leaves a colour unchanged and Clear() wipes it out.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Divides without clamping: 51 becomes 0.2, and an argument outside 0..255 lands outside 0..1.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

// Axis-aligned rectangle by its lower-left corner and size (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border of two adjoining rectangles is in
  // both. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons, unlike Contains: rectangles that merely share an edge do not overlap.
    // With x ranges 0..10 and 10..20, the test 10 < 10 fails.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

// World-space axis-aligned bounds by centre and half size, as colliders and renderers report them.
struct Bounds {
  Vec3 center;
  // Half the size per axis, expected to be non-negative; a negative value would swap min() and
  // max().
  Vec3 extents;
  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  constexpr Vec3 size() const { return extents * 2; }
  // Like Intersects, this leaves z out, so a point at any depth can be inside.
  constexpr bool Contains(Vec3 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  // 2D intersection: z is ignored, as the 2D colliders do.
  constexpr bool Intersects(const Bounds& o) const {
    // Inclusive, so bounds that only touch do intersect, in contrast to Rect::Overlaps.
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y;
  }
  // Expects lo <= hi on each axis. Corners (0, 0) and (4, 2) give centre (2, 1) and extents (2,
  // 1).
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // Both corners are computed before the assignment because min() and max() read the fields it
  // overwrites. On an axis with centre 0 and extent 1, adding 3 gives corners -1 and 3, so centre
  // 1 and extent 2. A default Bounds is a point at the origin, so growing one keeps the origin
  // inside.
  void Encapsulate(Vec3 p) {
    Vec3 lo{std::min(min().x, p.x), std::min(min().y, p.y), std::min(min().z, p.z)};
    Vec3 hi{std::max(max().x, p.x), std::max(max().y, p.y), std::max(max().z, p.z)};
    *this = FromMinMax(lo, hi);
  }
};

namespace math {
// NaN passes through, since both comparisons are false for it.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for descending ends: a = 10, b = 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends give
// 0 rather than a division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Wraps an angle in degrees into (-180, 180].
inline float DeltaAngle(float from, float to) {
  // fmod keeps the sign of its first operand and stays within (-360, 360), so one correction is
  // enough. From 350 to 10 the remainder is -340, which becomes 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
// floor rounds down for negative t as well, so Repeat(-1, 3) is -1 + 3 = 2. The clamp catches
// rounding that slips just past either end. length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  // Wraps over a full there-and-back period, then folds the second half: for t = 4 and length 3, 3
  // - |4 - 3| = 2.
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000. The kEpsilon floor keeps
  // it above zero, without which the strict < would call 0 and 0 different.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8);
}
}  // namespace math

}  // namespace engine
