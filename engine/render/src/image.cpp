/*
 * Reads, checks, saves and compares pictures, with SDL_image doing the actual decoding and
 * encoding. Decoding under limits first parses a few header bytes by hand, so a forbidden format
 * or size is turned away before pixel memory is spent on it; only then does it hand over to the
 * unlimited decode and measure the result. Load, decode and save failures are logged and come back
 * as nullopt or false, while the header parsers stay silent and leave the logging to their caller.
 */
#include "engine/render/image.h"

#include "engine/log.h"
#include "sdl_surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace engine {

Rgba8 Rgba8::FromColor(Color c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The pixel count uses the clamped members, not the parameters, so width and height must stay
// declared before pixels. A negative side counts as 0 and gives no pixels.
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
  // The stream reads the caller's bytes in place, without a copy. The 1 passed below makes
  // IMG_Load_RW close it, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    LogError("image decode: {}", IMG_GetError());
    return std::nullopt;
  }
  return ImageFromSurface(surface.get());
}

namespace {

// These assemble values byte by byte, so neither alignment nor the host's byte order matters. They
// check no length; callers do that first.
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t Le24(const uint8_t* p) { return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }

const char* FormatName(ImageFormat f) {
  switch (f) {
    case ImageFormat::Png: return "PNG";
    case ImageFormat::Jpeg: return "JPEG";
    case ImageFormat::WebP: return "WebP";
  }
  return "?";
}

std::optional<ImageHeader> PngHeader(std::span<const uint8_t> b) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(b.data() + 12), 4) != "IHDR") return std::nullopt;
  // Capping keeps the cast from going negative: a width of 0xFFFFFFFF becomes 2147483647, which a
  // size limit then rejects.
  return ImageHeader{ImageFormat::Png, int(std::min<uint32_t>(Be32(&b[16]), INT32_MAX)),
                     int(std::min<uint32_t>(Be32(&b[20]), INT32_MAX))};
}

// Walks the segments from just after the two-byte start marker until a frame header gives the
// size.
std::optional<ImageHeader> JpegHeader(std::span<const uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    const uint32_t length = Be16(&b[i + 2]);
    // The length counts its own two bytes, so anything smaller is malformed.
    if (length < 2) return std::nullopt;
    // Start of frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (i + 9 > b.size()) return std::nullopt;
      // After the length comes one precision byte, then height before width.
      return ImageHeader{ImageFormat::Jpeg, int(Be16(&b[i + 7])), int(Be16(&b[i + 5]))};
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // pixels before any frame header
    // Skips the marker plus the segment: one at 2 with length 16 leads to the next at 20.
    i += 2 + length;
  }
  return std::nullopt;
}

std::optional<ImageHeader> WebPHeader(std::span<const uint8_t> b) {
  auto tag = [&](size_t at, std::string_view want) {
    return b.size() >= at + 4 && std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == want;
  };
  // Thirty bytes cover the furthest read in each branch below (bytes 27 to 29), so none of them
  // checks again.
  if (!tag(0, "RIFF") || !tag(8, "WEBP") || b.size() < 30) return std::nullopt;
  if (tag(12, "VP8X")) return ImageHeader{ImageFormat::WebP, int(Le24(&b[24]) + 1), int(Le24(&b[27]) + 1)};
  if (tag(12, "VP8L")) {
    if (b[20] != 0x2f) return std::nullopt;
    // Two 14-bit fields, each holding the size minus one: 639 in the low bits and 479 above them
    // mean 640x480.
    const uint32_t bits = uint32_t(b[21]) | uint32_t(b[22]) << 8 | uint32_t(b[23]) << 16 | uint32_t(b[24]) << 24;
    return ImageHeader{ImageFormat::WebP, int((bits & 0x3FFF) + 1), int(((bits >> 14) & 0x3FFF) + 1)};
  }
  if (tag(12, "VP8 ")) {
    if (b[23] != 0x9d || b[24] != 0x01 || b[25] != 0x2a) return std::nullopt;
    // Here the size is stored as it is, without the minus one; the top two bits of each field are
    // a scaling hint and are masked off.
    return ImageHeader{ImageFormat::WebP, int(Le16(&b[26]) & 0x3FFF), int(Le16(&b[28]) & 0x3FFF)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const uint8_t> bytes) {
  if (auto h = PngHeader(bytes)) return h;
  if (auto h = JpegHeader(bytes)) return h;
  return WebPHeader(bytes);
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
  const std::optional<ImageHeader> header = ReadImageHeader(bytes);
  if (!header) {
    LogError("image decode: the bytes are no PNG, JPEG or WebP with a readable size");
    return std::nullopt;
  }
  // An empty format list allows every format the header parser knows.
  if (!limits.formats.empty() &&
      std::find(limits.formats.begin(), limits.formats.end(), header->format) == limits.formats.end()) {
    LogError("image decode: {} is not a format allowed here", FormatName(header->format));
    return std::nullopt;
  }
  // A limit of zero or less means no limit.
  auto tooLarge = [](int size, int limit) { return limit > 0 && size > limit; };
  if (header->width <= 0 || header->height <= 0 || tooLarge(header->width, limits.maxWidth) ||
      tooLarge(header->height, limits.maxHeight)) {
    LogError("image decode: a {}x{} {} is outside the {}x{} allowed", header->width, header->height,
             FormatName(header->format), limits.maxWidth, limits.maxHeight);
    return std::nullopt;
  }
  std::optional<Image> image = Decode(bytes);
  // A header that lied about the size is caught after all.
  if (image && (tooLarge(image->width, limits.maxWidth) || tooLarge(image->height, limits.maxHeight))) {
    LogError("image decode: the picture is {}x{}, not the {}x{} its header says", image->width, image->height,
             header->width, header->height);
    return std::nullopt;
  }
  return image;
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
    diff.differingPixels = diff.totalPixels;
    diff.maxChannelDelta = 255;
    return diff;
  }
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    const Rgba8 p = actual.pixels[i], q = expected.pixels[i];
    // A pixel's difference is that of its worst channel. With a tolerance of 2, a delta of 2
    // passes and 3 counts, though both can raise maxChannelDelta.
    int delta = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, delta);
    if (delta > channelTolerance) ++diff.differingPixels;
  }
  return diff;
}

}  // namespace engine
