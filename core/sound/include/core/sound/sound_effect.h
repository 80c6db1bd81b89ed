#pragma once
// A key that scene events play (Play is bound to buttons and animation events); it plays only
// while its object is active in the scene.
#include <string>

#include "engine/component.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Sound {

class SoundEffect : public engine::Component {
 public:
  std::string soundKey;

  void Play();

  static void Reflect(engine::TypeBuilder<SoundEffect>& t);
};

}  // namespace Vorlin::Module::Sound
