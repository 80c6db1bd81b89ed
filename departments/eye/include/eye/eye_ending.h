#pragma once
// EyeEnding: the eye clinic's last step. Both patients are treated; a moment later the scene
// moves on to the skin clinic.
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

class EyeEnding : public GameBase {
 public:
  static constexpr float LEAVE_DELAY = 2;

  static void Reflect(engine::TypeBuilder<EyeEnding>& t);

 protected:
  void OnEnable() override;

 private:
  bool _started = false;
};
