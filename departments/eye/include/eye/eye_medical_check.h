#pragma once
// EyeMedicalCheck: the examination. The child drags the flashlight onto Doctor Gando, who takes
// it; then the child holds the doctor while a gauge fills, which shines the light into the
// patient's eye. Letting go empties the gauge: the hold must be unbroken.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flow/game_base.h"

#include <memory>

struct EyeData;
class FlashObject;
namespace engine {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class EyeMedicalCheck : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  std::shared_ptr<const EyeData> data;
  engine::Ref<FlashObject> doctor;   // still "idle", animation "check"; a UserInput
  engine::Ref<FlashObject> patient;  // animations "wexo", "bima"
  engine::Ref<UserInput> flashlight;
  engine::Ref<engine::GameObject> dragGuide;  // carries a Guide_HandDrag
  engine::Ref<engine::GameObject> holdGuide;
  engine::Ref<engine::ui::Slider> holdGauge;
  engine::Ref<engine::GameObject> lightToEye;

  void InitCharacter();
  void InitGauge();
  void InitFlashlight();
  void OnClickStartFlashlight();
  void OnDragFlashlight();
  void OnClickEndFlashlight();
  void OnClickStartDoctor();
  void OnClickEndDoctor();
  void OnFullChargedGauge();

  bool DragOnGando() const { return _dragOnGando; }
  float DragTimer() const { return _dragTimer; }
  bool GaugeShown() const;

  static void Reflect(engine::TypeBuilder<EyeMedicalCheck>& t);

  static constexpr engine::Vec3 FLASHLIGHT_POSITION{0.96f, 1.76f, 0};
  static constexpr float HAND_OVER_TIME = 0.5f;
  static constexpr float RETURN_TIME = 0.2f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  const EyeData& Data() const;
  UserInput* DoctorInput() const;
  void HandOverFlashlight();
  void SetGaugeShown(bool shown);

  bool _dragOnGando = false;
  float _dragTimer = 0;
  bool _charged = false;  // the gauge was full once this visit
};
