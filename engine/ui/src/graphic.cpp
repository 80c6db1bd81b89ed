#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

UIRect* UIGraphic::Frame() const { return GetComponent<UIRect>(); }

Affine2 UIGraphic::LocalToPainter(const UIDrawContext& context) const {
  return context.worldToPainter * WorldAffine(*transform());
}

bool UIGraphic::HitTest(Vec2 screen) const {
  const UIRect* rect = Frame();
  return rect && rect->ContainsScreenPoint(screen);
}

void UIGraphic::Reflect(TypeBuilder<UIGraphic>& t) {
  t.Field("color", &UIGraphic::color)
      .Field("raycastTarget", &UIGraphic::raycastTarget)
      .Method("SetAlpha", &UIGraphic::SetAlpha);
}

}  // namespace engine::ui
