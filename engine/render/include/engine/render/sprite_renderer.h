#pragma once
// SpriteRenderer: draws one sprite at its object's transform, tinted, optionally mirrored.
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;  // none draws nothing
  Color color = Color::White();
  bool flipX = false, flipY = false;     // mirrors about the object's origin
  // Shifts the picture inside the sprite, in whole-texture units, wrapping around (repeat);
  // each renderer has its own, so scrolling one leaves others of the same sprite alone.
  Vec2 textureOffset;

  Bounds WorldBounds() const override;
  void Draw(const RenderContext& context) const override;
  bool CoversOpaquely(const RenderContext& context, const PixelRect& area) const override;

  static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
