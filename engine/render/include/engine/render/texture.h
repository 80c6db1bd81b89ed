#pragma once
// A texture: RGBA pixels kept on the CPU, uploaded lazily to whichever painter draws it.
// Pixel rows run bottom-up (row 0 is the bottom), as the game's pixel code expects; the
// upload flips them for SDL. Edits become visible at the next Apply().
#include "engine/math.h"
#include "engine/render/image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Texture;

namespace engine {

class Texture {
 public:
  Texture(int width, int height, Rgba8 fill = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(int width, int height, Rgba8 fill = {});
  // Takes a top-down image (a file, a screenshot) and stores it bottom-up.
  static std::shared_ptr<Texture> FromImage(const Image& image);
  // None and a log line when the file is missing or not an image.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // Downloaded bytes (PNG, JPEG); none and a log line when they do not decode.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
  // Only formats and sizes the limits allow, checked before the pixels are decoded.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const DecodeLimits& limits);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  std::span<const Rgba8> Pixels() const { return pixels_; }
  std::span<Rgba8> MutablePixels() { return pixels_; }
  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 value);

  // Whole texture, or a block whose lower-left corner is (x, y); row-major, bottom-up.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // False (and a log line) when the count does not match or the block leaves the texture.
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);

  // 8-bit colours, without the float round trip: what per-frame pixel code (a scratch-off layer)
  // writes. Same rules as SetPixels.
  bool SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Rgba8> colors);

  // The whole of a texture of the same size, visible at once (no Apply needed); false and a log
  // line when the sizes differ.
  bool CopyPixelsFrom(const Texture& source);

  // Marks the CPU pixels as the ones to draw; painters re-upload on their next use.
  void Apply();
  // Marks only a block (lower-left corner x, y; clipped to the texture) as changed: painters then
  // upload just that block, or the union of the blocks applied since their last upload. Edits
  // outside it stay unseen until a later Apply covers them.
  void ApplyBlock(int x, int y, int blockWidth, int blockHeight);
  uint64_t Version() const { return version_; }
  // Every pixel fully opaque (worked out once per version).
  bool IsOpaque() const;
  // Every pixel in columns [x0, x1) of rows [y0, y1) (bottom-up) fully opaque. Conservative: a
  // row whose opaque pixels come in several runs counts only its widest run.
  bool IsOpaqueIn(int x0, int y0, int x1, int y1) const;

  // What changed since `version`: false when nothing did; otherwise `whole` or the block.
  struct Change {
    bool whole = true;
    int x = 0, y = 0, width = 0, height = 0;  // bottom-up, like the pixels
  };
  bool ChangedSince(uint64_t version, Change& change) const;

  // Top-down copy, for saving or comparing.
  Image ToImage() const;

 private:
  friend class Painter;
  bool BlockInside(int x, int y, int w, int h) const;

  // One upload per painter; the weak owner expires with the painter, whose renderer frees
  // the SDL texture itself.
  // A copy already at the size it is drawn at (software painters): SDL then blits it 1:1.
  struct ScaledCopy {
    SDL_Texture* handle = nullptr;
    int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // texels, top-left origin
    int width = 0, height = 0;
    uint64_t version = 0;
    uint64_t made = 0, used = 0;  // the painter's frames
  };
  struct GpuCopy {
    std::weak_ptr<const int> owner;
    SDL_Texture* handle = nullptr;
    uint64_t version = 0;
    std::vector<ScaledCopy> scaled;
    // The last size asked for that had no copy, since when it has been asked for every frame.
    uint64_t missFrame = 0, missSince = 0;
    int missKey[6] = {};
    // Per 8x8 texel block (SDL rows): 1 when it and the next row and column are all zero, so
    // filtering anywhere in it gives nothing.
    std::vector<uint8_t> emptyBlocks;
    uint64_t emptyVersion = 0;
  };

  struct BlockChange {
    uint64_t version;
    int x, y, width, height;
  };
  static constexpr size_t kMaxBlocks = 64;  // past this many unseen blocks, upload the whole

  int width_ = 0, height_ = 0;
  std::vector<Rgba8> pixels_;
  uint64_t version_ = 1;
  uint64_t wholeVersion_ = 1;          // the last version that changed everything
  std::vector<BlockChange> blocks_;    // block changes after wholeVersion_, oldest first
  std::string name_;
  mutable std::vector<GpuCopy> gpu_;
  mutable uint64_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
  struct Run {
    int from = 0, to = 0;
  };
  mutable std::vector<Run> opaqueRuns_;  // widest opaque run of each row
  mutable uint64_t opaqueRunsVersion_ = 0;
};

}  // namespace engine
