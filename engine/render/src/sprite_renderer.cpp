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
  const float shift = std::floor(s);
  s -= shift;
  const float e = hi + offset - shift;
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
      auto at = [&](float fx, float fy) { return origin + along * fx + up * fy; };
      const std::array<Vec2, 4> corners = {at(x.from, y.from), at(x.to, y.from), at(x.to, y.to), at(x.from, y.to)};
      context.painter.DrawQuad(*sprite->texture(), Rect(x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom),
                               corners, color);
    }
  }
}

bool SpriteRenderer::CoversOpaquely(const RenderContext& context, const PixelRect& area) const {
  if (!sprite || !sprite->texture() || color.a < 1 || textureOffset != Vec2{} || !sprite->texture()->IsOpaque())
    return false;
  const Affine2 toPixels = context.worldToPainter * WorldAffine(*transform());
  if (std::fabs(toPixels.b) > 1e-6f || std::fabs(toPixels.c) > 1e-6f) return false;  // turned
  auto corners = sprite->LocalCorners();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 c : corners) {
    const Vec2 p = toPixels.Apply(c);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // A pixel of margin: copies land on whole pixels.
  return x0 <= area.x - 1 && y0 <= area.y - 1 && x1 >= area.x + area.width + 1 && y1 >= area.y + area.height + 1;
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
