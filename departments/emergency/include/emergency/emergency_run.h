#pragma once
// EmergencyRun: the bed-run game of every visit. The patient lies on a rolling bed at the left;
// first-aid items and bombs fall towards the floor in front of it. Each tap pushes the bed to the
// right for a moment, then it rolls back. Items the bed touches are caught and fill the gauge;
// a bomb it touches explodes and ends the push. Items fall faster as the gauge fills (the drop
// levels, set up afresh at every visit). A full gauge ends the game; there is no losing.
#include "emergency/emergency_data.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <memory>
#include <vector>

class FlashObject;
class FlashObjectGenerator;
class PositionGetter;
class SmoothSlider;
namespace engine {
class BoxCollider;
class TweenComponent;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class EmergencyRun : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  std::shared_ptr<const EmergencyData> data;
  engine::Ref<UserInput> screenInput;
  engine::Ref<engine::Transform> runner;
  engine::Ref<SmoothSlider> gauge;
  engine::Ref<FlashObjectGenerator> itemGenerator;
  engine::Ref<FlashObjectGenerator> bombGenerator;
  engine::Ref<engine::BoxCollider> itemGoalArea;
  engine::Ref<engine::BoxCollider> bombGoalArea;
  std::vector<engine::Ref<engine::GameObject>> characters;  // by EmergencyIntro::ECharacter
  engine::Ref<engine::TweenComponent> camTweener;            // holds the tween "shake"
  engine::Vec3 leftLimitPosition{-6, -0.5f, 0};
  engine::Vec3 rightLimitPosition{0, -0.5f, 0};

  void InitItemGenerator();
  void InitBombGenerator();
  void UpdateMove();
  void UpdateItemCollisionCheck();
  void UpdateBombCollisionCheck();
  void OnClickStartScreen();
  void OnCreateItem(FlashObject* item);
  void OnCreateBomb(FlashObject* bomb);
  void OnFullGauge();

  // What the game stands at (read by tests and the play-through bot).
  float Speed() const { return _speed; }
  engine::Vec3 To() const { return _to; }
  float MoveFront() const { return _moveFront; }
  int CharacterIdx() const { return _characterIdx; }

  static void Reflect(engine::TypeBuilder<EmergencyRun>& t);

  static constexpr float START_DROP_INTERVAL = 1;
  static constexpr float GENERATOR_START_DELAY = 0.1f;
  static constexpr float CATCH_GAUGE_TIME = 0.3f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  const EmergencyData& Data() const;
  void AddLevelEvents();
  void Drop(FlashObject* piece, PositionGetter* goal, const char* appearKey, bool bomb);
  void Land(FlashObject* piece, bool bomb);

  float _speed = 0;
  engine::Vec3 _to;
  int _characterIdx = 0;
  engine::Ref<engine::BoxCollider> _bedArea;
  std::shared_ptr<PositionGetter> _itemGoal;
  std::shared_ptr<PositionGetter> _bombGoal;
  float _moveFront = 0;
  engine::ListenerId _fullListener = 0;
  engine::ListenerId _itemListener = 0;
  engine::ListenerId _bombListener = 0;
};
