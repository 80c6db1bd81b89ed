#pragma once
// CPU images in 8-bit straight-alpha RGBA with rows top-down, as PNG files and screens store them.
// (Textures keep the game's bottom-up rows; see texture.h.)
#include "engine/math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static Rgba8 FromColor(Color c);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

enum class ImageFormat { Png, Jpeg, WebP };

// What a file's first bytes say, read without decoding any pixels.
struct ImageHeader {
  ImageFormat format = ImageFormat::Png;
  int width = 0, height = 0;
};
// None when the bytes are no PNG, JPEG or WebP, or their size cannot be read from the header.
std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes);

// Limits for pictures from outside (downloads): formats allowed (empty: any of the above) and the
// largest width and height (0: no limit). They are checked from the header, before decoding.
struct DecodeLimits {
  std::vector<ImageFormat> formats;
  int maxWidth = 0, maxHeight = 0;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // width * height, row 0 at the top

  Image() = default;
  Image(int w, int h, Rgba8 fill = {});
  bool Empty() const { return width <= 0 || height <= 0; }
  Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba8& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // PNG, JPEG or WebP through SDL_image; none (and a log line) when the file is missing or bad.
  static std::optional<Image> Load(const std::filesystem::path& file);
  static std::optional<Image> Decode(std::span<const uint8_t> bytes);
  // Refuses (with a log line) bytes of another format or a larger size than the limits allow,
  // without decoding their pixels.
  static std::optional<Image> Decode(std::span<const uint8_t> bytes, const DecodeLimits& limits);
  bool SavePng(const std::filesystem::path& file) const;
};

// How far two images are apart: pixels whose largest channel difference exceeds the tolerance.
struct ImageDiff {
  bool sameSize = false;
  int differingPixels = 0;
  int maxChannelDelta = 0;
  int totalPixels = 0;
  double DifferingFraction() const { return totalPixels ? double(differingPixels) / totalPixels : 1.0; }
};
ImageDiff CompareImages(const Image& actual, const Image& expected, int channelTolerance);

}  // namespace engine
