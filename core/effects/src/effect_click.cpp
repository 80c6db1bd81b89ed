/*
 * Plays a list of sprites once as a flip-book on a child object and then removes the effect's
 * object. Play only starts the routine; the frames, the waits and the removal all happen in CPlay.
 */
#include "core/effects/effect_click.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

void Effect_Click::Play() { StartRoutine(CPlay()); }

engine::Routine Effect_Click::CPlay() {
  if (effectSprites.empty()) {
    engine::LogWarning("Effect_Click on \"{}\" has no frames to show", gameObject()->Path());
    engine::Destroy(gameObject());
    co_return;
  }
  engine::GameObject* holder = engine::GameObject::Create("eff parent", transform());
  holder->transform()->SetLocalPosition({0, 0, 0});
  holder->transform()->SetLocalScale({2, 2, 0});
  auto* renderer = holder->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = effectSprites[0];
  renderer->sortingOrder = SORTING_ORDER;

  // Held as a Ref because the renderer may be gone when the routine wakes.
  const engine::Ref<engine::SpriteRenderer> frame(renderer);
  size_t k = 1;
  while (k < effectSprites.size()) {
    if (engine::SpriteRenderer* live = frame.Get()) live->sprite = effectSprites[k];
    ++k;
    // The wait follows the sprite change, so the last frame also gets its time: four frames make
    // three waits.
    co_await engine::WaitSeconds(FRAME_TIME);
  }
  engine::Destroy(gameObject());
}

void Effect_Click::Reflect(engine::TypeBuilder<Effect_Click>& t) {
  t.Field("effectSprites", &Effect_Click::effectSprites).Method("Play", &Effect_Click::Play);
}
