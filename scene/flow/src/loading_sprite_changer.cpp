/*
 * Cycles a loading image through a list of sprites for as long as the component is enabled.
 * Enabling shows the panel and starts the routine from the first sprite; disabling stops it.
 */
#include "scene/flow/loading_sprite_changer.h"

#include "engine/log.h"

void LoadingSpriteChanger::Reflect(engine::TypeBuilder<LoadingSpriteChanger>& t) {
  t.Field("loadingPanel", &LoadingSpriteChanger::loadingPanel)
      .Field("sprites", &LoadingSpriteChanger::sprites)
      .Field("tumbel", &LoadingSpriteChanger::tumbel)
      .Field("bg", &LoadingSpriteChanger::bg)
      .Field("spriteChangeTime", &LoadingSpriteChanger::spriteChangeTime)
      .Field("bgAlpha", &LoadingSpriteChanger::bgAlpha);
}

void LoadingSpriteChanger::OnCreate() {
  // Applied at creation only; a later change to bgAlpha is not picked up here.
  if (engine::ui::Image* backdrop = bg.Get()) backdrop->SetAlpha(bgAlpha);
}

void LoadingSpriteChanger::OnEnable() {
  if (engine::GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
  StartRoutine(CChangeSprite());
}

void LoadingSpriteChanger::OnDisable() {
  // Disabling only the component would leave the cycle running, and enabling it again would
  // start a second one beside it.
  StopAllRoutines();
}

engine::Routine LoadingSpriteChanger::CChangeSprite() {
  // Leaving here keeps the modulo below from dividing by zero.
  if (sprites.empty()) {
    engine::LogWarning("LoadingSpriteChanger on \"{}\" has no sprites to show", gameObject()->Path());
    co_return;
  }
  size_t index = 0;
  for (;;) {
    if (engine::ui::Image* image = tumbel.Get()) image->sprite = sprites[index % sprites.size()];
    // Wraps to the start: three sprites give 0, 1, 2, 0. It advances even without an image.
    index = (index + 1) % sprites.size();
    co_await engine::WaitSeconds(spriteChangeTime);
  }
}
