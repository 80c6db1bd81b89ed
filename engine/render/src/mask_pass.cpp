/*
 * Draws a run of sprites so that it shows only inside, or only outside, a set of masks. DrawRun
 * narrows the work to a pixel area, then takes the cheapest way that fits: a plain draw, a clip
 * rectangle for one upright rectangular mask, or a per-pixel pass. That pass saves the pixels
 * under the run, draws it, asks Coverage which pixels the masks hit and puts the saved ones back
 * elsewhere. The off-screen painter and pixel buffers are shared statics, so a draw callback must
 * not call DrawRun again.
 */
#include "mask_pass.h"

#include "engine/log.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::mask_pass {
namespace {

// The masks are drawn here, white on clear, to find the pixels they cover.
std::unique_ptr<Painter>& CoveragePainter() {
  static std::unique_ptr<Painter> painter;
  return painter;
}

// Pixel centres inside [lo, hi): the pixels a fill of that span lights.
int FirstPixel(float lo) { return int(std::ceil(lo - 0.5f)); }

std::optional<PixelRect> UprightRect(const SpriteMask& mask, const Affine2& worldToPainter) {
  const auto corners = mask.WorldCorners();
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = worldToPainter.Apply(corners[size_t(i)]);
  const float eps = 1e-3f;
  // The first case is an unturned rectangle, the second one turned by a quarter; the tolerance
  // absorbs rounding in the transform.
  const bool upright = (std::fabs(p[0].y - p[1].y) < eps && std::fabs(p[0].x - p[3].x) < eps) ||
                       (std::fabs(p[0].x - p[1].x) < eps && std::fabs(p[0].y - p[3].y) < eps);
  if (!upright) return std::nullopt;
  const float x0 = std::min({p[0].x, p[1].x, p[2].x}), x1 = std::max({p[0].x, p[1].x, p[2].x});
  const float y0 = std::min({p[0].y, p[1].y, p[2].y}), y1 = std::max({p[0].y, p[1].y, p[2].y});
  const int left = FirstPixel(x0), top = FirstPixel(y0);
  return PixelRect{left, top, std::max(0, FirstPixel(x1) - left), std::max(0, FirstPixel(y1) - top)};
}

// 1 where the masks cover a pixel of the region, row by row from its top.
std::vector<uint8_t> Coverage(std::span<const SpriteMask* const> masks, const Affine2& worldToPainter,
                              PixelRect region) {
  std::vector<uint8_t> covered(size_t(region.width) * size_t(region.height), 0);
  std::unique_ptr<Painter>& painter = CoveragePainter();
  if (!painter || painter->Width() < region.width || painter->Height() < region.height) {
    // Each side only grows, so masks of varying sizes do not recreate the painter back and forth.
    const int w = std::max(region.width, painter ? painter->Width() : 0);
    const int h = std::max(region.height, painter ? painter->Height() : 0);
    painter = Painter::CreateOffscreen(w, h);
    // All zeros means nothing is covered: an inside run then vanishes and an outside run shows
    // whole.
    if (!painter) return covered;
  }
  painter->SetClip(PixelRect{0, 0, region.width, region.height});
  painter->Clear(Color(0, 0, 0, 0));
  // Moves the region's top-left corner to pixel (0, 0), so the result lines up with the region's
  // rows.
  const Affine2 shift = Affine2::Translation({-float(region.x), -float(region.y)}) * worldToPainter;
  float cutoff = 1;
  for (const SpriteMask* mask : masks) {
    // The masks share one drawing, so the lowest cutoff among them decides for all: 0.5 and 0.2
    // give 0.2, a threshold of 51.
    cutoff = std::min(cutoff, std::clamp(mask->alphaCutoff, 0.0f, 1.0f));
    if (mask->sprite) {
      painter->DrawSprite(*mask->sprite, shift * WorldAffine(*mask->transform()), Color::White());
    } else {
      const auto corners = mask->WorldCorners();
      Vec2 p[4];
      for (int i = 0; i < 4; ++i) p[i] = shift.Apply(corners[size_t(i)]);
      painter->FillConvexPolygon(p, Color::White());
    }
  }
  static std::vector<uint32_t> pixels;
  if (!painter->ReadRaw({0, 0, region.width, region.height}, pixels)) return covered;
  // A cutoff of 0 still needs some alpha: nothing drawn is never inside.
  const int threshold = std::max(1, int(std::lround(cutoff * 255)));
  for (size_t i = 0; i < covered.size(); ++i) covered[i] = painter->RawAlpha(pixels[i]) >= threshold;
  return covered;
}

}  // namespace

