#pragma once
// Plays a key on the effect channel (whatever its row's channel; no delay, no loop) each time it
// is enabled, and stops it when disabled.
#include <string>

#include "engine/component.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Sound {

class OnEnableSound : public engine::Component {
 public:
  std::string soundKey;

  static void Reflect(engine::TypeBuilder<OnEnableSound>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Vorlin::Module::Sound
