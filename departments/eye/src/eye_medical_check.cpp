/*
 * Plays an eye check in two steps: drag the flashlight onto the doctor, then hold the doctor until
 * a gauge fills. The drag handler only records whether the light is over the doctor; OnUpdate
 * times that overlap and calls HandOverFlashlight, which hides the light and makes the doctor
 * touchable. Pressing the doctor shows the gauge, and its being shown is what tells OnUpdate to
 * fill it. Releasing empties it, while a full gauge sets _charged and moves the game on. OnEnable
 * resets this state, so the scene can be visited again.
 */
#include "eye/eye_medical_check.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/slider.h"
#include "eye/eye_data.h"
#include "eye/eye_lobby.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/guide_hand_drag.h"

#include <cctype>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Vorlin::Module::Sound::SoundManager;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void StopSound(const std::string& key) {
  if (auto* manager = SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

}  // namespace

// Without an assigned asset, callers share one default-built EyeData. Both statics belong to the
// function, so the error is logged once for the whole run, not once per call or visit.
const EyeData& EyeMedicalCheck::Data() const {
  static const EyeData fallback;
  if (data) return *data;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("EyeMedicalCheck: no EyeData; using the built-in tuning");
  }
  return fallback;
}

// Null when there is no doctor, so callers test the result before using it.
EyeMedicalCheck::UserInput* EyeMedicalCheck::DoctorInput() const {
  return doctor ? doctor->UserInput() : nullptr;
}

// Doubles as the "doctor is being held" state, set by OnClickStartDoctor and cleared by
// OnClickEndDoctor.
bool EyeMedicalCheck::GaugeShown() const { return holdGauge && holdGauge->gameObject()->ActiveSelf(); }

void EyeMedicalCheck::SetGaugeShown(bool shown) {
  if (holdGauge) holdGauge->gameObject()->SetActive(shown);
}

void EyeMedicalCheck::OnEnable() {
  GameBase::OnEnable();
  _dragOnGando = false;
  _dragTimer = 0;
  _charged = false;
  if (UserInput* input = flashlight.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartFlashlight(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndFlashlight(); }, this);
    input->onDrag.AddListener([this] { OnDragFlashlight(); }, this);
  } else {
    engine::LogError("EyeMedicalCheck: the flashlight is missing");
  }
  if (UserInput* input = DoctorInput()) {
    input->onClickStart.AddListener([this] { OnClickStartDoctor(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndDoctor(); }, this);
  } else {
    engine::LogError("EyeMedicalCheck: the doctor has no UserInput");
  }
  SetShown(dragGuide.Get(), true);
  InitCharacter();
  InitGauge();
  InitFlashlight();
  SoundManager::Instance()->StopAllNarr();
  VEM::PlaySound(this, "mag_glass");
}

void EyeMedicalCheck::OnDisable() {
  // Each visit subscribes afresh: leaving the old listeners would run every handler twice on
  // the second visit.
  if (UserInput* input = flashlight.Get()) {
    input->onClickStart.RemoveListenersOf(this);
    input->onClickEnd.RemoveListenersOf(this);
    input->onDrag.RemoveListenersOf(this);
  }
  if (UserInput* input = DoctorInput()) {
    input->onClickStart.RemoveListenersOf(this);
    input->onClickEnd.RemoveListenersOf(this);
  }
  GameBase::OnDisable();
}

void EyeMedicalCheck::InitCharacter() {
  if (patient) {
    std::string name = engine::Registry::EnumName(EyeLobby::SelectCharacter);
    // Animation names are lower case, so Wexo plays "wexo". The cast matters because tolower is
    // undefined for negative char values.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    patient->PlayAnimation(name);
  }
  // The doctor stays locked until HandOverFlashlight, so the hold step cannot start before the
  // drag step is done.
  if (UserInput* input = DoctorInput()) input->SetInteractable(false);
  if (doctor) doctor->ShowImage("idle");
}

void EyeMedicalCheck::InitGauge() {
  engine::ui::Slider* gauge = holdGauge.Get();
  if (!gauge) {
    engine::LogError("EyeMedicalCheck: the gauge is missing");
    return;
  }
  // A full charge on an earlier visit left the gauge faded out; this brings it back at once,
  // before it is hidden.
  VEM::FadeChildren(gauge, 1, 0);
  SetGaugeShown(false);
  // The maximum is in seconds and OnUpdate adds frame time, so the value is the time held. With a
  // maximum of 2, frames of 0.02 s fill it in about 100 frames.
  gauge->SetMaxValue(Data().eyeLightHoldTimeSec);
  gauge->SetValue(0);
}

void EyeMedicalCheck::InitFlashlight() {
  if (UserInput* input = flashlight.Get()) {
    input->gameObject()->SetActive(true);
    // An earlier visit may have left the light hidden over the doctor and its scale loop stopped,
    // so its state is rebuilt here.
    input->transform()->SetPosition(FLASHLIGHT_POSITION);
    input->SetInteractable(true);
    VEM::StopScaleLoop(input);
    VEM::StartScaleLoop(input, 1.1f, 1);
  }
  SetShown(lightToEye.Get(), false);
}

void EyeMedicalCheck::OnClickStartFlashlight() {
  VEM::PlaySound(this, "touch_tool");
  if (flashlight) VEM::StopScaleLoop(flashlight.Get());
}

