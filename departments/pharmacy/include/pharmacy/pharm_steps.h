#pragma once
// The pharmacy's visit steps besides the shelf search (pharm_find.h):
//   PharmLobby         opens a visit: music on the scene's first visit, the fade-in, then the
//                      next patient drawn at random from those not served yet in this scene load.
//   PharmPrescription  the patient comes in with the board and asks for the medicines.
//   PharmEnding        the patient's thanks; after the fifth the scene moves on to the x-ray room.
// And two small scene pieces: PlayOrder (at creation switches a group of objects off and one on)
// and OrderItem (a marker).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

class FlashObject;

namespace pharmacy {

class PharmBoard;
class PharmFind;

class PharmLobby : public GameBase {
 public:
  enum class ECharacter { Wexo = 0, Bima = 1, Gando = 2, Tumbel = 3, Zuna = 4 };
  static constexpr int CHARACTER_MAX = 5;

  // The patient of the current visit; kept across scene loads, set by every visit before use.
  static inline ECharacter SelectCharacter = ECharacter::Wexo;

  // The patients not served yet in this scene load.
  const std::vector<ECharacter>& Remaining() const { return _chrDataList; }

  static void Reflect(engine::TypeBuilder<PharmLobby>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::vector<ECharacter> _chrDataList;
  bool _musicStarted = false;
};

// The narration keys that end in the patient's short code, by ECharacter.
std::string NeedKey(PharmLobby::ECharacter chr);
std::string ThanksKey(PharmLobby::ECharacter chr);

class PharmPrescription : public GameBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> characters;  // by ECharacter
  engine::Ref<PharmBoard> board;
  engine::Ref<PharmFind> findGame;

  static void Reflect(engine::TypeBuilder<PharmPrescription>& t);

 protected:
  void OnEnable() override;
};

class PharmEnding : public GameBase {
 public:
  std::vector<engine::Ref<FlashObject>> characterList;  // by ECharacter; animation "finish"

  void Success();
  int SuccessCount() const { return _successCount; }

  static void Reflect(engine::TypeBuilder<PharmEnding>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  int _successCount = 0;
};

class PlayOrder : public engine::Component {
 public:
  engine::Ref<engine::GameObject> first;
  std::vector<engine::Ref<engine::GameObject>> others;

  static void Reflect(engine::TypeBuilder<PlayOrder>& t);

 protected:
  void OnCreate() override;
};

class OrderItem : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<OrderItem>&) {}
};

}  // namespace pharmacy
