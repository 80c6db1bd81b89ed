/*
 * Turns a JSON list of simple shapes into a sprite by rasterising it on the CPU. ParseShape checks
 * each entry and fills a Shape; RasteriseShapes settles the canvas size and draws the shapes in
 * list order, later ones on top. Most kinds are drawn from a signed distance turned into edge
 * coverage, while text is blended from a rendered glyph image. Resolve then converts the
 * premultiplied float canvas to straight bytes. LoadShapeSprite keeps finished rasters by file
 * name and reuses them while the file's time and size stay the same.
 */
#include "engine/render/shape_sprite.h"

#include "engine/content_limits.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxSide = 4096;  // bad content must not ask for gigabytes

// A star is parsed into a Polygon and a "rect" into a RoundedRect, so drawing knows fewer kinds
// than the JSON does.
enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Line, Arc, Text };

// One struct for every kind; a kind reads only its own fields. Coordinates are pixels from the
// canvas centre with y up, and points are relative to center and turned by rotation.
struct Shape {
  Kind kind = Kind::Circle;
  Vec2 center;
  float radius = 0;        // circle, arc; corner radius of a rounded rect
  Vec2 radii;              // ellipse
  Vec2 size;               // rounded rect
  float rotation = 0;      // degrees
  std::vector<Vec2> points;  // polygon, star, line
  float width = 0;         // line, arc
  float from = 0, to = 0;  // arc
  std::string text;
  int textSize = 32;
  bool bold = false;
  // An empty colour means that part is not drawn. Text is the exception: ParseShape gives it a
  // black fill.
  std::optional<Color> fill, outline;
  float outlineWidth = 0;
  // Width in pixels of the ramp from covered to uncovered at an edge.
  float softness = 1;
};

// A problem with one field; the message names it.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every number of a shape lies within the largest texture (angles and colours well inside it), so
// nothing later overflows a float or an int.
float Number(const json& v, const char* name) {
  if (!v.is_number()) throw BadField(fmt::format("\"{}\" must be a number", name));
  // Checked as a double, before narrowing, so a value too large for a float is caught by the range
  // test.
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > limits::kMaxShapeExtent)
    throw BadField(fmt::format("\"{}\" must be a number from -{} to {}", name, limits::kMaxShapeExtent,
                               limits::kMaxShapeExtent));
  return float(d);
}

// The fallback is only for a missing field. One that is present but wrong, null included, throws
// instead of quietly becoming the default.
float NumberOr(const json& s, const char* name, float fallback) {
  auto it = s.find(name);
  return it == s.end() ? fallback : Number(*it, name);
}

Vec2 Point(const json& v, const char* name) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw BadField(fmt::format("\"{}\" must be [x, y]", name));
  return {Number(v[0], name), Number(v[1], name)};
}

Vec2 PointOr(const json& s, const char* name, Vec2 fallback) {
  auto it = s.find(name);
  return it == s.end() ? fallback : Point(*it, name);
}

// The reference points into s, so s must outlive it.
const json& Required(const json& s, const char* name) {
  auto it = s.find(name);
  if (it == s.end()) throw BadField(fmt::format("\"{}\" is missing", name));
  return *it;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Short form repeats each digit: "#f80" gives 15*17=255, 8*17=136 and 0. Long form pairs them: the
// "80" in "#ff8000" is 8*16+0=128. Anything that fits no form falls through to the throw. Array
// components are not held to 0..1 here; Resolve clamps the final bytes.
Color ParseColor(const json& v, const char* name) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    std::vector<int> digits;
    // Starts after the '#'. A bad character is kept as -1, so the validity test below sees it.
    for (size_t i = 1; i < s.size(); ++i) digits.push_back(HexDigit(s[i]));
    const bool valid = !s.empty() && s[0] == '#' && std::none_of(digits.begin(), digits.end(), [](int d) { return d < 0; });
    if (valid && digits.size() == 3)
      return Color::FromBytes(digits[0] * 17, digits[1] * 17, digits[2] * 17);
    if (valid && (digits.size() == 6 || digits.size() == 8)) {
      auto byte = [&](size_t i) { return digits[i] * 16 + digits[i + 1]; };
      return Color::FromBytes(byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 255);
    }
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
             std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); })) {
    return {Number(v[0], name), Number(v[1], name), Number(v[2], name), v.size() == 4 ? Number(v[3], name) : 1.0f};
  }
  throw BadField(fmt::format("\"{}\" is not a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])", name));
}

