#pragma once
// XrayEnding: the last step of a visit. The character cheers and says thanks; then the next visit
// begins, or after the last one the scene moves on to the cold clinic.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <vector>

class FlashObject;

class XrayEnding : public GameBase {
 public:
  // By XrayShot::ECharacter; as many visits as entries.
  std::vector<engine::Ref<FlashObject>> characterList;

  int SuccessCount() const { return _successCount; }

  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float PULSE_TIME = 0.15f;

  static void Reflect(engine::TypeBuilder<XrayEnding>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _successCount = 0;
  engine::Ref<FlashObject> _figure;
};
