#pragma once
// A sprite: a rectangle of a texture placed in world units around a pivot.
#include "engine/math.h"
#include "engine/render/texture.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Sprite {
 public:
  // rect is in texture pixels with a bottom-left origin; pivot is normalised within rect.
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

  // The whole texture, centred, 100 pixels per unit; none for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // A rect that leaves the texture is clipped to it, with a log line.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                        float pixelsPerUnit);

  // Finds `<base>.png`, `<base>.shape.json` or `<base>.sprite.json`, in that order, and loads
  // the first that exists; none (and a log line) when none does or it is bad.
  static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& base);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Size in world units.
  Vec2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // Corners in local world units around the pivot: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> LocalCorners() const;
  // Bounds in local space (z = 0).
  Bounds LocalBounds() const;
  // The rect in normalised texture coordinates (v up).
  Rect UvRect() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
};

}  // namespace engine
