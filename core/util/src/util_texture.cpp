// Texture helpers: the box-filter resize, clones and sprites of run-time textures.
#include <algorithm>
#include <cmath>

#include "core/util/util.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

std::shared_ptr<engine::Texture> Util::ResizeTexture(const std::shared_ptr<engine::Texture>& source,
                                                     engine::Vec2 size) const {
  // Casting NaN or infinity to int is undefined, so such a size becomes 0 and is refused below.
  // Fractions are cut off: 64.9 gives 64, and 0.9 gives 0, which is refused too.
  const int W = std::isfinite(size.x) ? static_cast<int>(size.x) : 0;
  const int H = std::isfinite(size.y) ? static_cast<int>(size.y) : 0;
  if (!source || W < 1 || H < 1) {
    engine::LogError("Util.ResizeTexture: {} to {} x {} cannot be made", source ? "a texture" : "no texture", size.x,
                     size.y);
    return nullptr;
  }
  const int sw = source->Width();
  const int sh = source->Height();
  const std::vector<engine::Color> pixels = source->GetPixels();
  std::vector<engine::Color> result(static_cast<size_t>(W) * static_cast<size_t>(H));
  // Source pixels per destination pixel: going from 8 to 4 wide gives 2, going from 4 to 8 gives
  // 0.5.
  const float stepX = static_cast<float>(sw) / static_cast<float>(W);
  const float stepY = static_cast<float>(sh) / static_cast<float>(H);
  // Each destination pixel averages the source window around c / W * sw, step wide.
  for (size_t i = 0; i < result.size(); ++i) {
    // Pixels are stored row by row: with W = 4, index 5 is column 1 of row 1.
    const int c = static_cast<int>(i % static_cast<size_t>(W));
    const int r = static_cast<int>(i / static_cast<size_t>(W));
    const float cx = static_cast<float>(c) / static_cast<float>(W) * static_cast<float>(sw);
    const float cy = static_cast<float>(r) / static_cast<float>(H) * static_cast<float>(sh);
    // The window is clamped to the source so that the reads below stay inside the pixel array; x1
    // and y1 are exclusive. From 8 to 4 wide, column 1 has cx = 2 and reads x = 1 and 2, while
    // column 0 would start at -1 and reads only x = 0.
    const int x0 = std::max(static_cast<int>(std::floor(cx - stepX / 2)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(cx + stepX / 2)), sw);
    const int y0 = std::max(static_cast<int>(std::floor(cy - stepY / 2)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(cy + stepY / 2)), sh);
    engine::Color sum{0, 0, 0, 0};
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const engine::Color& p = pixels[static_cast<size_t>(x) + static_cast<size_t>(sw) * static_cast<size_t>(y)];
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        ++count;
      }
    }
    // Dividing by the pixels really read, not by the nominal window area, keeps the edges, where
    // the window is cut, from turning darker. An empty window is left out to avoid dividing by
    // zero.
    if (count > 0) {
      const float n = static_cast<float>(count);
      result[i] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
  }
  auto resized = engine::Texture::Create(W, H);
  resized->SetPixels(result);
  resized->Apply();
  return resized;
}

// The rectangle plays no part: the copy is requested for the whole source, whatever the caller
// passes.
void Util::CopyTexture(const engine::Texture& source, engine::Rect /*sourceRect*/, engine::Texture& destination) {
  destination.CopyPixelsFrom(source);  // a size mismatch is the texture's log line
}

std::shared_ptr<engine::Texture> Util::GetClone(const std::shared_ptr<engine::Texture>& t,
                                                bool /*applyImmediately*/) const {
  if (!t) {
    engine::LogError("Util.GetClone: no texture");
    return nullptr;
  }
  // Created at the source's own size, so the copy below has matching dimensions. Apply then runs
  // whatever the flag says.
  auto clone = engine::Texture::Create(t->Width(), t->Height());
  CopyTexture(*t, engine::Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())), *clone);
  clone->Apply();
  return clone;
}

std::shared_ptr<engine::Sprite> Util::ToSprite(const std::shared_ptr<engine::Texture>& t) const {
  if (!t) {
    engine::LogError("Util.ToSprite: no texture");
    return nullptr;
  }
  // The rectangle spans the full texture, and the sprite is made from t itself, not from a clone.
  return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())),
                                {0.5f, 0.5f}, 100);
}