std::vector<Vec2> Points(const json& v, const char* name, size_t minimum) {
  if (!v.is_array()) throw BadField(fmt::format("\"{}\" must be a list of [x, y]", name));
  // The limit is tested before any point is converted, so an oversized list costs nothing.
  if (v.size() > limits::kMaxShapePoints)
    throw BadField(fmt::format("\"{}\" has {} points, more than {}", name, v.size(), limits::kMaxShapePoints));
  std::vector<Vec2> out;
  for (const auto& p : v) out.push_back(Point(p, name));
  if (out.size() < minimum) throw BadField(fmt::format("\"{}\" needs at least {} points", name, minimum));
  return out;
}

// Throws on the first bad field. RasteriseShapes catches that for each shape, so one bad entry
// costs only itself.
Shape ParseShape(const json& s) {
  if (!s.is_object()) throw BadField("a shape must be an object");
  const json& typeValue = Required(s, "type");
  if (!typeValue.is_string()) throw BadField("\"type\" must be a string");
  const std::string type = typeValue.get<std::string>();
  Shape shape;
  shape.center = PointOr(s, "center", {});
  shape.rotation = NumberOr(s, "rotation", 0);
  if (auto it = s.find("fill"); it != s.end()) shape.fill = ParseColor(*it, "fill");
  if (auto it = s.find("outline"); it != s.end()) shape.outline = ParseColor(*it, "outline");
  // An outline colour without a width gets 2 pixels; negative widths become 0.
  shape.outlineWidth = std::max(0.0f, NumberOr(s, "outlineWidth", shape.outline ? 2.0f : 0.0f));
  // The floor keeps Coverage from dividing by zero.
  shape.softness = std::max(0.25f, NumberOr(s, "softness", 1));
  if (type == "circle") {
    shape.kind = Kind::Circle;
    shape.radius = Number(Required(s, "radius"), "radius");
  } else if (type == "ellipse") {
    shape.kind = Kind::Ellipse;
    shape.radii = Point(Required(s, "radii"), "radii");
    // Distance divides by both radii.
    if (shape.radii.x <= 0 || shape.radii.y <= 0) throw BadField("\"radii\" must be positive");
  } else if (type == "roundedRect" || type == "rect") {
    shape.kind = Kind::RoundedRect;
    shape.size = Point(Required(s, "size"), "size");
    shape.radius = std::max(0.0f, NumberOr(s, "radius", 0));
  } else if (type == "polygon") {
    shape.kind = Kind::Polygon;
    shape.points = Points(Required(s, "points"), "points", 3);
  } else if (type == "star") {
    shape.kind = Kind::Polygon;
    // For a star "points" is a count, not a list, and a fraction is cut off: 5.9 gives 5.
    const int count = static_cast<int>(NumberOr(s, "points", 5));
    if (count < 2 || count > 100) throw BadField("\"points\" of a star must be 2..100");
    const float outer = Number(Required(s, "outerRadius"), "outerRadius");
    const float inner = NumberOr(s, "innerRadius", outer * 0.5f);
    // Outer and inner corners alternate. Five points make ten corners 36 degrees apart, at 90,
    // 126, 162 and so on.
    for (int i = 0; i < 2 * count; ++i) {
      const float angle = (90.0f + shape.rotation + 180.0f * i / count) * kDeg2Rad;  // first point straight up
      const float r = i % 2 == 0 ? outer : inner;
      shape.points.push_back(shape.center + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    // Centre and rotation are already in the corners; left set, Distance and Reach would apply
    // them a second time.
    shape.center = {};
    shape.rotation = 0;
  } else if (type == "line") {
    shape.kind = Kind::Line;
    shape.points = Points(Required(s, "points"), "points", 2);
    shape.width = Number(Required(s, "width"), "width");
  } else if (type == "arc") {
    shape.kind = Kind::Arc;
    shape.radius = Number(Required(s, "radius"), "radius");
    shape.from = Number(Required(s, "from"), "from");
    shape.to = Number(Required(s, "to"), "to");
    shape.width = Number(Required(s, "width"), "width");
    // Keeps the sweep from going negative: from 90 to 0 is stored as 0 to 90.
    if (shape.to < shape.from) std::swap(shape.from, shape.to);
  } else if (type == "text") {
    shape.kind = Kind::Text;
    const json& text = Required(s, "text");
    if (!text.is_string()) throw BadField("\"text\" must be a string");
    shape.text = text.get<std::string>();
    shape.textSize = std::clamp(static_cast<int>(NumberOr(s, "size", 32)), 4, 512);
    if (auto it = s.find("bold"); it != s.end()) {
      if (!it->is_boolean()) throw BadField("\"bold\" must be true or false");
      shape.bold = it->get<bool>();
    }
    // DrawText dereferences the fill without a test, so text must always have one.
    if (!shape.fill) shape.fill = Color::Black();
  } else {
    throw BadField(fmt::format("type \"{}\" is unknown", type));
  }
  return shape;
}

// Projects p onto the line and clamps to the segment's ends. A segment of zero length uses t = 0,
// which gives the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.SqrLength();
  const float t = len2 > 0 ? math::Clamp01(Vec2::Dot(ap, ab) / len2) : 0.0f;
  return (ap - ab * t).Length();
}

// Signed distance in pixels from the shape's edge: negative inside.
float Distance(const Shape& s, Vec2 p) {
  // The point is turned backwards instead of turning the shape, so each case below works in
  // unrotated coordinates.
  const Vec2 q = s.rotation == 0 ? p - s.center : (p - s.center).Rotated(-s.rotation);
  switch (s.kind) {
    case Kind::Circle:
      return q.Length() - s.radius;
    case Kind::Ellipse: {
      // Close to the true distance near the edge, which is all anti-aliasing needs.
      const Vec2 r = s.radii;
      // For radii (10, 5) and q = (12, 0), k0 is 1.2 and k1 is 0.12, so the result is 1.2 * 0.2 /
      // 0.12 = 2, the true distance there.
      const float k0 = Vec2{q.x / r.x, q.y / r.y}.Length();
      const float k1 = Vec2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Length();
      // At the centre k1 goes to zero; the smaller radius is the depth there and avoids the
      // division.
      if (k1 < 1e-6f) return -std::min(r.x, r.y);
      return k0 * (k0 - 1.0f) / k1;
    }
    case Kind::RoundedRect: {
      const Vec2 half = s.size * 0.5f;
      // The radius is capped at half the shorter side, so corners cannot overlap.
      const float r = std::min({s.radius, std::fabs(half.x), std::fabs(half.y)});
      // Measures from the inner box that the corner circles sit on. For size (20, 10), radius 2
      // and q = (12, 0), d is (4, -3), the outside length is 4, and taking off the radius leaves
      // 2.
      const Vec2 d{std::fabs(q.x) - (half.x - r), std::fabs(q.y) - (half.y - r)};
      const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
      return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - r;
    }
    case Kind::Polygon: {
      float best = std::numeric_limits<float>::max();
      bool inside = false;
      const size_t n = s.points.size();
      // j starts at the last point, so the outline closes itself without repeating the first
      // point.
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = s.points[i], b = s.points[j];
        best = std::min(best, SegmentDistance(q, a, b));
        // Even-odd test: each edge crossed by a ray to the right flips inside. Comparing with > on
        // both ends counts a shared corner once and skips horizontal edges, which would otherwise
        // divide by zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      return inside ? -best : best;
    }
    case Kind::Line: {
      float best = std::numeric_limits<float>::max();
      for (size_t i = 0; i + 1 < s.points.size(); ++i) best = std::min(best, SegmentDistance(q, s.points[i], s.points[i + 1]));
      return best - s.width * 0.5f;
    }
    case Kind::Arc: {
      const float sweep = s.to - s.from;
      float angle = std::atan2(q.y, q.x) * kRad2Deg;
      // Repeat brings the angle into 0..360 counted from the start, so arcs may cross zero: from
      // 350 to 380, an angle of 10 gives 20, within the sweep of 30.
      const float rel = math::Repeat(angle - s.from, 360.0f);
      if (sweep >= 360.0f || rel <= sweep) return std::fabs(q.Length() - s.radius) - s.width * 0.5f;
      auto endPoint = [&](float deg) { return Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)} * s.radius; };
      // Beyond the sweep the nearer end point counts, which gives the arc round ends.
      return std::min((q - endPoint(s.from)).Length(), (q - endPoint(s.to)).Length()) - s.width * 0.5f;
    }
    case Kind::Text:
      break;
  }
  // Text has no distance field; this value yields zero coverage.
  return 1e9f;
}

