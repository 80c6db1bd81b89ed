// Pictures from outside: the size and format read from the header, and the limits that refuse a
// picture before its pixels are decoded.
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "harness/log_recorder.h"
#include "harness/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using engine::DecodeLimits;
using engine::Image;
using engine::ImageFormat;
using Bytes = std::vector<uint8_t>;

// Encodes with the engine's own writer and hands back the file's bytes. PNG is lossless, so the
// flat colour comes back exactly and can be compared after decoding.
Bytes PngBytes(int width, int height) {
  harness::ScratchDir dir("hp-image-decode");
  Image image(width, height, {200, 40, 40, 255});
  EXPECT_TRUE(image.SavePng(dir / "p.png"));
  std::ifstream in(dir / "p.png", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A JPEG start: SOI, an APP0 segment, then a progressive frame header of that size. No pixels.
Bytes JpegStart(int width, int height) {
  // The APP0 length 0x0010 counts its own two bytes and the 14 after them, so a reader that skips
  // by it lands on the frame header's 0xFF.
  Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  // Height comes before width, high byte first: 4000 is 0x0F 0xA0. Two bytes each, so sizes must
  // stay below 65536.
  const Bytes frame = {0xFF, 0xC2, 0x00, 0x11, 8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8),
                       uint8_t(width), 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
  b.insert(b.end(), frame.begin(), frame.end());
  return b;
}

// An extended WebP header (VP8X): sizes stored less one, 24 bits each.
Bytes WebPStart(int width, int height) {
  Bytes b = {'R', 'I', 'F', 'F', 30, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X', 10, 0, 0, 0, 0, 0, 0, 0};
  // Width first, low byte first: 1024 is stored as 1023, FF 03 00. Sizes must be at least 1.
  for (int v : {width - 1, height - 1})
    for (int i = 0; i < 3; ++i) b.push_back(uint8_t(v >> (8 * i)));
  return b;
}

TEST(ImageHeader, SizeAndFormatComeFromTheFirstBytes) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool readable;
    ImageFormat format;
    int width, height;
  };
  const Bytes png = PngBytes(40, 30);
  // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, so a cut after 20 bytes
  // leaves a width without a height. The second JPEG goes straight to its scan marker with no size
  // before it.
  const std::vector<Case> cases = {
      {"png", png, true, ImageFormat::Png, 40, 30},
      {"png cut inside its header", Bytes(png.begin(), png.begin() + 20), false, {}, 0, 0},
      {"jpeg", JpegStart(5000, 4000), true, ImageFormat::Jpeg, 5000, 4000},
      {"jpeg without a frame header", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, false, {}, 0, 0},
      {"webp", WebPStart(1024, 700), true, ImageFormat::WebP, 1024, 700},
      {"html error page", Bytes{'<', 'h', 't', 'm', 'l', '>', '5', '0', '0'}, false, {}, 0, 0},
      {"nothing", Bytes{}, false, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto header = engine::ReadImageHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.readable);
    if (!header) continue;
    EXPECT_EQ(header->format, c.format);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
}

TEST(ImageDecode, LimitsRefuseOtherFormatsAndLargerPicturesBeforeDecoding) {
  const Bytes png = PngBytes(40, 30);
  struct Case {
    const char* name;
    Bytes bytes;
    DecodeLimits limits;
    bool decodes;
    const char* logged;
  };
  // An empty format list refuses no format, and a 0 leaves that side unlimited. The limits are
  // inclusive: 40x30 passes at 40 by 30 and fails at 39 wide or 29 tall.
  const std::vector<Case> cases = {
      {"no limits", png, {}, true, nullptr},
      {"png allowed, inside the size", png, {{ImageFormat::Png, ImageFormat::Jpeg}, 40, 30}, true, nullptr},
      {"only jpeg allowed", png, {{ImageFormat::Jpeg}, 0, 0}, false, "PNG is not a format allowed"},
      {"one column too wide", png, {{}, 39, 0}, false, "40x30 PNG is outside"},
      {"one row too tall", png, {{}, 0, 29}, false, "40x30 PNG is outside"},
      // Only a header: a decode would fail too, but the size refuses it first.
      {"a huge jpeg", JpegStart(20000, 20000), {{}, 2048, 2048}, false, "20000x20000 JPEG is outside"},
      {"not a picture", Bytes{'{', '}'}, {}, false, "no PNG, JPEG or WebP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each row, so one row's errors don't count in the next.
    harness::LogRecorder log;
    const auto image = Image::Decode(c.bytes, c.limits);
    // Has to stop the test on a mismatch: a row meant to decode has no text in logged, and the
    // else branch would pass on a null pointer.
    ASSERT_EQ(image.has_value(), c.decodes) << log.Dump();
    if (image) {
      EXPECT_EQ(image->width, 40);
      EXPECT_EQ(image->At(3, 3), (engine::Rgba8{200, 40, 40, 255}));
      EXPECT_FALSE(log.HasErrors());
    } else {
      EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << log.Dump();
    }
  }
  auto texture = engine::Texture::Decode(png, {{ImageFormat::Png}, 64, 64});
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 40);
  harness::LogRecorder log;
  EXPECT_FALSE(engine::Texture::Decode(png, {{}, 16, 16}));
}

}  // namespace
