/*
 * Keeps a list of the still images below this object and switches them by key.
 */
#include "scene/flash/still_image_controller.h"

#include "engine/game_object.h"

void StillImageController::EnsureCollected() {
  if (_collected) return;
  // A flag rather than a test for an empty list, so a controller without images does not search
  // again. Images added later are not picked up.
  _collected = true;
  images.clear();
  for (StillImage* image : GetComponentsInChildren<StillImage>(true)) images.emplace_back(image);
}

void StillImageController::OnCreate() { EnsureCollected(); }

// Exclusive: images with another key are hidden in the same pass. An unknown key hides them all
// and returns null; if two share the key, both show and the later one is returned.
StillImage* StillImageController::Show(const std::string& imgKey) {
  EnsureCollected();
  StillImage* shown = nullptr;
  for (const auto& ref : images) {
    StillImage* image = ref.Get();
    if (!image) continue;
    const bool match = image->imgKey == imgKey;
    image->SetShown(match);
    if (match) shown = image;
  }
  return shown;
}

// Touches only matching images, unlike Show.
void StillImageController::Hide(const std::string& imgKey) {
  EnsureCollected();
  for (const auto& ref : images)
    if (StillImage* image = ref.Get(); image && image->imgKey == imgKey) image->SetShown(false);
}

void StillImageController::HideAll() {
  EnsureCollected();
  for (const auto& ref : images)
    if (StillImage* image = ref.Get()) image->SetShown(false);
}

void StillImageController::Reflect(engine::TypeBuilder<StillImageController>& t) {
  t.Method("Show", &StillImageController::Show)
      .Method("Hide", &StillImageController::Hide)
      .Method("HideAll", &StillImageController::HideAll);
}
