/*
 * Turns a list of points into a gradient polyline and reports the box around it. Bounds and
 * drawing both choose one transform, identity for world-space points or the object's own, and run
 * the x and y of the points through a shared scratch buffer before handing them on.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

#include <algorithm>

namespace engine {
namespace {
struct LineScratch {
  std::vector<Vec2> points;
  std::vector<Color> colors;
};
// The contents last only until another line uses the buffer, so each user clears it first.
LineScratch& Scratch() {
  static LineScratch s;
  return s;
}
}  // namespace

Bounds LineRenderer::WorldBounds() const {
  const Vec3 position = transform()->Position();
  if (points.empty()) return {position, {}};
  const Affine2 toWorld = useWorldSpace ? Affine2::Identity() : WorldAffine(*transform());
  auto& scratch = Scratch();
  scratch.points.clear();
  for (const Vec3& p : points) scratch.points.push_back(p.xy());
  Bounds b = MapBounds(scratch.points, toWorld);
  const float half = std::max(width, 0.0f) * 0.5f;
  // Width is added after mapping, so it stays in world units whatever the object's scale.
  b.extents += Vec3(half, half, 0);
  b.center.z = position.z;
  return b;
}

void LineRenderer::Draw(const RenderContext& context) const {
  if (points.size() < 2 || width <= 0) return;
  const Affine2 toPixels = useWorldSpace ? context.worldToPainter : context.worldToPainter * WorldAffine(*transform());
  auto& scratch = Scratch();
  scratch.points.clear();
  scratch.colors.clear();
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += (points[i].xy() - points[i - 1].xy()).Length();
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += (points[i].xy() - points[i - 1].xy()).Length();
    // Colour follows distance, not index: points at x 0, 1 and 4 get t 0, 0.25 and 1. If all
    // points coincide, total is 0 and the index fraction avoids a division by zero.
    const float t = total > 0 ? along / total : float(i) / float(points.size() - 1);
    scratch.points.push_back(toPixels.Apply(points[i].xy()));
    scratch.colors.push_back(Color::Lerp(startColor, endColor, t));
  }
  context.painter.DrawPolyline(scratch.points, width * context.pixelsPerUnit, scratch.colors);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Base<Renderer>()
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace engine
