#pragma once
// SkinCutScene says "let's treat" and hands over once it has been said. SkinApplyMedicine is the
// treatment: the child rubs the ointment's cap until it has turned open, drags the tube onto the
// swab's tip to squeeze cream onto it, drags the swab onto each scar of the left hand (it locks
// on) and taps the scar to dab it; a sparkle, then the right hand; then the tube comes back closed
// and the same is done for the two halves of the face. The first visit of a load fades out and
// goes back to the examination; the second goes on to the pharmacy.
//
// The cap-rub trail is held by a checked handle and destroyed only while it still exists,
// whichever of the release, the opening and its own lifetime comes first.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"
#include "skin/skin_data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FlashObject;
namespace engine {
class Animator;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class SkinCutScene : public GameBase {
 public:
  static void Reflect(engine::TypeBuilder<SkinCutScene>& t);

 protected:
  void OnEnable() override;
};

class SkinApplyMedicine : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;
  enum class EMedicineStep { None = 0, LeftHand = 1, RightHand = 2, LeftFace = 3, RightFace = 4 };

  // ---- scene data ----
  std::shared_ptr<const SkinData> data;
  engine::Ref<engine::SpriteRenderer> bg;
  std::vector<std::shared_ptr<const engine::Sprite>> bgSprites;  // by patient
  std::vector<engine::Ref<engine::GameObject>> leftHands, rightHands, leftFaces, rightFaces;
  engine::Ref<FlashObject> medicine;
  engine::Ref<engine::Animator> cap;
  engine::Ref<UserInput> capArea;
  engine::Ref<FlashObject> swab;
  engine::Ref<engine::Transform> cream;
  engine::Ref<engine::GameObject> dragCapGuide;
  engine::Ref<engine::GameObject> touchSwabGuide;
  engine::Ref<engine::GameObject> cleanEffect;

  void AppearMedicine();
  void AppearSwab();
  void ReadySwab();
  void ShowScarTarget(engine::GameObject* target, engine::Vec3 showPosition);
  void AppearRightHand();
  void AppearRightFace();
  void SuccessOpenCap();
  void SuccessMedicine();
  void SuccessSwab(UserInput* scar);
  void OnClickScar(UserInput* targetScar);
  void ActiveSwab();
  void SuccessScarCare();
  void ShowCleanEffect(std::function<void()> onEnded);
  void EndCare();
  void MoveObject(engine::Component* obj, engine::Vec3 to, std::function<void()> onEnded = nullptr);
  engine::Routine CSpinCap(std::function<void()> onEnded);

  void OnClickStartCap();
  void OnClickEndCap();
  void OnDragCap();
  void OnClickStartMedicine();
  void OnClickEndMedicine();
  void OnDragMedicine();
  void OnClickStartSwab();
  void OnClickEndSwab();
  void OnDragSwab();

  // ---- what the treatment stands at (read by tests and the play-through bot) ----
  EMedicineStep MedicineStep() const { return _medicineStep; }
  const std::vector<engine::Ref<UserInput>>& FindingScarList() const { return _findingScarList; }
  float TotalDragDistance() const { return _totalDragDistance; }
  int SpinCount() const { return _spinCount; }
  int SuccessCount() const { return _successCount; }
  engine::GameObject* DragParticle() const { return _dragParticle.Get(); }
  bool Spinning() const { return _spinning; }
  // The part shown now (none between parts).
  engine::GameObject* CurrentPart() const;

  static constexpr engine::Vec3 CAP_START_POSITION{0, 2.47f, 0};
  static constexpr engine::Vec3 MEDICINE_START{0, -10, 0};
  static constexpr engine::Vec3 MEDICINE_SHOW{0, -0.5f, 0};
  static constexpr engine::Vec3 MEDICINE_USE_ANGLE{0, 0, 120};
  static constexpr engine::Vec3 MEDICINE_USE_POSITION{2.14f, -0.89f, 0};
  static constexpr engine::Vec3 MEDICINE_READY_POSITION{3.24f, 1.72f, 0};
  static constexpr engine::Vec3 MEDICINE_READY_ROTATION{0, 0, 90};
  static constexpr engine::Vec3 SWAB_START{-15, -3.15f, 0};
  static constexpr engine::Vec3 SWAB_SHOW{-3.27f, -3.15f, 0};
  static constexpr engine::Vec3 SWAB_READY_POSITION{4.83f, -1.53f, 0};
  static constexpr engine::Vec3 SWAB_READY_ROTATION{0, 0, 120};
  static constexpr engine::Vec3 SWAB_FIX_TO_SCAR_OFFSET{1.84f, -1.8f, 0};
  static constexpr engine::Vec3 HAND_START{0, 12, 0};
  static constexpr engine::Vec3 HAND_SHOW{0, 2.41f, 0};
  static constexpr engine::Vec3 FACE_START{0, -12, 0};
  static constexpr engine::Vec3 FACE_SHOW{0, 0, 0};
  static constexpr float TRAIL_AFTER_RELEASE = 1;
  static constexpr float CLEAN_TIME = 2;

  static void Reflect(engine::TypeBuilder<SkinApplyMedicine>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const SkinData& Data() const;
  UserInput* InputOf(FlashObject* o) const;
  void SetInteractable(FlashObject* o, bool on);
  void DestroyDragParticle();
  void PlayPartAnimation(engine::GameObject* part);

  engine::Ref<engine::GameObject> _leftHand, _rightHand, _leftFace, _rightFace;
  engine::Ref<FlashObject> _selectSwab;
  engine::Vec3 _prevPosition;
  float _totalDragDistance = 0;
  int _spinCount = 0;
  std::vector<engine::Ref<UserInput>> _findingScarList;
  int _successCount = 0;
  engine::Ref<engine::GameObject> _dragParticle;
  EMedicineStep _medicineStep = EMedicineStep::None;
  engine::Ref<engine::GameObject> _currentPart;
  bool _spinning = false;
  bool _squeezing = false;  // the tube has reached the cream this round
};
