#include "engine/render/texture.h"

#include "engine/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill), name_("(made in code)") {}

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

bool Texture::BlockInside(int x, int y, int w, int h) const {
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= width_ && y + h <= height_;
}

std::vector<Color> Texture::GetPixels() const { return GetPixels(0, 0, width_, height_); }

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
  if (colors.size() != static_cast<size_t>(w) * h) {
    LogError("texture {}: {} colours given for a {}x{} block", name_, colors.size(), w, h);
    return false;
  }
  size_t i = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) pixels_[static_cast<size_t>(row) * width_ + col] = Rgba8::FromColor(colors[i++]);
  return true;
}

bool Texture::CopyPixelsFrom(const Texture& source) {
  if (source.width_ != width_ || source.height_ != height_) {
    LogError("texture {}: cannot copy {}x{} {} into {}x{}", name_, source.width_, source.height_, source.name_,
             width_, height_);
    return false;
  }
  pixels_ = source.pixels_;
  Apply();
  return true;
}

bool Texture::IsOpaque() const {
  if (opaqueVersion_ != version_) {
    opaque_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(), [](Rgba8 p) { return p.a == 255; });
    opaqueVersion_ = version_;
  }
  return opaque_;
}

Image Texture::ToImage() const {
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, width_, &image.At(0, height_ - 1 - y));
  }
  return image;
}

}  // namespace engine