// Premultiplied float canvas; pixel centres sit at half-integer offsets from the centre origin.
struct Canvas {
  int width, height;
  std::vector<std::array<float, 4>> px;
  Canvas(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * h, {0, 0, 0, 0}) {}

  // Flips y, as rows run down while shape y runs up. On a 4x4 canvas pixel (0, 0) is at (-1.5,
  // 1.5).
  Vec2 PixelCentre(int x, int y) const { return {x + 0.5f - width * 0.5f, height * 0.5f - (y + 0.5f)}; }

  // Source-over blending; the caller has already multiplied r, g and b by a. Half-transparent
  // white (0.5, 0.5, 0.5, 0.5) over opaque black gives grey 0.5 with alpha 1. There is no bounds
  // check, so callers must clip x and y first.
  void Blend(int x, int y, float r, float g, float b, float a) {
    auto& d = px[static_cast<size_t>(y) * width + x];
    const float keep = 1.0f - a;
    d = {r + d[0] * keep, g + d[1] * keep, b + d[2] * keep, a + d[3] * keep};
  }
};

struct Extent {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

Extent Grow(Extent e, float by) { return {e.xMin - by, e.yMin - by, e.xMax + by, e.yMax + by}; }

// A box that holds all a shape can paint. It may be larger than needed but must not be smaller,
// because DrawField visits only pixels inside it and the automatic canvas size is built from it.
Extent Reach(const Shape& s) {
  Extent e;
  auto around = [&](float r) { return Extent{s.center.x - r, s.center.y - r, s.center.x + r, s.center.y + r}; };
  auto ofPoints = [&](float pad) {
    // Starts inside out, so the first point sets all four sides.
    Extent x{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : s.points) {
      Vec2 q = s.center + p.Rotated(s.rotation);
      x = {std::min(x.xMin, q.x), std::min(x.yMin, q.y), std::max(x.xMax, q.x), std::max(x.yMax, q.y)};
    }
    return Grow(x, pad);
  };
  switch (s.kind) {
    case Kind::Circle: e = around(s.radius); break;
    case Kind::Ellipse: e = around(std::max(s.radii.x, s.radii.y)); break;
    // Half the diagonal reaches the corners at any rotation.
    case Kind::RoundedRect: e = around(s.size.Length() * 0.5f); break;
    case Kind::Polygon: e = ofPoints(0); break;
    case Kind::Line: e = ofPoints(s.width * 0.5f); break;
    case Kind::Arc: e = around(s.radius + s.width * 0.5f); break;
    case Kind::Text: {
      TextStyle style{s.bold ? FontWeight::Bold : FontWeight::Regular, s.textSize, 0, TextAlign::Center};
      Vec2 m = MeasureText(s.text, style);
      e = {s.center.x - m.x / 2, s.center.y - m.y / 2, s.center.x + m.x / 2, s.center.y + m.y / 2};
      break;
    }
  }
  // Half the outline lies outside the edge, then comes the soft ramp and one spare pixel for
  // rounding.
  return Grow(e, s.outlineWidth * 0.5f + s.softness + 1.0f);
}

// Exactly half at the edge. With softness 1, a distance of 0.5 gives 0 and -0.5 gives 1.
float Coverage(float distance, float softness) { return math::Clamp01(0.5f - distance / softness); }

// Paints fill and outline in one blend per pixel, so no seam shows between them. The pixel range
// is Reach clipped to the canvas, which also keeps Blend within bounds.
void DrawField(Canvas& canvas, const Shape& s) {
  const Extent e = Reach(s);
  // Canvas rows run top-down while shape y runs up.
  const int x0 = std::max(0, static_cast<int>(std::floor(e.xMin + canvas.width * 0.5f)));
  const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(e.xMax + canvas.width * 0.5f)));
  const int y0 = std::max(0, static_cast<int>(std::floor(canvas.height * 0.5f - e.yMax)));
  const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(canvas.height * 0.5f - e.yMin)));
  // A width without an outline colour must not widen the fill, so it counts as zero.
  const float halfOutline = s.outline ? s.outlineWidth * 0.5f : 0.0f;
  const Color fill = s.fill.value_or(Color::Clear()), line = s.outline.value_or(Color::Clear());
  auto shade = [&](int x, int y) {
    const float d = Distance(s, canvas.PixelCentre(x, y));
    // Shifting the distance moves the edge outwards by half the outline; the same shift the other
    // way below gives the inner edge.
    const float outer = Coverage(d - halfOutline, s.softness);
    if (outer <= 0) return;
    // The outline's inner edge bounds the ring whether or not there is a fill inside it.
    const float inner = Coverage(d + halfOutline, s.softness);
    // On the edge itself with an outline 4 wide and softness 1, outer is 1 and inner is 0: all
    // ring, no fill.
    const float ring = s.outline ? outer - inner : 0.0f;
    const float fa = fill.a * inner, la = line.a * ring;
    canvas.Blend(x, y, fill.r * fa + line.r * la, fill.g * fa + line.g * la, fill.b * fa + line.b * la, fa + la);
  };
  // Where the distance is a true distance (it changes no faster than the point moves), a block
  // whose centre is far enough from the edge is wholly outside (skipped) or wholly inside
  // (filled): the same pixels as shading each one, without measuring the distance for each.
  const bool trueDistance = s.kind == Kind::Circle || s.kind == Kind::RoundedRect || s.kind == Kind::Polygon ||
                            s.kind == Kind::Line;
  constexpr int kBlock = 8;
  for (int by = y0; by <= y1; by += kBlock) {
    for (int bx = x0; bx <= x1; bx += kBlock) {
      // Blocks at the right and bottom are cut to the range, so their size and centre differ from
      // a full one.
      const int ex = std::min(bx + kBlock - 1, x1), ey = std::min(by + kBlock - 1, y1);
      if (trueDistance) {
        const Vec2 centre{(bx + ex) * 0.5f + 0.5f - canvas.width * 0.5f, canvas.height * 0.5f - ((by + ey) * 0.5f + 0.5f)};
        // Half the diagonal between the outermost pixel centres, plus a little for float error. A
        // full block gives sqrt(98) / 2, about 4.95.
        const float reach = std::sqrt(float((ex - bx) * (ex - bx) + (ey - by) * (ey - by))) * 0.5f + 1e-3f;
        const float d = Distance(s, centre);
        // With no outline and softness 1, a full block whose centre is 6 pixels outside has at
        // least 1.04 left, above 0.5, so every pixel in it has zero coverage.
        if (d - reach - halfOutline >= s.softness * 0.5f) continue;
        // Here coverage is 1 throughout and the ring is 0, so the plain fill colour is what shade
        // would have blended.
        if (d + reach + halfOutline <= -s.softness * 0.5f) {
          const float fa = fill.a;
          if (fa <= 0) continue;
          for (int y = by; y <= ey; ++y)
            for (int x = bx; x <= ex; ++x) canvas.Blend(x, y, fill.r * fa, fill.g * fa, fill.b * fa, fa);
          continue;
        }
      }
      for (int y = by; y <= ey; ++y)
        for (int x = bx; x <= ex; ++x) shade(x, y);
    }
  }
}

