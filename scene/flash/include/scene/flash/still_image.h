#pragma once
// StillImage: one keyed still picture of a FlashObject, shown by switching the sprite renderer on
// its object on and off.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

class StillImage : public engine::Component {
 public:
  std::string imgKey;

  // The sprite renderer on the same object, looked up on first use; null when there is none.
  engine::SpriteRenderer* SpriteImage();
  // Switches the renderer; a picture without one is a log line.
  void SetShown(bool shown);
  bool IsShown();

  static void Reflect(engine::TypeBuilder<StillImage>& t);

 private:
  engine::Ref<engine::SpriteRenderer> _spriteImage;
};
