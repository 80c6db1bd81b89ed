#pragma once
// DentistLobby: the waiting room, the first step of the dentist scene. On the scene's first entry
// the child picks any of the four waiting patients; on each later entry the patient just treated
// is marked done and the next one (in a fixed cyclic order) comes in by itself. With nobody left
// the doctor heads off and the scene moves on to the eye clinic.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"

#include <vector>

class FlashObject;
namespace engine {
class SpriteRenderer;
}

class DentistLobby : public GameBase {
 public:
  enum class ECharacter { Wexo = 0, Ruvo = 1, Zuna = 2, Bima = 3 };
  enum class EState { Ready = 0, Progress = 1, Complete = 2 };
  struct CharacterData {
    ECharacter chr = ECharacter::Wexo;
    EState state = EState::Ready;
  };
  static constexpr int CHARACTER_COUNT = 4;

  engine::Ref<FlashObject> doctorGando;              // "idle", "go", "go_loop"
  std::vector<engine::Ref<FlashObject>> characters;  // by ECharacter; "waiting", "finish"
  engine::Ref<engine::SpriteRenderer> symbol;        // the mark that flies off the chosen patient

  // The patient of the current visit; kept across scene loads, set by touch on a scene's first
  // visit.
  static inline ECharacter SelectCharacter = ECharacter::Wexo;

  // Plays each patient's animation for its state, turns the patient treated last from Progress
  // into Complete, and returns how many are still waiting.
  int InitCharcterState();
  void OnClickStartCharacter(int chr);
  // The next patient in order, wrapping round, 1 s from now.
  void PlayNextCharacter();
  void ChangeCharacterState(ECharacter chr, EState state);
  void AddCharacterClickListener();
  void RemoveCharacterClickListener();
  // Pulses the patients in turn until the child has chosen one.
  engine::Routine CCharacterTouchInduce();

  const std::vector<CharacterData>& CharacterDatas() const { return _chrDataList; }
  bool FirstSelectState() const { return _firstSelctState; }

  static void Reflect(engine::TypeBuilder<DentistLobby>& t);

  // Seconds: the attention pulse, the mark's flight, the pause before the next patient and
  // before leaving.
  static constexpr float INDUCE_STEP = 0.2f;
  static constexpr float INDUCE_PAUSE = 1.5f;
  static constexpr float INDUCE_SCALE = 1.075f;
  static constexpr float NEXT_CHARACTER_DELAY = 1;
  static constexpr float LEAVE_DELAY = 2;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FlySymbol(engine::Transform* from);

  bool _firstSelctState = true;
  std::vector<CharacterData> _chrDataList;
  int _waitChrCount = 0;
  int _prevIndex = 0;
  bool _musicStarted = false;
};