// Only the mask's alpha is used; the colour comes from the argument. Parts that hang over the
// canvas are cut off pixel by pixel.
void BlendMask(Canvas& canvas, const Image& mask, Vec2 center, Color color) {
  // The mask's centre goes to `center`, rounded to whole pixels so glyphs stay crisp.
  const int left = static_cast<int>(std::lround(canvas.width * 0.5f + center.x - mask.width * 0.5f));
  const int top = static_cast<int>(std::lround(canvas.height * 0.5f - center.y - mask.height * 0.5f));
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      const float a = color.a * mask.At(x, y).a / 255.0f;
      if (a > 0) canvas.Blend(cx, cy, color.r * a, color.g * a, color.b * a, a);
    }
  }
}

// The thickened glyphs go down first and the fill on top, so only their rim stays visible. Without
// a font the outline is skipped and the fill is still tried.
void DrawText(Canvas& canvas, const Shape& s) {
  const TextStyle style{s.bold ? FontWeight::Bold : FontWeight::Regular, s.textSize, 0, TextAlign::Center};
  if (s.outline && s.outlineWidth > 0) {
    if (Font* font = Font::Get(style.weight, style.size)) {
      // SDL_ttf strokes glyphs itself; the face is shared, so put its outline back after.
      TTF_SetFontOutline(font->Native(), std::max(1, static_cast<int>(std::lround(s.outlineWidth))));
      Image ring = RenderTextImage(s.text, style);
      TTF_SetFontOutline(font->Native(), 0);
      BlendMask(canvas, ring, s.center, *s.outline);
    }
  }
  BlendMask(canvas, RenderTextImage(s.text, style), s.center, *s.fill);
}

