#pragma once
// The four first-aid games where the ambulance stops, one per patient as scene data chooses.
// Each lives on its own object, hidden until played, and hides itself again after its success.
//
//   CareMibu  every plaster onto a free spot of the wing
//   CareBima  the cream onto the finger, then the plaster over it
//   CareZuna  the swab onto the knee, then the bandage over it
//   CareRuvo  hold the patient while the bandage winds round the head (it winds on only while
//             held; the clip stops at each turn and an event there lets it go on)
//
// Each runs once per scene load (each patient is visited once), so its state is not reset.
// Items waiting to be used pulse; an item moving back takes no touches.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <functional>
#include <vector>

class FlashObject;
namespace engine {
class CircleCollider;
class FrameClipController;
class GameObject;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class CareBase : public engine::Component {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  engine::Ref<engine::GameObject> successEffect;

  virtual void Play(std::function<void()> onEnded);
  void Stop();
  // How many times the success ran (a game succeeds once).
  int SuccessCount() const { return _successCount; }

  static void Reflect(engine::TypeBuilder<CareBase>& t);

  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float PULSE_INTERVAL = 1;
  static constexpr float RETURN_TIME = 0.2f;
  static constexpr float APPLY_TIME = 0.2f;
  static constexpr float APPLIED_PULSE_TIME = 0.15f;
  static constexpr float SUCCESS_PAUSE = 0.5f;
  static constexpr float JUDGE_DISTANCE = 1.0f;

 protected:
  // The celebration, then Stop() once "success" has been heard and half a second more.
  void Success();
  // The return sound; the item goes back to `to` taking no touches, then pulses and takes touches.
  void ReturnItem(UserInput* item, engine::Vec3 to, const char* sound);
  static void Pulse(engine::Component* item);
  static bool Within(const engine::Component* item, engine::Vec3 goal);

  std::function<void()> _onEnded;
  int _successCount = 0;
};

class CareMibu : public CareBase {
 public:
  std::vector<engine::Ref<UserInput>> dragItemList;        // the plasters
  std::vector<engine::Ref<engine::GameObject>> applyList;  // the free spots; a spot leaves when used

  void Play(std::function<void()> onEnded) override;
  static void Reflect(engine::TypeBuilder<CareMibu>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDragPlaster(UserInput* plaster);
};

class CareBima : public CareBase {
 public:
  engine::Ref<FlashObject> medicine;
  engine::Ref<UserInput> bandage;
  engine::Ref<engine::CircleCollider> applyMedicine;  // the finger; its object shows the cream on it
  engine::Ref<engine::GameObject> applyBandage;
  engine::Ref<engine::GameObject> applyParticle;

  void Play(std::function<void()> onEnded) override;
  static void Reflect(engine::TypeBuilder<CareBima>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDragMedicine();
  void OnDragBandage();
};

class CareZuna : public CareBase {
 public:
  engine::Ref<UserInput> swab;
  engine::Ref<UserInput> bandage;
  engine::Ref<engine::GameObject> applySwab;
  engine::Ref<engine::GameObject> applyBandage;

  void Play(std::function<void()> onEnded) override;
  static void Reflect(engine::TypeBuilder<CareZuna>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDragSwab();
  void OnDragBandage();
};

class CareRuvo : public CareBase {
 public:
  engine::Ref<UserInput> characterInput;
  engine::Ref<engine::FrameClipController> character;  // the bandage winding round the head

  static constexpr float CHARACTER_PULSE_SCALE = 1.05f;
  static constexpr engine::Vec3 HEART_OFFSET{-2, 0.5f, 0};

  void Play(std::function<void()> onEnded) override;
  // Bound in scene data: each turn of the clip, and its end.
  void OnArounded();
  void OnEndedCharacterAnimation();
  bool Pressed() const { return _press; }

  static void Reflect(engine::TypeBuilder<CareRuvo>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _press = false;
};
