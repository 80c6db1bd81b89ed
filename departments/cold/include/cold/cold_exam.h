#pragma once
// The cold clinic's examination. Ruvo has caught a cold; the nurse Bima helps. ColdIntro opens the
// visit, ColdTempurature measures the temperature with the thermometer held in the ear, and
// ColdExamine listens with the stethoscope held on the body, then sweeps a magnifier over the
// question marks in the open mouth. Each finished examination pops its icon into the row of
// done-items.
#include "cold/cold_data.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"

#include <memory>
#include <vector>

class FlashObject;
namespace engine {
class CircleCollider;
class GameObject;
class SpriteRenderer;
class Transform;
namespace ui {
class Slider;
}
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class ColdIntro : public GameBase {
 public:
  static void Reflect(engine::TypeBuilder<ColdIntro>& t);

 protected:
  void OnEnable() override;

 private:
  engine::Routine CIntro();
  bool _musicStarted = false;
};

class ColdTempurature : public GameBase {
 public:
  std::shared_ptr<const ColdData> data;
  engine::Ref<engine::GameObject> uiCanvas;  // the done-items row
  engine::Ref<FlashObject> tempurature;      // the thermometer
  engine::Ref<FlashObject> bima;             // "worry"
  engine::Ref<engine::GameObject> tempuratureResult;
  engine::Ref<engine::CircleCollider> ruvoEar;
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<engine::GameObject> dragGuide;
  engine::Ref<engine::ui::Slider> gauge;
  engine::Ref<engine::Transform> itemUI;

  void TempuratureDone();
  void ActiveDoneUI();

  bool Pressed() const { return _pressed; }

  static constexpr float RETURN_TIME = 0.15f;
  static constexpr float RESULT_TIME = 2;

  static void Reflect(engine::TypeBuilder<ColdTempurature>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine CIntro();
  void OnClickStart();
  void OnDrag();
  void OnClickEnd();
  bool GaugeShown() const;
  void ShowGauge(bool shown);
  bool InEar() const;

  bool _pressed = false;
  bool _introStarted = false;
};

class ColdExamine : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;
  enum class EStep { None = 0, Body = 1, Mouth = 2 };

  std::shared_ptr<const ColdData> data;
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<engine::GameObject> uiCanvas;
  engine::Ref<engine::ui::Slider> gauge;
  engine::Ref<FlashObject> ruvoBody;  // "sigh"; its collider is where the stethoscope listens
  engine::Ref<UserInput> screenInput;
  engine::Ref<engine::GameObject> holdGuide;
  engine::Ref<engine::GameObject> scope;
  engine::Ref<engine::Transform> scopeUI;
  engine::Ref<engine::GameObject> ruvoMouth;
  std::vector<engine::Ref<engine::Transform>> questionMarkList;
  engine::Ref<engine::GameObject> alert;
  engine::Ref<FlashObject> magnify;
  engine::Ref<engine::Transform> magnifyUI;

  static constexpr float QUESTIONMARK_SCALE = 0.15f;

  engine::Routine CExamineBody();
  engine::Routine CScopeDone();
  engine::Routine CExamineMouth();
  engine::Routine CMagnifyDone();
  void ActiveDoneUI(engine::Transform* icon);

  EStep Step() const { return _step; }
  bool Pressed() const { return _pressed; }

  static void Reflect(engine::TypeBuilder<ColdExamine>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine CIntro();
  void OnScreenStart();
  void OnScreenEnd();
  void OnMagnifyStart();
  void OnMagnifyDrag();
  void OnMagnifyEnd();
  bool GaugeShown() const;
  void ShowGauge(bool shown);

  EStep _step = EStep::None;
  bool _pressed = false;
  bool _introStarted = false;
};
