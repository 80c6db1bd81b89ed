#pragma once
// The three treatments of the emergency room, one per patient as scene data chooses; each lives
// on its own object, hidden until played, and hides itself again two seconds after its success.
//
//   Bandage  dip the cotton in the disinfectant, dab the head wound, then hold the bandage roll
//            over the head while the bandage winds (it winds only while the roll is there)
//   Cream    the ointment tube onto the finger, then the band-aid over the ointment
//   Gips     both cast halves onto the arm, then the ice pack, judged where the finger lets go
//
// Each runs once per scene load (each patient is treated once), so its state is not reset.
// Items waiting to be used pulse; pieces moving on their own take no touches. Positions are
// world positions (the treatments' roots sit at the origin).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"

#include <functional>

namespace engine {
class BoxCollider;
class FrameClipController;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class EmergencyCareBase : public engine::Component {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  // Shown at the success.
  engine::Ref<engine::GameObject> successEffect;

  virtual void Play(std::function<void()> onEnded) {}

  static void Reflect(engine::TypeBuilder<EmergencyCareBase>& t);

  static constexpr float PULSE_SCALE = 1.1f;
  static constexpr float PULSE_INTERVAL = 1;
  static constexpr float FLY_IN_TIME = 1;
  static constexpr float RETURN_TIME = 0.2f;
  static constexpr float SNAP_TIME = 0.1f;
  static constexpr float SUCCESS_DELAY = 2;

 protected:
  // "success_care", the effect, and after 2 s the callback and the object hidden.
  void Success();
  // All narration stops, `narration` plays, and the item moves to `rest` taking no touches;
  // there it takes touches again and pulses. `onArrived` runs last.
  void FlyIn(UserInput* item, engine::Vec3 rest, const char* narration, std::function<void()> onArrived = nullptr);
  // The item moves to `to` over 0.2 s taking no touches, then takes touches and pulses at `mul`.
  void MoveBack(UserInput* item, engine::Vec3 to, float mul = PULSE_SCALE);
  // Non-interactable at once (the finger lets go of it) and moved to `goal` over 0.1 s.
  engine::Routine CSnap(UserInput* item, engine::Vec3 goal);
  static void Pulse(UserInput* item, float mul = PULSE_SCALE, float interval = PULSE_INTERVAL);
  static void StopPulse(UserInput* item);
  static void SetInteractable(UserInput* item, bool interactable);
  static void Star(engine::Vec3 position);
  static bool Near(UserInput* item, engine::Vec3 goal, float distance);

  std::function<void()> _onEnded;
};

class Bandage : public EmergencyCareBase {
 public:
  engine::Ref<engine::Transform> bottle;
  engine::Ref<UserInput> cotton;
  engine::Ref<UserInput> roll;
  engine::Ref<engine::SpriteRenderer> cream;  // the disinfectant on the wound
  engine::Ref<engine::FrameClipController> headBandage;
  engine::Ref<engine::BoxCollider> headArea;
  engine::Vec3 cottonWetPosition{-3.63f, 1.2f, 0};
  engine::Vec3 cottonCreamPosition{0.6f, 2.34f, 0};
  engine::Vec3 rollPosition{4.37f, 0, 0};

  static constexpr int COTTON_Z_ORDER = 5;
  static constexpr int WET_Z_ORDER = -1;
  static constexpr float JUDGE_DISTANCE = 1;
  static constexpr float WINDING_PULSE_INTERVAL = 0.3f;

  void Play(std::function<void()> onEnded) override;
  bool Bandaging() const { return _bandaging; }
  void SetBandaging(bool bandaging);
  bool Wet() const { return _wet; }
  void AppearRoll();
  // Bound in scene data to the end of the bandage's clip.
  void OnCompleteHeadBandageAnimation();

  static void Reflect(engine::TypeBuilder<Bandage>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickStartCotton();
  void OnDragCotton();
  void OnClickEndCotton();
  void OnClickStartRoll();
  void OnDragRoll();
  void OnClickEndRoll();
  engine::Routine CDip();
  engine::Routine CApplyCream();

  bool _wet = false;
  bool _bandaging = false;
};

class Cream : public EmergencyCareBase {
 public:
  engine::Ref<UserInput> medicine;  // the ointment tube
  engine::Ref<UserInput> bandage;   // the band-aid
  engine::Ref<engine::Transform> cream;  // the ointment on the finger
  engine::Vec3 dragItemPosition{3.41f, 2.65f, 0};
  engine::Vec3 bandageGoalPosition{-0.74f, -0.32f, 0};
  engine::Vec3 medicineGoalPosition{1.2f, 1.6f, 0};

  static constexpr float JUDGE_DISTANCE = 1;
  static constexpr float TILT_ANGLE = 45;

  void Play(std::function<void()> onEnded) override;
  void AppearBandage();

  static void Reflect(engine::TypeBuilder<Cream>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickStartMedicine();
  void OnDragMedicine();
  void OnClickEndMedicine();
  void OnClickStartBandage();
  void OnDragBandage();
  void OnClickEndBandage();
  engine::Routine CApplyMedicine();
  engine::Routine CApplyBandage();
};

class Gips : public EmergencyCareBase {
 public:
  engine::Ref<UserInput> gipsLeft;
  engine::Ref<UserInput> gipsRight;
  engine::Ref<UserInput> icepack;
  engine::Ref<engine::GameObject> leftDragGuide;
  engine::Ref<engine::GameObject> rightDragGuide;
  engine::Ref<engine::GameObject> icepackDragGuide;
  engine::Vec3 leftPosition{-1.63f, 0.29f, 0};
  engine::Vec3 rightPosition{1.47f, 0.05f, 0};
  engine::Vec3 icepackPosition{4.18f, 3.56f, 0};
  engine::Vec3 icepackGoalPosition{-0.5f, 1, 0};

  static constexpr float GIPS_PULSE_SCALE = 1.05f;
  static constexpr float GIPS_JUDGE_DISTANCE = 2;
  static constexpr float ICEPACK_JUDGE_DISTANCE = 1.5f;

  void Play(std::function<void()> onEnded) override;
  void AppearIcepack();
  int SuccessCount() const { return _successCount; }

  static void Reflect(engine::TypeBuilder<Gips>& t);

 protected:
  void OnDisable() override;

 private:
  void AddHalfListeners(UserInput* half, engine::GameObject* guide, engine::Vec3 goal);
  engine::Routine CAttach(engine::Ref<UserInput> half, engine::Vec3 goal);
  void OnClickStartIcepack();
  void OnClickEndIcepack();
  engine::Routine CPlaceIcepack();

  int _successCount = 0;
};
