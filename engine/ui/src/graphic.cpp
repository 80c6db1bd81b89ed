/*
 * Gives UI graphics their rectangle, their transform to painter space and their pointer hit test.
 * Area supplies the rectangle in local units, and HitTest brings the screen point into that same
 * space before comparing.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

bool UIGraphic::Area(Rect& area) const {
  if (const UIRect* rect = GetComponent<UIRect>()) {
    area = rect->LocalRect();
    return true;
  }
  // Without a UIRect, only a graphic on an enabled root canvas has an area: the whole canvas,
  // centred on its origin.
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->enabled() || !canvas->IsRoot()) return false;
  const Vec2 size = canvas->Size();
  area = {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
  return true;
}

Affine2 UIGraphic::LocalToPainter(const UIDrawContext& context) const {
  return context.worldToPainter * WorldAffine(*transform());
}

bool UIGraphic::HitTest(Vec2 screen) const {
  Rect area;
  if (!Area(area)) return false;
  const Canvas* canvas =
      GetComponent<UIRect>() ? GetComponent<UIRect>()->RootCanvas() : GetComponent<Canvas>();
  if (!canvas || !canvas->CoversScreenPoint(screen)) return false;
  // The inverse is empty when the transform cannot be inverted, as with a zero scale; nothing is
  // hit then.
  const auto toLocal = WorldAffine(*transform()).Inverse();
  return toLocal && area.Contains(toLocal->Apply(canvas->ScreenToWorld(screen).xy()));
}

void UIGraphic::Reflect(TypeBuilder<UIGraphic>& t) {
  t.Field("color", &UIGraphic::color)
      .Field("raycastTarget", &UIGraphic::raycastTarget)
      .Method("SetAlpha", &UIGraphic::SetAlpha);
}

}  // namespace engine::ui
