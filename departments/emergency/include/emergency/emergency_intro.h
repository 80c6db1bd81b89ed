#pragma once
// EmergencyIntro: the first step of each visit. A patient not yet treated is drawn at random, the
// ambulance backs in, and the child drags the bed out of it to the left; then the patient says
// where it hurts.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <vector>

namespace engine {
class Transform;
}
namespace Vorlin::Module::Input {
class UserInput;
}

class EmergencyIntro : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;
  enum class ECharacter { Wexo = 0, Ruvo = 1, Zuna = 2 };
  static constexpr int CHARACTER_COUNT = 3;

  engine::Ref<engine::Transform> ambulance;
  engine::Ref<engine::GameObject> dragGuide;
  std::vector<engine::Ref<engine::GameObject>> characters;  // by ECharacter
  engine::Ref<UserInput> bed;

  engine::Vec3 ambulanceStartPosition{13.9f, -1.96f, 0};  // world
  engine::Vec3 ambulanceEndPosition{-3.34f, -1.96f, 0};   // world
  engine::Vec3 bedStartPosition{-0.55f, -0.5f, 0};        // local
  engine::Vec3 bedEndPosition{-8, -0.5f, 0};              // local

  // The patient of the current visit; every later step reads it.
  static inline ECharacter SelectCharacter = ECharacter::Wexo;

  void OnDragBed();

  // Patients not treated yet in this scene load.
  const std::vector<ECharacter>& CharacterList() const { return _characterList; }

  static void Reflect(engine::TypeBuilder<EmergencyIntro>& t);

  static constexpr float AMBULANCE_MIN_TIME = 3;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AmbulanceArrive();

  std::vector<ECharacter> _characterList;
  bool _musicStarted = false;
};
