#pragma once
// Plays a key by its row's own channel and settings while enabled (usually a loop), and stops
// it when disabled.
#include <string>

#include "engine/component.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Sound {

class SoundLoopByLifeCycle : public engine::Component {
 public:
  std::string loopSoundKey;

  static void Reflect(engine::TypeBuilder<SoundLoopByLifeCycle>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Vorlin::Module::Sound
