#pragma once
// AmbulanceDrive: the driving game of every visit. The ambulance keeps its place at the left of
// the road on one of two lanes; a touch above or below the dividing line sends it to that lane.
// Cars come from the right: one kind is a boost (the whole game runs faster for a while, with a
// ghost trail behind the ambulance), the other an obstacle (a crash: the game slows down for a
// while). The gauge fills with game time; when it is full the ambulance races off to the right.
// There is no losing: a crash only slows the drive.
#include "ambulance/ambulance_data.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <memory>
#include <vector>

class FlashObject;
class FlashObjectGenerator;
class MotionBlurSwfClip;
namespace engine {
class TweenComponent;
class Transform;
namespace ui {
class Slider;
}
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class AmbulanceDrive : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  std::shared_ptr<const AmbulanceData> data;
  engine::Ref<engine::ui::Slider> gauge;
  std::vector<engine::Ref<engine::GameObject>> roadTypeList;
  engine::Ref<UserInput> screenInput;
  engine::Ref<engine::Transform> lineDivide;
  engine::Ref<FlashObject> ambulance;
  engine::Ref<FlashObjectGenerator> carGenerator;
  engine::Ref<engine::TweenComponent> cameraTweener;  // holds the tween "shake"
  engine::Ref<MotionBlurSwfClip> motionClip;

  static constexpr float TOP_Y = -0.83f;
  static constexpr float BOT_Y = -3.05f;
  static constexpr engine::Vec3 ambulanceTopPosition{-5.22f, TOP_Y, 0};
  static constexpr engine::Vec3 ambulanceBotPosition{-5.22f, BOT_Y, 0};
  static constexpr int CAR_TOP_ZORDER = 1;
  static constexpr int AMBULANCE_TOP_ZORDER = 2;
  static constexpr int CAR_BOT_ZORDER = 3;
  static constexpr int AMBULANCE_BOT_ZORDER = 4;
  static constexpr float MOVE_SPEED = 8;  // world units per game second between the lanes
  static constexpr float CAR_END_X = -30;
  static constexpr float GENERATOR_START_DELAY = 0.1f;
  static constexpr float EXIT_X = 14;
  static constexpr float EXIT_TIME = 2;

  void UpdateAmbulancePosition(engine::Vec3 inputWorldPosition);
  void OnClickStartScreen();
  void OnDragScreen();
  void OnGenerateCar(FlashObject* car);
  void Goal();

  // What the game stands at (read by tests and the play-through bot).
  engine::Vec3 To() const { return _to; }
  int BoostStack() const { return _boostStack; }
  bool Finished() const { return _finished; }

  static void Reflect(engine::TypeBuilder<AmbulanceDrive>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  const AmbulanceData& Data() const;
  void HandleCar(FlashObject* car);
  void Boost();
  void Crash();
  void EndBoost();
  void EndSlow();
  void SetTrail(bool on);

  engine::Vec3 _to = ambulanceBotPosition;
  int _boostStack = 0;
  bool _finished = false;
  engine::ListenerId _carListener = 0;
  float _elapsed = 0;  // the gauge's value, kept here too so a missing gauge still ends the drive
};
