#pragma once
// EyeLobby: the waiting room, the first step of the eye clinic. Two patients come, one visit
// each: on the scene's first entry the child taps either one; on the second entry the other one
// comes in by itself.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"

#include <array>
#include <vector>

class FlashObject;

class EyeLobby : public GameBase {
 public:
  enum class ECharacter { Wexo = 0, Bima = 1 };
  static constexpr int CHARACTER_COUNT = 2;

  std::vector<engine::Ref<FlashObject>> characters;  // by ECharacter; "idle", "select"

  // The patient of the current visit; kept across scene loads.
  static inline ECharacter SelectCharacter = ECharacter::Wexo;

  void OnSelectCharacter(ECharacter chr);
  static ECharacter OtherCharacter();
  void AddCharacterListener();
  // Pulses the patients in turn for as long as the waiting room is up.
  engine::Routine CCharacterTouchInduce();

  bool FirstOpen() const { return _firstOpen; }

  static void Reflect(engine::TypeBuilder<EyeLobby>& t);

  static constexpr float INDUCE_SCALE = 1.05f;
  static constexpr float INDUCE_TIME = 0.3f;
  static constexpr std::array<float, CHARACTER_COUNT> INDUCE_WAITS = {0.5f, 1.5f};
  static constexpr float STAR_HEIGHT = 3.5f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RemoveCharacterListener();

  bool _firstOpen = true;
};
