/*
 * Lets scene data flip the game language by name, or pass a box collider's world rectangle to a
 * MoveInBoundary on another object.
 */
#include "scene/flow/demo/framework_gallery_controls.h"

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "scene/behaviours/move_in_boundary.h"

void FrameworkGalleryControls::ToggleLanguage() {
  // A current language that is neither of the two also becomes Korean.
  GameManager::SetLanguage(GameManager::Language() == ELanguage::Korean ? ELanguage::English
                                                                        : ELanguage::Korean);
}

void FrameworkGalleryControls::WanderInside(engine::GameObject* area) {
  auto* box = area ? area->GetComponent<engine::BoxCollider>() : nullptr;
  auto* mover = wanderer ? wanderer->GetComponent<MoveInBoundary>() : nullptr;
  // Covers a null area, an unset wanderer and a missing component alike.
  if (!box || !mover) {
    engine::LogError(
        "FrameworkGalleryControls {}: WanderInside needs a wanderer and an area with a box collider",
        gameObject()->Path());
    return;
  }
  const engine::Bounds b = box->WorldBounds();
  // Minimum corner, then size, with z dropped: a box from (-2, -1) to (4, 3) gives {-2, -1, 6, 4}.
  mover->Play({b.min().x, b.min().y, b.size().x, b.size().y});
}

void FrameworkGalleryControls::Reflect(engine::TypeBuilder<FrameworkGalleryControls>& t) {
  t.Field("wanderer", &FrameworkGalleryControls::wanderer)
      .Method("ToggleLanguage", &FrameworkGalleryControls::ToggleLanguage)
      .Method("WanderInside", &FrameworkGalleryControls::WanderInside);
}
