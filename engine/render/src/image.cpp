/*
 * Loads, decodes, saves and compares RGBA images, with SDL surfaces as the step between files and
 * pixels. Loading and saving report failure by an empty result or false plus a log line, and do
 * not throw for a bad file. SurfacePtr owns each surface, so early returns free it.
 */
#include "engine/render/image.h"

#include "engine/log.h"
#include "sdl_surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

Rgba8 Rgba8::FromColor(Color c) {
  // Clamps before scaling, then rounds to nearest: 0.5 becomes 127.5 and so 128, and 1.7 becomes
  // 255.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Image::Image(int w, int h, Rgba8 fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
  SurfacePtr surface(IMG_Load(file.string().c_str()));
  if (!surface) {
    LogError("image {}: cannot load: {}", file.string(), IMG_GetError());
    return std::nullopt;
  }
  return ImageFromSurface(surface.get());
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) {
    LogError("image decode: no bytes");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to IMG_Load_RW, which closes it even when decoding fails. The stream
  // reads the caller's bytes in place.
  SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    LogError("image decode: {}", IMG_GetError());
    return std::nullopt;
  }
  return ImageFromSurface(surface.get());
}

bool Image::SavePng(const std::filesystem::path& file) const {
  if (Empty()) {
    LogError("image {}: nothing to save", file.string());
    return false;
  }
  SurfacePtr surface = SurfaceFromImage(*this);
  if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    LogError("image {}: cannot save: {}", file.string(), IMG_GetError());
    return false;
  }
  return true;
}

ImageDiff CompareImages(const Image& actual, const Image& expected, int channelTolerance) {
  ImageDiff diff;
  diff.totalPixels = expected.width * expected.height;
  diff.sameSize = actual.width == expected.width && actual.height == expected.height;
  if (!diff.sameSize) {
    // Different sizes count as wholly different, since pixels cannot be paired by index.
    diff.differingPixels = diff.totalPixels;
    diff.maxChannelDelta = 255;
    return diff;
  }
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    const Rgba8 p = actual.pixels[i], q = expected.pixels[i];
    // A pixel is judged by its worst channel, alpha included: differences of 3, 0, 7 and 1 give 7,
    // which passes a tolerance of 7 but not 6.
    int delta = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, delta);
    if (delta > channelTolerance) ++diff.differingPixels;
  }
  return diff;
}

}  // namespace engine
