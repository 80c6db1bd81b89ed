#pragma once
// Renderer: the base of everything the render pass draws in the world. Subclasses draw in
// Draw() with the painter and the camera's world-to-pixel map; the pass sorts them by layer,
// order and submission (sorting.h) and skips those whose bounds miss the view.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/render/affine.h"
#include "engine/render/sprite_mask.h"
#include "engine/transform.h"

#include <string>

namespace engine {

class Painter;
struct PixelRect;

struct RenderContext {
  Painter& painter;
  Affine2 worldToPainter;  // world units to painter pixels
  float pixelsPerUnit;     // painter pixels per world unit
};

// A transform's world map as renderers and colliders use it.
inline Affine2 WorldAffine(const Transform& t) {
  const Matrix2D& m = t.WorldMatrix();
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // How sprite masks clip it (sprite_mask.h); may change at any time.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  int SortingLayerRank() const;
  // World-space bounds of what it draws; empty at its position when it draws nothing.
  virtual Bounds WorldBounds() const = 0;
  virtual void Draw(const RenderContext& context) const = 0;
  // True when Draw would paint every pixel of `area` (painter pixels) opaquely, so whatever is
  // under it need not be drawn. The default does not know.
  virtual bool CoversOpaquely(const RenderContext& context, const PixelRect& area) const { return false; }

  static void Reflect(TypeBuilder<Renderer>& t);
};

}  // namespace engine
