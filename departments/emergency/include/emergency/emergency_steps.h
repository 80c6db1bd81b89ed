#pragma once
// The steps of a visit around the bed run: the patient wheeled in (EmergencyMove), the doctor
// coming to the bed (EmergencyBed), the treatment (EmergencyCare) and the thanks
// (EmergencyEnding), which sends the child back to the intro, or after the third visit on to
// the hospital story.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <functional>
#include <string>
#include <vector>

class EmergencyCareBase;
namespace engine {
class SpriteRenderer;
}
namespace Vorlin::Module::Input {
class UserInput;
}

class EmergencyMove : public GameBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> characters;  // by EmergencyIntro::ECharacter

  static void Reflect(engine::TypeBuilder<EmergencyMove>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CMove();
};

class EmergencyBed : public GameBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> characters;  // by EmergencyIntro::ECharacter
  engine::Ref<Vorlin::Module::Input::UserInput> tumbel;     // the doctor
  engine::Ref<engine::GameObject> touchGuide;

  void ActiveTargetCharacter(int chr);
  void TumbelCome(std::function<void()> onEnded);
  void OnClickStartTumbel();
  void TumbelAsk(std::function<void()> onEnded);
  void TumbelTouchEffect(std::function<void()> onEnded);
  // Speaks the hurt line of whichever patient is on the bed.
  void WexoAnswer(std::function<void()> onEnded);

  static void Reflect(engine::TypeBuilder<EmergencyBed>& t);

  // Where the tap's star shows, from the doctor.
  static constexpr engine::Vec3 TOUCH_EFFECT_OFFSET{1, -2, 0};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _characterIdx = 0;
};

class EmergencyCare : public GameBase {
 public:
  engine::Ref<engine::SpriteRenderer> bg;
  std::vector<engine::Color> bgColors;                       // by EmergencyIntro::ECharacter
  std::vector<engine::Ref<EmergencyCareBase>> characterCares;  // by EmergencyIntro::ECharacter

  static void Reflect(engine::TypeBuilder<EmergencyCare>& t);

 protected:
  void OnEnable() override;

 private:
  int _characterIdx = 0;
};

class EmergencyEnding : public GameBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> characters;  // by EmergencyIntro::ECharacter

  std::string CurrentThankyouSoundKey() const;
  // Visits finished in this scene load.
  int Count() const { return _count; }

  static void Reflect(engine::TypeBuilder<EmergencyEnding>& t);

  static constexpr int VISIT_COUNT = 3;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CEnding();

  int _characterIdx = 0;
  int _count = 0;
};
