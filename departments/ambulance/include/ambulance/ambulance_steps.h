#pragma once
// The steps that frame each visit around the drive: a patient is drawn and calls for help
// (AmbulanceIntro), the crew sets off (AmbulanceReady), the crew walks to the patient, hears
// what hurts and gives first aid (AmbulanceArrive), and the child drags the ambulance's doors
// shut (AmbulanceRide), which leads to the next patient, or after the last to the emergency room.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <functional>
#include <memory>
#include <vector>

class CareBase;
class FlashObject;
namespace engine {
class FrameClipController;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

class AmbulanceIntro : public GameBase {
 public:
  enum class ECharacter { Bima = 0, Ruvo = 1, Zuna = 2, Mibu = 3 };
  static constexpr int CHARACTER_COUNT = 4;

  std::vector<engine::Ref<engine::GameObject>> characters;  // by ECharacter
  engine::Ref<engine::Transform> bubble;
  engine::Vec3 bubbleAppearPosition{-3.1f, -2.5f, 0};  // local

  // The patient of the current visit; every later step reads it.
  static inline ECharacter SelectCharacter = ECharacter::Bima;

  void SelectRandomCharacter();
  // Patients not driven to yet in this scene load.
  const std::vector<ECharacter>& CharacterList() const { return _characterList; }

  static void Reflect(engine::TypeBuilder<AmbulanceIntro>& t);

  static constexpr float BUBBLE_TIME = 0.7f;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void CallForHelp();

  std::vector<ECharacter> _characterList;
  engine::Vec3 _bubbleStart;
  bool _musicStarted = false;
};

class AmbulanceReady : public GameBase {
 public:
  static void Reflect(engine::TypeBuilder<AmbulanceReady>& t);

 protected:
  void OnEnable() override;
};

class AmbulanceArrive : public GameBase {
 public:
  struct AppearInfo {
    engine::Vec3 scale{1, 1, 1};  // local scale of the walking group
    engine::Vec3 outPos;          // world
    engine::Vec3 inPos;           // world
  };

  engine::Ref<engine::SpriteRenderer> bg;
  std::vector<std::shared_ptr<const engine::Sprite>> bgSprites;  // by AmbulanceIntro::ECharacter
  engine::Ref<engine::SpriteRenderer> dim;
  std::vector<engine::Ref<engine::GameObject>> characters;  // by AmbulanceIntro::ECharacter
  engine::Ref<engine::Transform> walkRoot;
  engine::Ref<engine::FrameClipController> tumbel;
  engine::Ref<engine::FrameClipController> wexo;
  std::vector<AppearInfo> appearInfos;       // by AmbulanceIntro::ECharacter
  std::vector<engine::Ref<CareBase>> cares;  // by AmbulanceIntro::ECharacter

  void WalkToPatient(std::function<void()> onEnded);
  void TalkAboutHurt(std::function<void()> onEnded);
  void Care();
  void EndCare();

  static void Reflect(engine::TypeBuilder<AmbulanceArrive>& t);

  static constexpr int TUMBEL_WALK_FRAME = 29;
  static constexpr float WALK_TIME = 1.1f;

 protected:
  void OnEnable() override;

 private:
  int _characterIndex = 0;
};

class AmbulanceRide : public GameBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> characterList;  // by ECharacter; its count is the visits
  std::vector<engine::Ref<FlashObject>> doors;
  engine::Ref<engine::GameObject> leftDragGuide;
  engine::Ref<engine::GameObject> rightDragGuide;
  engine::Ref<engine::GameObject> car;

  static constexpr float CLOSE_DISTANCE = 3;
  static constexpr float BOUNCE_DELAY = 0.2f;

  void OnClickStartDoor(FlashObject* target);
  void OnDragDoor(FlashObject* target);
  void CloseDoor(FlashObject* door);

  int CloseCount() const { return _closeCount; }
  // Visits finished in this scene load.
  int ClearCount() const { return _clearCount; }

  static void Reflect(engine::TypeBuilder<AmbulanceRide>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _characterIndex = 0;
  engine::Vec3 _startPosition;
  int _closeCount = 0;
  int _clearCount = 0;
};
