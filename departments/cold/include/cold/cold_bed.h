#pragma once
// The cold clinic's bed. ColdBed is a hub: each time it becomes active it starts the next of its
// three activities in turn, the ice pack (ColdIce), a cup of water (ColdWater) and the night's
// sleep; the two activity steps hand back to the bed. After the sleep come the thanks and the
// ambulance.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"

#include <functional>
#include <vector>

class FlashObject;
namespace engine {
class FrameClipController;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class ColdBed : public GameBase {
 public:
  enum class ENextPlay { Icepack = 0, DrinkWater = 1, Sleep = 2 };

  std::vector<engine::Ref<engine::GameObject>> nextGames;  // the ice step, then the water step
  engine::Ref<FlashObject> bima;                           // "ice", "water"
  engine::Ref<FlashObject> ruvo;                           // in bed; "finish"
  engine::Ref<engine::GameObject> zuna;                    // comes in after the sleep
  engine::Ref<engine::SpriteRenderer> dim;                 // the night
  engine::Ref<engine::Transform> bedItemUI;
  int nextIdx = 0;

  void UseIcePack();
  void DrinkWater();
  void TakeSleep();
  void WentSleep(std::function<void()> onEnded);
  void Wakeup(std::function<void()> onEnded);
  engine::Routine CEnding();

  static void Reflect(engine::TypeBuilder<ColdBed>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

class ColdIce : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  engine::Ref<engine::Transform> icepackGoal;  // the forehead
  engine::Ref<UserInput> icepack;
  engine::Ref<engine::GameObject> dragGuide;
  engine::Ref<engine::GameObject> clearEffect;
  engine::Ref<engine::GameObject> uiCanvas;
  engine::Ref<engine::Transform> itemUI;
  engine::Vec3 icepackGoalRotation{0, 0, 22};
  engine::Vec3 icepackGoalScale{0.72f, 0.72f, 1};

  static constexpr float JUDGE_DISTANCE = 2.0f;
  static constexpr float APPLY_TIME = 0.1f;
  static constexpr float RETURN_TIME = 0.2f;

  void ApplyIcePack();
  void ReturnIcePack();
  void Success();
  void ActiveDoneUI();

  static void Reflect(engine::TypeBuilder<ColdIce>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickStart();
  void OnDrag();
  void OnClickEnd();
  bool _firstActivation = true;
};

class ColdWater : public GameBase {
 public:
  engine::Ref<engine::Transform> cupGoal;  // the mouth
  engine::Ref<FlashObject> cup;            // "pour"
  engine::Ref<engine::GameObject> dragGuide;
  engine::Ref<engine::GameObject> clearEffect;
  engine::Ref<engine::GameObject> uiCanvas;
  engine::Ref<engine::FrameClipController> ruvo;  // the patient drinking
  engine::Ref<engine::Transform> itemUI;

  static constexpr float JUDGE_DISTANCE = 2.0f;
  static constexpr float PRESS_SCALE = 1.2f;
  static constexpr float PRESS_TIME = 0.2f;
  static constexpr float APPLY_TIME = 0.1f;
  static constexpr float RETURN_TIME = 0.2f;

  void Success();
  void ActiveDoneUI();

  static void Reflect(engine::TypeBuilder<ColdWater>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickStart();
  void OnDrag();
  void OnClickEnd();
  bool _firstActivation = true;
};
