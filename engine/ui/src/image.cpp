/*
 * Draws a sprite, or a plain tinted rectangle when there is no texture, over the element's area.
 * Draw carries the four local corners through the painter transform, so rotated and scaled
 * elements come out right.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/ui_rect.h"

#include <array>

namespace engine::ui {

void Image::Draw(const UIDrawContext& context) const {
  Rect r;
  if (!Area(r)) return;
  const Color tint = DrawColor();
  if (r.width <= 0 || r.height <= 0 || tint.a <= 0) return;
  const Affine2 toPainter = LocalToPainter(context);
  // Bottom-left, bottom-right, top-right, top-left; the triangle indices below rely on this going
  // round the edge.
  const std::array<Vec2, 4> corners{toPainter.Apply({r.x, r.y}), toPainter.Apply({r.xMax(), r.y}),
                                    toPainter.Apply({r.xMax(), r.yMax()}), toPainter.Apply({r.x, r.yMax()})};
  if (sprite && sprite->texture()) {
    context.painter.DrawQuad(*sprite->texture(), sprite->UvRect(), corners, tint);
    return;
  }
  const Vertex vertices[4] = {
      {corners[0], tint, {}}, {corners[1], tint, {}}, {corners[2], tint, {}}, {corners[3], tint, {}}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  context.painter.DrawTriangles(vertices, kIndices);
}

// At 100 pixels per unit a sprite pixel is one canvas unit; a 64 by 32 sprite at 50 becomes 128 by
// 64. On false the size is untouched.
bool Image::SetNativeSize() {
  UIRect* rect = GetComponent<UIRect>();
  if (!sprite || !rect || sprite->pixelsPerUnit() <= 0) return false;
  const float scale = 100.0f / sprite->pixelsPerUnit();
  rect->SetSize({sprite->rect().width * scale, sprite->rect().height * scale});
  return true;
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<UIGraphic>().Field("sprite", &Image::sprite).Field("type", &Image::type);
}

}  // namespace engine::ui
