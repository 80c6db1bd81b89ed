/*
 * Builds sprites, each a pixel rect of a texture with a pivot and a scale, and converts them to
 * local corners and texture coordinates. LoadFile finds the source on disk and names the result,
 * while the Create overloads check their input before constructing. Both the corners and the
 * bounds derive from the world size and the pivot.
 */
#include "engine/render/sprite.h"

#include "engine/log.h"
#include "engine/render/shape_sprite.h"

#include <system_error>

namespace engine {

// Accepts a null texture, unlike Create, and silently replaces a scale that is not positive with
// 100.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {
  if (texture_) name_ = texture_->Name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  Rect full(0, 0, float(texture->Width()), float(texture->Height()));
  return std::make_shared<Sprite>(std::move(texture), full, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  const float w = float(texture->Width()), h = float(texture->Height());
  Rect clipped = rect;
  clipped.x = math::Clamp(rect.x, 0, w);
  clipped.y = math::Clamp(rect.y, 0, h);
  // Both edges are clamped before subtracting. On a 64 wide texture, x -10 with width 30 becomes x
  // 0 and width 20; a rect wholly outside ends with width 0.
  clipped.width = math::Clamp(rect.xMax(), 0, w) - clipped.x;
  clipped.height = math::Clamp(rect.yMax(), 0, h) - clipped.y;
  if (!(clipped == rect)) {
    LogError("sprite {}: rect ({}, {}, {}, {}) leaves the {}x{} texture; clipped", texture->Name(), rect.x,
             rect.y, rect.width, rect.height, w, h);
  }
  if (pixelsPerUnit <= 0) {
    LogError("sprite {}: pixels per unit {} is not positive; using 100", texture->Name(), pixelsPerUnit);
    pixelsPerUnit = 100;
  }
  return std::make_shared<Sprite>(std::move(texture), clipped, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& base) {
  std::error_code ec;
  const std::string stem = base.string();
  // A .png wins over the JSON forms. The error_code overload makes a failed check count as absent
  // instead of throwing.
  if (std::filesystem::exists(stem + ".png", ec)) {
    auto sprite = Create(Texture::Load(stem + ".png"));
    if (sprite) sprite->SetName(base.filename().string());
    return sprite;
  }
  for (const char* ext : {".shape.json", ".sprite.json"}) {
    if (std::filesystem::exists(stem + ext, ec)) {
      auto sprite = LoadShapeSprite(stem + ext);
      if (sprite) sprite->SetName(base.filename().string());
      return sprite;
    }
  }
  LogError("sprite {}: no .png, .shape.json or .sprite.json there", stem);
  return nullptr;
}

std::array<Vec2, 4> Sprite::LocalCorners() const {
  const Vec2 size = WorldSize();
  // The pivot is a fraction of the size and lands on the local origin: pivot 0.5 with width 2
  // spans -1 to 1.
  const Vec2 lo{-pivot_.x * size.x, -pivot_.y * size.y};
  const Vec2 hi = lo + size;
  // SpriteRenderer::Draw takes corners 1 and 3 as the ends of the edges leaving corner 0, so this
  // order must hold.
  return {Vec2{lo.x, lo.y}, Vec2{hi.x, lo.y}, Vec2{hi.x, hi.y}, Vec2{lo.x, hi.y}};
}

Bounds Sprite::LocalBounds() const {
  auto c = LocalCorners();
  return Bounds::FromMinMax(Vec3(c[0]), Vec3(c[2]));
}

Rect Sprite::UvRect() const {
  // Avoids dividing by zero; the full texture range stands in.
  if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {0, 0, 1, 1};
  const float w = float(texture_->Width()), h = float(texture_->Height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
