/*
 * Fills a rectangle with randomly placed sprites, each with its own fade-in and fade-out sequence.
 * Play sizes the field through SparkleCount, builds the sprites under a container and starts the
 * sequences together; the growing fade times make them peak one after another. Each finished
 * sequence reports to OnSparkleDone, which removes the container at the last report.
 */
#include "core/effects/effect_twinkle.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "sprite_fade.h"
#include "whole_part.h"

using engine::Vec2;

int Effect_Twinkle::SparkleCount(Vec2 activeSize, float cntVal) {
  // A field of 2 x 1 has 3 columns and 2 rows. With cntVal 0.75 that is 4.5, rounded up to 5
  // sparkles. The + 1 keeps a flat field from counting as empty.
  const float columns = std::trunc(activeSize.x / 0.7f) + 1;
  const float rows = std::trunc(activeSize.y / 0.7f) + 1;
  return std::max(0, effects_detail::WholePart(std::ceil(columns * rows * cntVal)));
}

void Effect_Twinkle::Play(Vec2 activeSize, float twincleScale, float delay, float cntVal) {
  const int n = SparkleCount(activeSize, cntVal);
  engine::GameObject* container = engine::GameObject::Create("Twinkle", transform());
  container->transform()->SetLocalPosition({0, 0, 0});
  _container = container;
  _sparkleCount = n;
  _finishedCount = 0;
  if (n < 1) return;

  // Narrow fields hold fewer sparkles, so a longer step spreads them out. At 0.03, sparkle 10
  // fades in over 0.3 s and out over 0.06 s.
  const float step = activeSize.x < 3 ? 0.03f : 0.01f;
  const engine::Ref<Effect_Twinkle> self(this);
  for (int i = 0; i < n; ++i) {
    // Drawn as value * size so each sparkle takes its draws even on a flat field.
    const float x = activeSize.x * engine::random::Value();
    const float y = activeSize.y * engine::random::Value();
    const float size = engine::random::Range(0.3f, 0.8f) * twincleScale;

    engine::GameObject* sparkle = engine::GameObject::Create("twinkle", container->transform());
    // The draws run from 0 to the field's size; taking off half of it centres the field on the
    // container.
    sparkle->transform()->SetLocalPosition(Vec2{x, y} - activeSize / 2);
    sparkle->transform()->SetLocalScale({size, size, 1});
    auto* renderer = sparkle->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = twinkleSprite;
    // Starts fully transparent, so nothing shows during the delay and the fade-in rises from 0.
    renderer->color = engine::Color::White().WithAlpha(0);
    renderer->sortingOrder = SORTING_ORDER;
    renderer->sortingLayerName = SORTING_LAYER;

    const float fadeIn = step * static_cast<float>(i);
    const engine::Ref<engine::GameObject> sparkleRef(sparkle);
    engine::Sequence::Create()
        .AppendInterval(std::max(0.0f, delay))
        .Append(effects_detail::FadeSprite(renderer, 1, fadeIn))
        .Append(effects_detail::FadeSprite(renderer, 0, fadeIn / 5))
        .AppendCallback([self, sparkleRef] {
          // The sparkle goes first, then the count, which is skipped if the effect itself is gone.
          engine::Destroy(sparkleRef.Get());
          if (Effect_Twinkle* live = self.Get()) live->OnSparkleDone();
        })
        .SetLink(sparkleRef);
  }
}

void Effect_Twinkle::OnSparkleDone() {
  if (++_finishedCount == _sparkleCount) engine::Destroy(_container.Get());
}

void Effect_Twinkle::Reflect(engine::TypeBuilder<Effect_Twinkle>& t) {
  t.Field("twinkleSprite", &Effect_Twinkle::twinkleSprite)
      .Field("sharpTwinkleSprite", &Effect_Twinkle::sharpTwinkleSprite);
}
