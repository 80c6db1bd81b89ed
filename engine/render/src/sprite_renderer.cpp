#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One axis of a wrapped texture window: up to two pieces, each a span of the quad (0..1) and
// the texture range it shows.
struct Piece {
  float from, to;      // along the quad
  float uvFrom, uvTo;  // in the texture
};

int WrapAxis(float lo, float hi, float offset, Piece out[2]) {
  float s = lo + offset;
  // Floor, not truncation, brings negative offsets into range too: -0.25 becomes 0.75.
  const float shift = std::floor(s);
  s -= shift;
  const float e = hi + offset - shift;
  // The second test keeps an empty window away from the division below.
  if (e <= 1.0f || hi <= lo) {
    out[0] = {0, 1, s, e};
    return 1;
  }
  const float split = (1.0f - s) / (e - s);
  out[0] = {0, split, s, 1};
  out[1] = {split, 1, 0, e - 1};
  return 2;
}

}  // namespace

Bounds SpriteRenderer::WorldBounds() const {
  const Vec3 position = transform()->Position();
  if (!sprite) return {position, {}};
  auto corners = sprite->LocalCorners();
  for (auto& c : corners) c = {flipX ? -c.x : c.x, flipY ? -c.y : c.y};
  Bounds b = MapBounds(corners, WorldAffine(*transform()));
  // The corners are 2D, so depth comes from the transform.
  b.center.z = position.z;
  return b;
}

void SpriteRenderer::Draw(const RenderContext& context) const {
  if (!sprite || !sprite->texture() || color.a <= 0) return;
  const Affine2 toPixels = context.worldToPainter * WorldAffine(*transform());
  if (textureOffset == Vec2{}) {
    context.painter.DrawSprite(*sprite, toPixels, color, flipX, flipY);
    return;
  }
  // Wrapping splits the quad where the window crosses the texture's edge.
  auto local = sprite->LocalCorners();
  // Flipping mirrors about the pivot. The texture ranges stay unflipped, because each piece
  // follows the mirrored edges.
  for (auto& c : local) c = {flipX ? -c.x : c.x, flipY ? -c.y : c.y};
  const Vec2 origin = toPixels.Apply(local[0]);
  const Vec2 along = toPixels.Apply(local[1]) - origin, up = toPixels.Apply(local[3]) - origin;
  const Rect uv = sprite->UvRect();
  Piece xs[2], ys[2];
  const int nx = WrapAxis(uv.xMin(), uv.xMax(), textureOffset.x, xs);
  const int ny = WrapAxis(uv.yMin(), uv.yMax(), textureOffset.y, ys);
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      const Piece& x = xs[i];
      const Piece& y = ys[j];
      // Maps quad fractions to painter space along the two edges, so rotation and skew carry over
      // to each piece.
      auto at = [&](float fx, float fy) { return origin + along * fx + up * fy; };
      const std::array<Vec2, 4> corners = {at(x.from, y.from), at(x.to, y.from), at(x.to, y.to), at(x.from, y.to)};
      context.painter.DrawQuad(*sprite->texture(), Rect(x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom),
                               corners, color);
    }
  }
}

bool SpriteRenderer::CoversOpaquely(const RenderContext& context, const PixelRect& area) const {
  if (!sprite || !sprite->texture() || color.a < 1 || textureOffset != Vec2{}) return false;
  const Affine2 toPixels = context.worldToPainter * WorldAffine(*transform());
  if (std::fabs(toPixels.b) > 1e-6f || std::fabs(toPixels.c) > 1e-6f) return false;  // turned
  auto corners = sprite->LocalCorners();
  for (auto& c : corners) c = toPixels.Apply({flipX ? -c.x : c.x, flipY ? -c.y : c.y});
  const float x0 = std::min(corners[0].x, corners[1].x), x1 = std::max(corners[0].x, corners[1].x);
  const float y0 = std::min(corners[0].y, corners[3].y), y1 = std::max(corners[0].y, corners[3].y);
  // Where a copy lands: SDL cuts the position to whole pixels, the painter the size.
  const float left = std::trunc(x0), top = std::trunc(y0);
  if (left > area.x || top > area.y || left + std::floor(x1 - x0) < area.x + area.width ||
      top + std::floor(y1 - y0) < area.y + area.height)
    return false;
  const Texture& texture = *sprite->texture();
  if (texture.IsOpaque()) return true;
  // Only the part of the texture the area shows has to be opaque (soft edges may lie outside).
  // Corner 0 shows the uv rectangle's lower-left, corner 1 its right, corner 3 its top.
  const Rect uv = sprite->UvRect();
  const float spanX = corners[1].x - corners[0].x, spanY = corners[3].y - corners[0].y;
  if (std::fabs(spanX) < 1e-6f || std::fabs(spanY) < 1e-6f) return false;
  auto texelX = [&](float px) { return (uv.xMin() + (px - corners[0].x) / spanX * uv.width) * texture.Width(); };
  auto texelY = [&](float py) { return (uv.yMin() + (py - corners[0].y) / spanY * uv.height) * texture.Height(); };
  const float ax = texelX(float(area.x)), bx = texelX(float(area.x + area.width));
  const float ay = texelY(float(area.y)), by = texelY(float(area.y + area.height));
  // A texel more on each side: filtering reads the neighbours of the edge texels.
  return texture.IsOpaqueIn(int(std::floor(std::min(ax, bx))) - 1, int(std::floor(std::min(ay, by))) - 1,
                            int(std::ceil(std::max(ax, bx))) + 1, int(std::ceil(std::max(ay, by))) + 1);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("textureOffset", &SpriteRenderer::textureOffset);
}

}  // namespace engine
