#pragma once
// SkinMedicalCheck: the first step of a skin clinic visit. It picks the patient (at random on the
// first visit of a load, the other one on the second), opens the visit, lets the patient say what
// is wrong and then has the child hold the magnifier over the patient. TargetPatient tells every
// later skin step whose pictures to use.
//
// The complaint is paced by the length its play returns, as every other step is: a line that
// does not play (no row, no clip, no language, overlap limit) goes on at the next frame.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

class FlashObject;
namespace engine {
class Animator;
}
namespace Vorlin::Module::Input {
class UserInput;
}

class SkinMedicalCheck : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;
  enum class ECharacter { None = -1, Ruvo = 0, Bima = 1 };
  static constexpr int CHARACTER_COUNT = 2;

  // ---- scene data ----
  engine::Ref<FlashObject> patient;     // animations "ruvo", "bima"; its collider is the target
  engine::Ref<UserInput> magnifyGlass;  // draggable; an Animator with the parameter "idle"

  // The patient of the current visit; None once the step is created, so each load draws anew.
  static inline ECharacter TargetPatient = ECharacter::None;
  // TargetPatient as an index into the later steps' per-patient arrays (Ruvo's when none is set).
  static int PatientIndex();
  static constexpr const char* IDLE = "idle";
  static constexpr float HOVER_TIME = 0.5f;

  void SelectCharacter();
  void InitMagnify();
  void ShowMagnify();
  void TalkToDoctor(std::function<void()> onEnded);
  void Success();
  void OnClickStartMagnifyGlass();
  void OnDragMagnifyGlass();
  void OnClickEndMagnifyGlass();

  bool DragOnTarget() const { return _dragOnTarget; }
  float DragTimer() const { return _dragTimer; }
  bool MagnifyShown() const { return _magnifyShown; }

  static void Reflect(engine::TypeBuilder<SkinMedicalCheck>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Animator* MagnifyAnimator() const;
  void SetIdle(bool idle);

  bool _dragOnTarget = false;
  float _dragTimer = 0;
  bool _musicStarted = false;
  bool _magnifyShown = false;  // this visit's magnifier has popped up (it does so once)
  bool _succeeded = false;
};
