/*
 * Raises an object by height when its platform field says Android; with IOS it stays as authored.
 * UI elements and world objects take different paths through MovePosition. Calls add up, since
 * each starts from the current position.
 */
#include "core/camera/position_by_platform.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"

void PositionByPlatform::OnCreate() {
  if (platform == EPlatform::Android) MovePosition();
}

void PositionByPlatform::MovePosition() {
  if (auto* rect = GetComponent<engine::ui::UIRect>()) {
    auto* scaler = GetComponentInParent<engine::ui::CanvasScaler>(true);
    if (!scaler) {
      engine::LogError("PositionByPlatform \"{}\": a UI element needs a canvas scaler above it; not moved",
                       gameObject()->Path());
      return;
    }
    if (scaler->uiScaleMode == engine::ui::ScaleMode::ScaleWithScreenSize) {
      const engine::Vec2 p = rect->AnchoredPosition();
      // A height of 0.5 with a reference height of 1920 moves the element up by 96.
      rect->SetAnchoredPosition({p.x, p.y + height / 10 * scaler->referenceResolution.y});
      return;
    }
  }
  // UI elements whose scaler uses another mode also end up here.
  const engine::Vec3 p = transform()->Position();
  transform()->SetPosition({p.x, p.y + height, p.z});
}

void PositionByPlatform::Reflect(engine::TypeBuilder<PositionByPlatform>& t) {
  t.Field("platform", &PositionByPlatform::platform)
      .Field("height", &PositionByPlatform::height)
      .Method("MovePosition", &PositionByPlatform::MovePosition);
}
