/*
 * Holds an image as an array of pixels in memory and counts versions, so that copies made from it
 * can be refreshed in part. Writing pixels does not change the version: Apply or ApplyBlock has to
 * follow, or ChangedSince reports nothing new and the cached opacity answers stay stale. Rows are
 * stored in the reverse order of Image's, so FromImage and ToImage both flip them.
 */
#include "engine/render/texture.h"

#include "engine/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Negative sizes become 0 and give an empty pixel array. The pixel count reads width_ and height_,
// so both must be initialized before pixels_.
Texture::Texture(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill), name_("(made in code)") {}

// Handles are destroyed only while their owner is alive. SDL frees a renderer's textures together
// with the renderer, and destroying one a second time would touch freed memory.
Texture::~Texture() {
  for (auto& copy : gpu_) {
    if (copy.owner.expired()) continue;
    if (copy.handle) SDL_DestroyTexture(copy.handle);
    for (auto& scaled : copy.scaled) SDL_DestroyTexture(scaled.handle);
  }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Rgba8 fill) {
  if (width <= 0 || height <= 0) {
    LogError("texture: size {}x{} is empty", width, height);
    return nullptr;
  }
  return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
  if (image.Empty()) return nullptr;
  auto texture = std::make_shared<Texture>(image.width, image.height);
  // For a height of 3, row 0 here takes image row 2.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.At(0, image.height - 1 - y), image.width,
                texture->pixels_.begin() + static_cast<ptrdiff_t>(y) * image.width);
  }
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  auto image = Image::Load(file);
  if (!image) return nullptr;
  auto texture = FromImage(*image);
  // The stem drops folder and extension: "art/hero.png" is named "hero".
  if (texture) texture->SetName(file.stem().string());
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
  auto image = Image::Decode(bytes);
  return image ? FromImage(*image) : nullptr;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
  auto image = Image::Decode(bytes, limits);
  return image ? FromImage(*image) : nullptr;
}

Rgba8 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Rgba8 value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = value;
}

// A block of zero width or height passes, even right at the far edge.
bool Texture::BlockInside(int x, int y, int w, int h) const {
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= width_ && y + h <= height_;
}

std::vector<Color> Texture::GetPixels() const { return GetPixels(0, 0, width_, height_); }

// Returns colours row by row from the lowest y, the order SetPixels expects. An empty result can
// mean a refused block or one of zero size.
std::vector<Color> Texture::GetPixels(int x, int y, int w, int h) const {
  if (!BlockInside(x, y, w, h)) {
    LogError("texture {}: block ({}, {}) {}x{} is outside {}x{}", name_, x, y, w, h, width_, height_);
    return {};
  }
  std::vector<Color> out;
  out.reserve(static_cast<size_t>(w) * h);
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) out.push_back(pixels_[static_cast<size_t>(row) * width_ + col].ToColor());
  return out;
}

bool Texture::SetPixels(std::span<const Color> colors) { return SetPixels(0, 0, width_, height_, colors); }

bool Texture::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
  if (!BlockInside(x, y, w, h)) {
    LogError("texture {}: block ({}, {}) {}x{} is outside {}x{}", name_, x, y, w, h, width_, height_);
    return false;
  }
  // The loop below takes one colour per pixel without checking, so the count must match exactly.
  if (colors.size() != static_cast<size_t>(w) * h) {
    LogError("texture {}: {} colours given for a {}x{} block", name_, colors.size(), w, h);
    return false;
  }
  size_t i = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) pixels_[static_cast<size_t>(row) * width_ + col] = Rgba8::FromColor(colors[i++]);
  return true;
}

bool Texture::SetPixels32(int x, int y, int w, int h, std::span<const Rgba8> colors) {
  if (!BlockInside(x, y, w, h)) {
    LogError("texture {}: block ({}, {}) {}x{} is outside {}x{}", name_, x, y, w, h, width_, height_);
    return false;
  }
  if (colors.size() != static_cast<size_t>(w) * h) {
    LogError("texture {}: {} colours given for a {}x{} block", name_, colors.size(), w, h);
    return false;
  }
  // The input is already in the stored format, so whole rows are copied without conversion.
  for (int row = 0; row < h; ++row)
    std::copy_n(colors.begin() + static_cast<ptrdiff_t>(row) * w, w,
                pixels_.begin() + static_cast<ptrdiff_t>(y + row) * width_ + x);
  return true;
}

