/*
 * Shows or hides one keyed picture by switching its sprite renderer, leaving the game object
 * active.
 */
#include "scene/flash/still_image.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

engine::SpriteRenderer* StillImage::SpriteImage() {
  // Looked up on first use and again if the cached renderer is gone.
  if (!_spriteImage) _spriteImage = GetComponent<engine::SpriteRenderer>();
  return _spriteImage.Get();
}

void StillImage::SetShown(bool shown) {
  if (engine::SpriteRenderer* renderer = SpriteImage()) {
    renderer->SetEnabled(shown);
  } else {
    engine::LogError("StillImage \"{}\" on {} has no sprite renderer", imgKey, gameObject()->Path());
  }
}

bool StillImage::IsShown() {
  engine::SpriteRenderer* renderer = SpriteImage();
  // A missing renderer counts as not shown, without a log.
  return renderer && renderer->enabled();
}

void StillImage::Reflect(engine::TypeBuilder<StillImage>& t) { t.Field("imgKey", &StillImage::imgKey); }