// Divides out the alpha, since image pixels are straight rather than premultiplied. Canvas values
// may exceed 1 with bright input colours, so byte clamps; adding 0.5 rounds, turning 0.5 into 128.
Image Resolve(const Canvas& canvas) {
  Image image(canvas.width, canvas.height);
  auto byte = [](float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); };
  for (size_t i = 0; i < canvas.px.size(); ++i) {
    const auto& p = canvas.px[i];
    // Avoids dividing by zero alpha; such pixels keep the image's initial value.
    if (p[3] <= 0) continue;
    image.pixels[i] = {byte(p[0] / p[3]), byte(p[1] / p[3]), byte(p[2] / p[3]), byte(p[3])};
  }
  // Transparent pixels next to drawn ones take their colour, so filtering at the edges does
  // not pull in black.
  Image out = image;
  // Rows with nothing drawn on them or beside them have nothing to take.
  std::vector<char> drawnRow(static_cast<size_t>(image.height) + 2, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width && !drawnRow[y + 1]; ++x) drawnRow[y + 1] = image.At(x, y).a != 0;
  for (int y = 0; y < image.height; ++y) {
    // drawnRow is shifted by one so that the rows above the first and below the last exist and
    // read as empty. These three entries are rows y-1, y and y+1.
    if (!drawnRow[y] && !drawnRow[y + 1] && !drawnRow[y + 2]) continue;
    for (int x = 0; x < image.width; ++x) {
      // Neighbours are read from image and results go to out, so colour spreads by exactly one
      // pixel and not along the scan.
      if (image.At(x, y).a != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height || image.At(nx, ny).a == 0) continue;
          const Rgba8 q = image.At(nx, ny);
          r += q.r; g += q.g; b += q.b; ++n;
        }
      }
      // Alpha stays 0; only the hidden colour changes.
      if (n) out.At(x, y) = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 0};
    }
  }
  return out;
}

}  // namespace