// Marks the whole texture as changed. Earlier block records can go, because a reader older than
// wholeVersion_ no longer looks at them.
void Texture::Apply() {
  ++version_;
  wholeVersion_ = version_;
  blocks_.clear();
}

void Texture::ApplyBlock(int x, int y, int w, int h) {
  // Clips to the texture: x = -2 with w = 5 leaves columns 0 to 2. A block entirely outside
  // changes no version.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x1 <= x0 || y1 <= y0) return;
  // Folding a full list into one whole change bounds both the list and the scan in ChangedSince.
  if (blocks_.size() >= kMaxBlocks) {
    Apply();
    return;
  }
  ++version_;
  blocks_.push_back({version_, x0, y0, x1 - x0, y1 - y0});
}

// Returns false and leaves the output alone when the caller's version is current. The caller
// passes the version it last copied and gets one rectangle covering the later blocks.
bool Texture::ChangedSince(uint64_t version, Change& change) const {
  if (version >= version_) return false;
  change = {};
  // Blocks from before the last Apply are gone, so no rectangle can be given here.
  if (version < wholeVersion_) return true;
  // Starts inside out so that the first block sets all four edges. Blocks of 2x2 at (0, 0) and (6,
  // 4) merge into 8x6, which takes in unchanged pixels too.
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  for (const BlockChange& b : blocks_) {
    if (b.version <= version) continue;
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.width);
    y1 = std::max(y1, b.y + b.height);
  }
  change = {false, x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool Texture::CopyPixelsFrom(const Texture& source) {
  if (source.width_ != width_ || source.height_ != height_) {
    LogError("texture {}: cannot copy {}x{} {} into {}x{}", name_, source.width_, source.height_, source.name_,
             width_, height_);
    return false;
  }
  pixels_ = source.pixels_;
  // The copy counts as a whole change, so callers need no Apply of their own.
  Apply();
  return true;
}

bool Texture::IsOpaque() const {
  if (opaqueVersion_ != version_) {
    // all_of is true for an empty range, so an empty texture is ruled out first.
    opaque_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(), [](Rgba8 p) { return p.a == 255; });
    opaqueVersion_ = version_;
  }
  return opaque_;
}

// Tests columns x0 up to but not including x1, and rows likewise, after clipping to the texture;
// nothing left gives false. Each row caches just its longest opaque run, so a query costs one
// comparison per row. The answer can be false for opaque pixels: with runs 0 to 3 and 5 to 10 in a
// row, the second is kept and a query for 0 to 2 fails. True is exact as of the cached version.
bool Texture::IsOpaqueIn(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  if (x0 >= x1 || y0 >= y1) return false;
  if (opaqueRunsVersion_ != version_) {
    opaqueRuns_.assign(static_cast<size_t>(height_), Run{});
    for (int y = 0; y < height_; ++y) {
      const Rgba8* row = pixels_.data() + static_cast<ptrdiff_t>(y) * width_;
      Run best;
      for (int x = 0; x < width_;) {
        if (row[x].a != 255) {
          ++x;
          continue;
        }
        const int from = x;
        while (x < width_ && row[x].a == 255) ++x;
        // On a tie the leftmost run stays.
        if (x - from > best.to - best.from) best = {from, x};
      }
      opaqueRuns_[static_cast<size_t>(y)] = best;
    }
    opaqueRunsVersion_ = version_;
  }
  for (int y = y0; y < y1; ++y) {
    const Run run = opaqueRuns_[static_cast<size_t>(y)];
    if (run.from > x0 || run.to < x1) return false;
  }
  return true;
}

Image Texture::ToImage() const {
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, width_, &image.At(0, height_ - 1 - y));
  }
  return image;
}

}  // namespace engine
