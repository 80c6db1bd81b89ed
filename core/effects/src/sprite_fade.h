#pragma once
// An alpha tween of one sprite renderer, for the sparks' sequences.
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"

namespace effects_detail {

inline engine::Tween FadeSprite(engine::SpriteRenderer* renderer, float alpha, float duration) {
  return engine::tween::To<float>(
      renderer, [renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; },
      alpha, duration);
}

}  // namespace effects_detail