void EyeMedicalCheck::OnDragFlashlight() {
  SetShown(dragGuide.Get(), false);
  engine::Collider* area = doctor ? doctor->CollisionCollider() : nullptr;
  const Vec3 p = flashlight ? flashlight->transform()->Position() : Vec3();
  // The test uses the light's own x and y, not the pointer, and ignores depth. With no doctor or
  // collider it counts as outside.
  if (area && area->OverlapPoint(engine::Vec2(p.x, p.y))) {
    _dragOnGando = true;
  } else {
    // Leaving the doctor restarts the count, so the stay must be unbroken: with a limit of 0.5 s,
    // 0.3 s over, out and back again still needs more than 0.5 s.
    _dragTimer = 0;
    _dragOnGando = false;
  }
}

void EyeMedicalCheck::OnClickEndFlashlight() {
  // On the doctor the hand-over comes by itself.
  if (_dragOnGando) return;
  UserInput* input = flashlight.Get();
  if (!input) return;
  VEM::PlaySound(this, "return_obj");
  // Locked for the flight back, so the light cannot be grabbed while the tween moves it; the
  // completion handler unlocks it.
  input->SetInteractable(false);
  // Kill takes the transform, the same tag the new tween gets below, so a return still running is
  // replaced rather than fought over.
  engine::TweenManager::Kill(input->transform());
  // The completion handler runs RETURN_TIME later, so it holds these handles and checks both
  // before touching either object.
  engine::Ref<EyeMedicalCheck> self(this);
  engine::Ref<UserInput> light(input);
  engine::tween::Move(input->transform(), input->StartPosition, RETURN_TIME)
      .SetTag(input->transform())
      .OnComplete([self, light] {
        if (!self || !light) return;
        light->SetInteractable(true);
        VEM::StopScaleLoop(light.Get());
        VEM::StartScaleLoop(light.Get(), 1.1f, 1);
        SetShown(self->dragGuide.Get(), true);
        // Play restarts the hint: a tap without a drag never adds a second loop.
        if (auto* hint = self->dragGuide ? self->dragGuide->GetComponent<Guide_HandDrag>() : nullptr)
          hint->Play();
      })
      .SetLink(self);
}

void EyeMedicalCheck::HandOverFlashlight() {
  // Cleared first, or OnUpdate would hand over again on the next frame.
  _dragOnGando = false;
  // Narration is stopped before the new line starts; the other way round could cut that line off.
  SoundManager::Instance()->StopAllNarr();
  VEM::PlaySound(this, "lets_look");
  VEM::PlaySound(this, "common_star_particle");
  if (doctor) Vorlin::VorlinEffect::Instance()->ShowStar360(doctor->transform()->Position(), 1);
  if (flashlight) flashlight->gameObject()->SetActive(false);
  if (doctor) doctor->PlayAnimation("check");
  if (UserInput* input = DoctorInput()) input->SetInteractable(true);
  SetShown(holdGuide.Get(), true);
}

void EyeMedicalCheck::OnClickStartDoctor() {
  if (doctor) VEM::ScaleUpDown(doctor.Get(), 1.02f, 0.08f);
  VEM::PlaySound(this, "light_eye");
  SetShown(holdGuide.Get(), false);
  SetShown(lightToEye.Get(), true);
  SetGaugeShown(true);
}

// The gauge drops to zero on release, so short holds do not add up: 1.5 s of a 2 s hold is lost.
void EyeMedicalCheck::OnClickEndDoctor() {
  StopSound("light_eye");
  SetShown(lightToEye.Get(), false);
  SetGaugeShown(false);
  if (holdGauge) holdGauge->SetValue(0);
}

void EyeMedicalCheck::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  // The flag survives letting go, so a light dropped on the doctor keeps counting until the
  // hand-over.
  if (_dragOnGando) {
    _dragTimer += dt;
    if (_dragTimer > HAND_OVER_TIME) HandOverFlashlight();
  }
  // A charged gauge is still active while it fades out, so being shown is not enough to decide
  // whether to fill it.
  if (GaugeShown() && !_charged) {
    engine::ui::Slider* gauge = holdGauge.Get();
    gauge->SetValue(gauge->Value() + dt);
    if (gauge->Value() >= gauge->MaxValue()) OnFullChargedGauge();
  }
}

void EyeMedicalCheck::OnFullChargedGauge() {
  if (_charged) return;
  // Set once per visit, so NextGame is requested a single time.
  _charged = true;
  StopSound("light_eye");
  if (holdGauge) VEM::FadeChildren(holdGauge.Get(), 0, 1);
  if (UserInput* input = DoctorInput()) input->SetInteractable(false);
  // The one-second wait matches the gauge's fade above.
  NextGame(nullptr, 1);
}

// The registered names are plain strings, so renaming a member does not change them.
void EyeMedicalCheck::Reflect(engine::TypeBuilder<EyeMedicalCheck>& t) {
  t.Base<GameBase>()
      .Field("data", &EyeMedicalCheck::data)
      .Field("doctor", &EyeMedicalCheck::doctor)
      .Field("patient", &EyeMedicalCheck::patient)
      .Field("flashlight", &EyeMedicalCheck::flashlight)
      .Field("dragGuide", &EyeMedicalCheck::dragGuide)
      .Field("holdGuide", &EyeMedicalCheck::holdGuide)
      .Field("holdGauge", &EyeMedicalCheck::holdGauge)
      .Field("lightToEye", &EyeMedicalCheck::lightToEye);
}