// Problems with the document as a whole return nullopt, while a bad shape is logged and left out.
// An empty or wholly rejected list still yields a transparent image. source is used only in
// messages.
std::optional<ShapeSpriteImage> RasteriseShapes(const json& doc, std::string_view source) {
  if (!doc.is_object()) {
    LogError("{}: a shape sprite must be a JSON object", source);
    return std::nullopt;
  }
  auto shapesIt = doc.find("shapes");
  if (shapesIt == doc.end() || !shapesIt->is_array()) {
    LogError("{}: \"shapes\" must be a list", source);
    return std::nullopt;
  }
  std::vector<Shape> shapes;
  if (shapesIt->size() > limits::kMaxShapes)
    LogError("{}: {} shapes, more than {}; the ones after are left out", source, shapesIt->size(), limits::kMaxShapes);
  for (size_t i = 0; i < std::min(shapesIt->size(), limits::kMaxShapes); ++i) {
    const json& s = (*shapesIt)[i];
    try {
      shapes.push_back(ParseShape(s));
    } catch (const std::exception& e) {
      const std::string type = s.is_object() && s.contains("type") && s["type"].is_string() ? s["type"].get<std::string>() : "?";
      LogError("{}: shape {} ({}): {}; skipped", source, i, type, e.what());
    }
  }
  ShapeSpriteImage out;
  int width = 0, height = 0;
  try {
    // The pivot defaults to the middle of the image, which is the shapes' origin.
    out.pivot = PointOr(doc, "pivot", {0.5f, 0.5f});
    out.pixelsPerUnit = NumberOr(doc, "pixelsPerUnit", 100);
    if (out.pixelsPerUnit <= 0) throw BadField("\"pixelsPerUnit\" must be positive");
    if (auto it = doc.find("size"); it != doc.end()) {
      Vec2 size = Point(*it, "size");
      // A fractional size is rounded up: 63.2 becomes 64.
      width = static_cast<int>(std::ceil(size.x));
      height = static_cast<int>(std::ceil(size.y));
    } else {
      // Symmetric about the centre, so the pivot stays where the shapes' origin is.
      float hx = 1, hy = 1;
      for (const auto& s : shapes) {
        Extent e = Reach(s);
        hx = std::max({hx, std::fabs(e.xMin), std::fabs(e.xMax)});
        hy = std::max({hy, std::fabs(e.yMin), std::fabs(e.yMax)});
      }
      // A circle of radius 10 at x = 5 with default softness reaches 5 + 10 + 2 = 17, so the
      // canvas is 34 wide.
      width = static_cast<int>(std::ceil(hx)) * 2;
      height = static_cast<int>(std::ceil(hy)) * 2;
    }
  } catch (const std::exception& e) {
    LogError("{}: {}", source, e.what());
    return std::nullopt;
  }
  // Must come before the canvas is built, as it allocates four floats for each pixel.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    LogError("{}: size {}x{} must be 1..{} pixels a side", source, width, height, kMaxSide);
    return std::nullopt;
  }
  Canvas canvas(width, height);
  // What drawing costs: pixels a shape may touch, times the edges it measures each pixel against.
  // Past the budget the rest is left out, so no sprite can hold up a load for long.
  constexpr double kBudget = 400e6;
  double work = 0;
  for (const auto& s : shapes) {
    const Extent e = Reach(s);
    // Clamped to about the canvas, since pixels outside it are never visited; the lower bound
    // keeps each shape from counting as free.
    const double w = std::clamp(double(e.xMax) - e.xMin, 1.0, double(width) + 2);
    const double h = std::clamp(double(e.yMax) - e.yMin, 1.0, double(height) + 2);
    // On 100x100 pixels a circle adds 10,000 and a polygon of nine points 100,000. Skipped blocks
    // are not credited, so this is an estimate from above.
    work += w * h * double(1 + s.points.size());
    if (work > kBudget) {
      LogError("{}: its shapes take too long to draw; the ones after shape {} are left out", source,
               &s - shapes.data());
      break;
    }
    if (s.kind == Kind::Text) {
      DrawText(canvas, s);
    } else {
      DrawField(canvas, s);
    }
  }
  out.image = Resolve(canvas);
  return out;
}

