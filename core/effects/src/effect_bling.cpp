/*
 * Turns one Play call into a burst of short-lived sparks. Play puts a container under the effect's
 * object, fills it with sprites and gives each its own tween sequence, so the sparks run
 * independently and finish in no fixed order. Each sequence ends by destroying its spark and
 * reporting to OnSparkDone, which counts the reports and removes the whole object at the last one.
 */
#include "core/effects/effect_bling.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "sprite_fade.h"
#include "whole_part.h"

using engine::Color;
using engine::Vec2;

// None has no case of its own and gets black, as does a value outside the enum.
Color Effect_Bling::GetEdgeColor(EffectColorType type) {
  switch (type) {
    case EffectColorType::Blue: return Color::FromBytes(24, 228, 236);
    case EffectColorType::Green: return Color::FromBytes(24, 230, 53);
    case EffectColorType::Yellow: return Color::FromBytes(255, 240, 58);
    case EffectColorType::Red: return Color::FromBytes(255, 58, 102);
    case EffectColorType::Purple: return Color::FromBytes(158, 58, 255);
    case EffectColorType::Gray: return Color::FromBytes(160, 160, 160);
    default: return Color::Black();
  }
}

void Effect_Bling::Play(float distance, float scale, float delay, float count, std::optional<Color> color,
                        bool useSound) {
  (void)useSound;  // the callers play the sound that goes with the sparks
  engine::GameObject* container = engine::GameObject::Create("Bling", transform());
  container->transform()->SetLocalPosition({0, 0, 0});
  // A count of 1 gives 9 sparks, and a negative count is raised to 0.
  const int n = std::max(0, effects_detail::WholePart(count * 9));

  constexpr float r = 0.70710677f;
  std::vector<Vec2> directions = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {r, r}, {r, -r}, {-r, r}, {-r, -r}};
  // The shuffle decides which directions are used when there are fewer than eight sparks. From the
  // ninth on they repeat: i = 8 takes the same entry as i = 0.
  VorlinExtensionMethod::Shuffle(directions);

  _sparkCount = n;
  _finishedCount = 0;
  const engine::Ref<Effect_Bling> self(this);
  for (int i = 0; i < n; ++i) {
    const int w = engine::random::Range(-1, 2);
    const int k = engine::random::Range(-1, 2);
    const float sign = engine::random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const int p = engine::random::Range(0, 3);

    const float offset = static_cast<float>(k) / 10;
    // The same offset goes to both axes. Direction (1, 0) with k = 1 and distance 3 gives (1.1,
    // 0.1) * 2.7 = (2.97, 0.27).
    const Vec2 target = (directions[static_cast<size_t>(i % 8)] + Vec2{offset, offset}) * distance * 0.9f;

    engine::GameObject* spark = engine::GameObject::Create("bling", container->transform());
    engine::Transform* t = spark->transform();
    t->SetLocalPosition({0, 0, 0});
    const float s = (static_cast<float>(w) / 10 + 0.7f) * scale;
    t->SetLocalScale({s, s, 1});
    auto* renderer = spark->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = blingSprite;
    renderer->sortingOrder = SORTING_ORDER;
    renderer->sortingLayerName = SORTING_LAYER;
    if (color) renderer->color = *color;

    // The duration follows the length, so near and far sparks average the same 3 units per second.
    const float d = target.Length() / 3;
    const engine::Ref<engine::GameObject> sparkRef(spark);
    // The wait is clamped because a negative delay can outweigh p / 10. The fade stops at 0.75, so
    // it is the callback that makes the spark disappear.
    engine::Sequence::Create()
        .AppendInterval(std::max(0.0f, static_cast<float>(p) / 10 + delay))
        .Append(engine::tween::MoveLocal(t, target, d))
        .Join(engine::tween::RotateLocal(t, {0, 0, sign * 180}, d, engine::RotateMode::Signed))
        .Join(effects_detail::FadeSprite(renderer, 0.75f, d))
        .AppendCallback([self, sparkRef] {
          engine::Destroy(sparkRef.Get());
          if (Effect_Bling* live = self.Get()) live->OnSparkDone();
        })
        .SetLink(sparkRef);
  }
}

void Effect_Bling::OnSparkDone() {
  // The count starts at 0 in Play, and destroying the object takes the container with it.
  if (++_finishedCount == _sparkCount) engine::Destroy(gameObject());
}

void Effect_Bling::Reflect(engine::TypeBuilder<Effect_Bling>& t) {
  t.Field("blingSprite", &Effect_Bling::blingSprite)
      .Field("sharpBlingSprite", &Effect_Bling::sharpBlingSprite);
}
