#pragma once
// SkinCareBase: the germ care on the patient's hand (SkinCareHand) and face (SkinCareFace). The
// germs start out of sight; the magnifier swept over the skin reveals them one per drag event.
// When all are found the magnifier leaves, the screen dims, the germs wander over the view above
// the banner and each must be tapped several times until it dies; after the last one has faded
// the visit goes on.
//
// A germ's HP is its state: 1 hidden, 0 found (or dead once its input is off), n > 0 taps left.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"
#include "skin/skin_data.h"

#include <memory>
#include <vector>

class FlashObject;
class CameraController;
namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class SkinCareBase : public GameBase {
 public:
  // ---- scene data ----
  std::shared_ptr<const SkinData> data;
  engine::Ref<FlashObject> magnifyGlass;
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<CameraController> camController;

  void InitGerms(engine::Transform* targetRoot, SkinData::Range scaleRange, SkinData::Range rotateRange);
  void InitMagnifyGlass();
  void AutoMoveFloatingVirus();
  void OnClickStartGerm(FlashObject* germ);
  void OnClickStartMagnifyGlass();
  void OnDragMagnifyGlass();
  void OnClickEndMagnifyGlass();

  // The rectangle the germs wander in: the camera's view less the banner's strip at the bottom.
  engine::Rect WanderRect() const;

  const std::vector<engine::Ref<FlashObject>>& GermList() const { return _germList; }
  int FindCount() const { return _findCount; }
  int KillCount() const { return _killCount; }

  static constexpr float DIM_ALPHA = 0.5f;
  static constexpr float DIM_TIME = 2;
  static constexpr float MAGNIFY_AWAY_Y = -10;

  static void Reflect(engine::TypeBuilder<SkinCareBase>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  const SkinData& Data() const;

 private:
  std::vector<engine::Ref<FlashObject>> _germList;
  int _findCount = 0;
  int _killCount = 0;
  bool _wandering = false;  // the search is over for this visit
};

class SkinCareHand : public SkinCareBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> hands;  // by SkinMedicalCheck::ECharacter

  engine::Transform* InitHand();

  static constexpr float HAND_MOVE_TIME = 1;

  static void Reflect(engine::TypeBuilder<SkinCareHand>& t);

 protected:
  void OnEnable() override;
};

class SkinCareFace : public SkinCareBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> faces;  // by SkinMedicalCheck::ECharacter

  engine::Transform* InitFace();

  static void Reflect(engine::TypeBuilder<SkinCareFace>& t);

 protected:
  void OnEnable() override;
};