PixelRect PixelBounds(const Bounds& world, const Affine2& worldToPainter) {
  const Vec2 lo = world.min().xy(), hi = world.max().xy();
  const Vec2 corners[4] = {worldToPainter.Apply(lo), worldToPainter.Apply({hi.x, lo.y}), worldToPainter.Apply(hi),
                           worldToPainter.Apply({lo.x, hi.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  // Rounds outward, unlike FirstPixel, so partly touched pixels count: 2.2 to 5.1 becomes left 2,
  // width 4.
  const int left = int(std::floor(x0)), top = int(std::floor(y0));
  return {left, top, int(std::ceil(x1)) - left, int(std::ceil(y1)) - top};
}

std::optional<PixelRect> Intersect(PixelRect a, PixelRect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch share no pixel and give nullopt, so a returned rectangle is never
  // empty.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect Union(PixelRect a, PixelRect b) {
  // An empty rectangle is ignored, otherwise its position would still stretch the result.
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawRun(Painter& painter, const Affine2& worldToPainter, std::span<const SpriteMask* const> masks,
             SpriteMaskInteraction interaction, PixelRect region, const std::function<void()>& draw) {
  const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
  if (masks.empty()) {
    if (!inside) draw();  // nothing to be outside of
    return;
  }
  const std::optional<PixelRect> before = painter.Clip();
  std::optional<PixelRect> area = before ? Intersect(region, *before) : region;
  // An outside run keeps the full area, since it must also show far from the masks.
  if (inside && area) {
    // Nothing shows outside the masks' box: the work stays inside it.
    PixelRect box = PixelBounds(masks[0]->WorldBounds(), worldToPainter);
    for (const SpriteMask* m : masks.subspan(1)) box = Union(box, PixelBounds(m->WorldBounds(), worldToPainter));
    area = Intersect(*area, box);
  }
  if (!area) {
    if (!inside) draw();  // outside the region nothing would be kept anyway
    return;
  }
  if (inside && masks.size() == 1 && masks[0]->IsRectangular()) {
    if (auto rect = UprightRect(*masks[0], worldToPainter)) {
      // With no overlap the run is not drawn at all.
      if (auto clip = Intersect(*area, *rect)) {
        painter.SetClip(*clip);
        draw();
      }
      painter.SetClip(before);
      return;
    }
  }
  // Per pixel: what lay under the run is put back wherever the run must not show.
  // Kept between frames: a steady frame allocates nothing here.
  static std::vector<uint32_t> under, drawn;
  // Must come before draw(), which overwrites these pixels. If it fails, the run is still drawn,
  // but unmasked.
  const bool read = painter.ReadRaw(*area, under);
  painter.SetClip(*area);
  draw();
  painter.SetClip(before);
  if (!read || !painter.ReadRaw(*area, drawn)) return;
  const std::vector<uint8_t> covered = Coverage(masks, worldToPainter, *area);
  for (size_t i = 0; i < drawn.size(); ++i) {
    // For an inside run an uncovered pixel (0) differs from true and is restored; for an outside
    // run a covered one is.
    if (bool(covered[i]) != inside) drawn[i] = under[i];
  }
  // WriteRaw replaces pixels without blending, so translucent parts of the run are not blended
  // twice.
  painter.WriteRaw(*area, drawn);
}

}  // namespace engine::mask_pass
