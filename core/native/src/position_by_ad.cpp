/*
 * Shifts an object up by the banner's share of the screen height, once, when it is created. UI
 * elements move in canvas units, other objects in world units.
 */
#include "core/native/position_by_ad.h"

#include "core/util/util.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"

namespace {
constexpr float kDesignVisibleHeight = 10;  // world units at the design camera size
}

void PositionByAd::OnCreate() {
  // A banner of 150 pixels on a screen 1500 high gives 0.1: 192 units under a reference height of
  // 1920, or 1 world unit.
  const float share = Util::DP2Pixel(bannerHeight) / float(engine::Screen::Height());
  if (auto* rect = GetComponent<engine::ui::UIRect>()) {
    auto* scaler = GetComponentInParent<engine::ui::CanvasScaler>();
    if (!scaler) {
      engine::LogError("PositionByAd on \"{}\": no canvas scaler above this UI element; not moved",
                       gameObject()->Path());
      return;
    }
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              engine::Vec2{0, share * scaler->referenceResolution.y});
    // Leaves here so that a UI element is not also moved through its transform.
    return;
  }
  transform()->SetPosition(transform()->Position() + engine::Vec3{0, share * kDesignVisibleHeight, 0});
}

void PositionByAd::Reflect(engine::TypeBuilder<PositionByAd>& t) {
  t.Field("bannerHeight", &PositionByAd::bannerHeight);
}