namespace {

// Makes a new texture and sprite on each call, so loads that share a cached raster do not share a
// sprite.
std::shared_ptr<Sprite> SpriteFrom(const ShapeSpriteImage& raster, std::string_view source) {
  auto texture = Texture::FromImage(raster.image);
  if (!texture) return nullptr;
  texture->SetName(std::string(source));
  return Sprite::Create(std::move(texture), raster.pivot, raster.pixelsPerUnit);
}

// Rasterised files, kept across scene loads (which empty the resource cache): rasterising is
// most of what loading a scene of placeholder art costs. A file that changed is drawn again.
struct RasterKey {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
};
struct CachedRaster {
  RasterKey key;
  ShapeSpriteImage raster;
};
std::unordered_map<std::string, CachedRaster>& RasterCache() {
  static std::unordered_map<std::string, CachedRaster> cache;
  return cache;
}

}  // namespace

// After this the next load of each file reads and rasterises it again.
void ClearShapeRasterCache() { RasterCache().clear(); }

// For documents already in memory: there is no file stamp to compare, so the cache is not used.
std::shared_ptr<Sprite> BuildShapeSprite(const json& doc, std::string_view source) {
  auto raster = RasteriseShapes(doc, source);
  if (!raster) return nullptr;
  return SpriteFrom(*raster, source);
}

