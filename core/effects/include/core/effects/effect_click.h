#pragma once
// Effect_Click: a short frame-by-frame flash. Play shows the frames on a child "eff parent" at
// twice the size, FRAME_TIME each, and then removes the effect's object. The first frame is
// replaced by the second in the frame it was set, so frames 1 .. n-1 are what shows.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/routine.h"

namespace engine {
class Sprite;
}

class Effect_Click : public engine::Component {
 public:
  static constexpr int SORTING_ORDER = 10000;
  static constexpr float FRAME_TIME = 0.04f;

  std::vector<std::shared_ptr<const engine::Sprite>> effectSprites;

  void Play();

  static void Reflect(engine::TypeBuilder<Effect_Click>& t);

 private:
  engine::Routine CPlay();
};
