#pragma once
// SpriteMask: an area that renderers which opt in are clipped to (or clipped out of).
//
// The area is the mask's sprite where its alpha is at least alphaCutoff (a shaped mask), or, with
// no sprite, a rectangle of `size` world units centred on the object (a rectangular mask); both
// follow the object's transform. The mask itself draws nothing. Every active mask in the world
// counts, and several make one area together.
//
// A renderer says how it meets masks with its maskInteraction, which can change at any time (a
// sticker held by the finger is unclipped, then clipped again when it goes back):
//   None                 masks do not touch it
//   VisibleInsideMask    it shows only inside the masks' area (nothing without a mask)
//   VisibleOutsideMask   it shows only outside it
// An upright rectangular mask clips through the painter's clip rectangle; any other is applied
// per pixel on the target (the pixels under the masked draws are kept and put back outside the
// area), on the window and on the off-screen painter alike. Where several masks overlap with
// different cutoffs, the smallest one counts.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"

#include <array>
#include <memory>

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteMask : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;  // none: the rectangle below
  Vec2 size{1, 1};
  float alphaCutoff = 0.2f;

  bool IsRectangular() const { return !sprite; }
  // The rectangle's corners in world space: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> WorldCorners() const;
  Bounds WorldBounds() const;

  static void Reflect(TypeBuilder<SpriteMask>& t);
};

}  // namespace engine