// A cache hit skips reading and parsing, so messages about bad shapes appear only when the file is
// really rasterised.
std::shared_ptr<Sprite> LoadShapeSprite(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  // Taken before the text is read. If the file changes in between, the stored key is the older
  // one, so the next load sees a difference and draws it again.
  const RasterKey key{std::filesystem::last_write_time(file, timeError), std::filesystem::file_size(file, sizeError)};
  const std::string name = file.string();
  // Without a trustworthy time and size the cache is neither read nor written; loading itself goes
  // on and reports its own error.
  if (!sizeError && !timeError) {
    auto it = RasterCache().find(name);
    if (it != RasterCache().end() && it->second.key.written == key.written && it->second.key.size == key.size)
      return SpriteFrom(it->second.raster, file.filename().string());
  }
  auto text = Resources::ReadText(file);
  if (!text) {
    LogError("{}: cannot open", file.string());
    return nullptr;
  }
  auto doc = ParseJson(*text, file.string(), /*comments=*/true);
  if (!doc) return nullptr;
  auto raster = RasteriseShapes(*doc, file.filename().string());
  if (!raster) return nullptr;
  auto sprite = SpriteFrom(*raster, file.filename().string());
  // Only successes are kept, so a broken file is tried again on each load. The raster is moved
  // away here, so the sprite has to be built first.
  if (sprite && !sizeError && !timeError) RasterCache()[name] = {key, std::move(*raster)};
  return sprite;
}

}  // namespace engine
