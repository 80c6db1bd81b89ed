#pragma once
// XrayShot: the first step of a visit. A character drawn at random stands under the machine; the
// child holds the down button to lower the machine head onto it, then presses the shot button for
// the flash. Five characters, each once per scene load.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"
#include "xray/xray_data.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class XrayShot : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  enum class ECharacter { Gando = 0, Bima = 1, Wexo = 2, Tumbel = 3, Ruvo = 4 };
  static constexpr int CHARACTER_COUNT = 5;

  // ---- scene data ----
  std::shared_ptr<const XrayData> data;
  engine::Ref<engine::Transform> xray;                    // the machine head
  std::vector<engine::Ref<engine::GameObject>> characters;  // by ECharacter
  engine::Ref<UserInput> buttonDown;                      // hold to lower the machine
  engine::Ref<UserInput> buttonShot;                      // takes the picture
  engine::Ref<engine::SpriteRenderer> lightShot;          // the flash

  // The character of this visit; the board and the thanks follow it.
  static inline ECharacter SelectCharacter = ECharacter::Gando;

  void OnButtonDownStart();
  void OnButtonDownEnd();
  void OnButtonShotStart();

  // ---- what a visit stands at (tests and the play-through bot) ----
  bool Pressed() const { return _pressed; }
  bool Listening() const { return _listening; }
  const std::vector<ECharacter>& RemainCharacters() const { return _remainChrList; }
  engine::Vec3 XrayGoal() const { return _xrayGoal; }
  engine::Vec3 XrayBegin() const { return _xrayBegin; }

  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float PULSE_INTERVAL = 1;
  static constexpr float FLASH_IN = 0.1f;
  static constexpr float FLASH_OUT = 0.9f;

  static void Reflect(engine::TypeBuilder<XrayShot>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void AddListeners();
  void RemoveListeners();
  void AtGoal();

  float _speed = 0;
  bool _pressed = false;
  bool _listening = false;
  bool _musicStarted = false;
  engine::Vec3 _xrayBegin;
  engine::Vec3 _xrayGoal{-0.24f, 0.31f, 0};  // where the head rests over the character
  engine::Ref<engine::GameObject> _targetCharacter;
  std::vector<ECharacter> _remainChrList;
};
