/*
 * Builds a tween of a sprite's alpha that reads 0 and writes nothing once its Ref to the renderer
 * is empty.
 */
#include "scene/behaviours/sprite_alpha.h"

#include "engine/ref.h"
#include "engine/tween/transform_tweens.h"

engine::Tween SpriteAlphaTween(engine::SpriteRenderer* renderer, float alpha, float duration) {
  engine::Ref<engine::SpriteRenderer> ref(renderer);
  return engine::tween::To<float>(
      renderer, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (ref) ref->color.a = a;
      },
      alpha, duration);
}
