#pragma once
// EyeCare: the treatment of the patient EyeLobby chose. Four tools come one after the other, each
// dragged by the child: the flashlight finds the dirt hidden around the eye, the inhaler blows
// the found dirt away (held over each speck for a while), the tweezers dip into the medicine
// bottle and dab each heart mark a few times, and the eye drop is held over each eye. Then the
// patient, refreshed, says so; the first visit goes back to the waiting room for the other
// patient, the second on to the ending.
//
// The hold targets (dirt, eyes) carry a Timer that runs only while the tool is over them, so
// the hold adds up over several touches; the timer's end is the success. Only a change of target
// starts or stops a target's sound and throb, so nothing piles up frame by frame.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "eye/eye_lobby.h"
#include "scene/flash/flash_object.h"
#include "scene/flow/game_base.h"

#include <functional>
#include <memory>
#include <vector>

struct EyeData;
namespace engine {
class GameObject;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class EyeCare : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  enum class ETool { Flashlight = 0, Inhaler = 1, Tweezers = 2, EyeDrop = 3, None = 4 };
  enum class ETweezerPurpose { Bottle = 0, FindHeart = 1, TouchHeart = 2 };

  // ---- scene data ----
  std::shared_ptr<const EyeData> data;
  engine::Ref<engine::GameObject> ending;
  engine::Ref<FlashObject> wexo;  // children "Dirty" ("Group 0", "Group 1"), "Heart", "Eyes"
  engine::Ref<FlashObject> bima;
  engine::Ref<FlashObject> flashlight;  // still "light"
  engine::Ref<FlashObject> inhaler;
  engine::Ref<FlashObject> tweezer;
  engine::Ref<FlashObject> bottle;   // its collision collider takes the dip
  engine::Ref<FlashObject> eyeDrop;  // animation "drop"
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<engine::GameObject> cleanEffect;
  engine::Ref<engine::GameObject> tweezerDragGuide;
  engine::Ref<engine::GameObject> tweezerTouchGuide;
  engine::Ref<engine::GameObject> eyeDropGuide;

  // ---- tools ----
  void StartTool(FlashObject* tool, engine::Vec3 start, engine::Vec3 to,
                 std::function<void()> onEnded = nullptr);
  void StopTool(FlashObject* tool, std::function<void()> onEnded = nullptr);

  // ---- what a visit stands at (read by tests and the play-through bot) ----
  ETool CurrentTool() const { return _currentTool; }
  ETweezerPurpose TweezerPurpose() const { return _tweezerPurpose; }
  FlashObject* TargetCharacter() const { return _targetChr.Get(); }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& DirtyList() const { return _dirtyList; }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& FoundList() const { return _foundList; }
  const std::vector<engine::Ref<engine::Transform>>& HeartList() const { return _heartList; }
  const std::vector<engine::Ref<engine::CircleCollider>>& EyeList() const { return _eyeList; }
  engine::Transform* TargetHeart() const { return _targetHeart.Get(); }
  int HeartTouchCount() const { return _heartTouchCount; }
  int SuccessCount() const { return _successCount; }
  bool Pressed() const { return _pressed; }

  static void Reflect(engine::TypeBuilder<EyeCare>& t);

  static constexpr engine::Vec3 TOOL_START_POSITION{0, 10, 0};
  static constexpr engine::Vec3 TOOL_WORK_POSITION{0, 0, 0};
  static constexpr engine::Vec3 TWEEZER_APPEAR_POSITION{-1.81f, -1.64f, 0};
  static constexpr engine::Vec3 BOTTLE_APPEAR_POSITION{3.37f, -1.68f, 0};
  static constexpr engine::Vec3 TWEEZER_BOTTLE_ANIM_POSITION{3.37f, 1.32f, 0};
  static constexpr engine::Vec3 ENDING_CHARACTER_POSITION{0, 2, 0};
  static constexpr engine::Vec3 ENDING_CHARACTER_SCALE{0.4f, 0.4f, 1};
  static constexpr int TWEEZER_DRAG_Z = 24;
  static constexpr int TWEEZER_Z = 22;
  // World distances within which a tool acts on a target.
  static constexpr float FIND_DISTANCE = 0.75f;
  static constexpr float INHALE_DISTANCE = 0.5f;
  static constexpr float HEART_DISTANCE = 0.5f;
  static constexpr float HEART_TOUCH_PAUSE = 0.35f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  const EyeData& Data() const;
  std::vector<FlashObject*> Tools() const;
  UserInput* InputOf(FlashObject* tool) const;
  void Subscribe(FlashObject* tool, void (EyeCare::*press)(), void (EyeCare::*release)(),
                 void (EyeCare::*drag)());

  // Set-up of a visit.
  void ActiveCharacter();
  void InitDirty();
  void InitHeart();
  void InitEye();

  // Flashlight: finding the dirt.
  void UseFlashLight();
  void OnClickStartFlashlight();
  void OnClickEndFlashlight();
  void OnDragFlashlight();
  void SuccessFlashLight();

  // Inhaler: blowing it away.
  void UseInhaler();
  void OnClickStartInhaler();
  void OnClickEndInhaler();
  void UpdateInhaler();
  void ReleaseDirty();
  void OnClearDirty(engine::SpriteRenderer* dirt);
  void SuccessRemoveDirty();

  // Tweezers: medicine on the hearts.
  void UseTweezer();
  void OnClickStartTweezer();
  void OnClickEndTweezer();
  void OnDragTweezer();
  void DipTweezer();
  void LockOnHeart(engine::Transform* heart);
  void TouchHeart();
  void FinishHeart();
  void SetHeartsPulsing(bool pulsing);
  void SuccessTweezer();

  // Eye drop.
  void UseEyeDrop();
  void OnClickStartEyeDrop();
  void OnClickEndEyeDrop();
  void UpdateEyeDrop();
  void ReleaseEyeDrop();
  void OnEyeDropEnded(engine::CircleCollider* eye);

  void CEnding();

  ETool _currentTool = ETool::None;
  engine::Ref<FlashObject> _targetChr;
  std::vector<engine::Ref<engine::SpriteRenderer>> _dirtyList;
  std::vector<engine::Ref<engine::SpriteRenderer>> _foundList;
  std::vector<engine::Ref<engine::Transform>> _heartList;
  std::vector<engine::Ref<engine::CircleCollider>> _eyeList;
  engine::Ref<engine::SpriteRenderer> _targetDirty;
  ETweezerPurpose _tweezerPurpose = ETweezerPurpose::Bottle;
  engine::Ref<engine::Transform> _targetHeart;
  int _heartTouchCount = 0;
  engine::Ref<engine::CircleCollider> _targetEye;
  int _successCount = 0;
  bool _pressed = false;
};
