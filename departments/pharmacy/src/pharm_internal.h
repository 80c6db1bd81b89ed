#pragma once
// Small helpers the pharmacy's source files share.
#include <cstddef>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "pharmacy/pharm_board.h"

namespace pharmacy::detail {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  SetShown(object.Get(), shown);
}

// sprites[index], or none (with a log line naming the list) when the list is too short.
inline std::shared_ptr<const engine::Sprite> SpriteAt(const SpriteList& sprites, int index,
                                                      const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
    engine::LogError("pharmacy: {} has no sprite for colour {} ({} listed)", what, index, sprites.size());
    return nullptr;
  }
  return sprites[static_cast<size_t>(index)];
}
inline void ShowSprite(engine::SpriteRenderer* renderer, const SpriteList& sprites, int index,
                       const char* what) {
  if (!renderer) {
    engine::LogError("pharmacy: {} has no renderer to show colour {} on", what, index);
    return;
  }
  renderer->sprite = SpriteAt(sprites, index, what);
}

inline void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
  if (renderer) renderer->color.a = alpha;
}

// A sprite's alpha to `alpha` over `duration`, targeted at and linked to the renderer.
inline engine::Tween FadeSprite(engine::SpriteRenderer* renderer, float alpha, float duration) {
  engine::Ref<engine::SpriteRenderer> r(renderer);
  return engine::tween::To<float>(
      renderer, [r] { return r ? r->color.a : 0.0f; },
      [r](float a) {
        if (r) r->color.a = a;
      },
      alpha, duration);
}

inline engine::Transform* TransformOf(const engine::Component* c) { return c ? c->transform() : nullptr; }

}  // namespace pharmacy::detail
