#pragma once
// LoadingSpriteChanger: the loading overlay's animated picture. While enabled it shows `sprites`
// in turn on `tumbel`, each for spriteChangeTime seconds of game time; the backdrop `bg` is dimmed
// to bgAlpha when the component is created.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"
#include "engine/ui/image.h"

class LoadingSpriteChanger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loadingPanel;  // switched on when enabled
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  engine::Ref<engine::ui::Image> tumbel;
  engine::Ref<engine::ui::Image> bg;  // optional
  float spriteChangeTime = 0.15f;
  float bgAlpha = 0.6f;

  static void Reflect(engine::TypeBuilder<LoadingSpriteChanger>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CChangeSprite();
};
