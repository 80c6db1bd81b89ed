/*
 * Runs one visit's drive from a reset in OnEnable to the exit in Goal. Touches only choose the
 * target lane in _to; OnUpdate moves the ambulance there, advances the gauge and tests the
 * generator's live cars for hits. A hit changes the global time scale through Boost or Crash, and
 * a delayed EndBoost or EndSlow sets it back to 1. Since movement and gauge both use the frame's
 * delta time, a faster game also fills the gauge sooner.
 */
#include "ambulance/ambulance_drive.h"

#include "ambulance_internal.h"
#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/position_getter.h"
#include "scene/flash/swf_clip_effects.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace ambulance;

namespace {

// Exact float comparison is enough here, because _to is only ever assigned one of the two lane
// constants.
bool SameLane(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Without a divider the border is the middle of the lanes: (-0.83 + -3.05) / 2 = -1.94.
float LineY(const engine::Transform* line) {
  return line ? line->Position().y : (AmbulanceDrive::TOP_Y + AmbulanceDrive::BOT_Y) / 2;
}

}  // namespace

void AmbulanceDrive::OnCreate() {
  GameBase::OnCreate();
  if (!lineDivide) engine::LogError("AmbulanceDrive: lineDivide is missing; the lanes divide half way");
  if (!ambulance) engine::LogError("AmbulanceDrive: the ambulance is missing; nothing can drive");
  if (FlashObjectGenerator* generator = carGenerator.Get()) {
    // Cars start at the generator's own x, on exactly the two lane heights, so they line up with
    // the ambulance's positions.
    const float x = generator->transform()->Position().x;
    generator->Init(
        std::make_shared<PositionGetter_RandomPoints>(std::vector<Vec3>{{x, TOP_Y, 0}, {x, BOT_Y, 0}}));
  } else {
    engine::LogError("AmbulanceDrive: carGenerator is missing; no cars come");
  }
}

const AmbulanceData& AmbulanceDrive::Data() const {
  // Returned by reference, so it has to outlive the call. The logged flag is static too: Data() is
  // asked every frame and would otherwise fill the log.
  static const AmbulanceData fallback;
  if (data) return *data;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("AmbulanceDrive: no AmbulanceData; using the built-in tuning");
  }
  return fallback;
}

void AmbulanceDrive::OnEnable() {
  GameBase::OnEnable();
  // A boost whose end fell after the last hand-over was dropped with it: start clean, so it
  // cannot keep this visit fast or its trail on.
  _boostStack = 0;
  SetTrail(false);
  if (motionClip) motionClip->Clear();
  _finished = false;

  // Target and position are set together; with the target alone, the ambulance would start the
  // visit by sliding over from where the last one left it.
  _to = ambulanceBotPosition;
  if (ambulance) {
    ambulance->transform()->SetPosition(ambulanceBotPosition);
    VEM::SetZOrderRecursive(ambulance->gameObject(), AMBULANCE_BOT_ZORDER);
  }
  if (engine::ui::Slider* slider = gauge.Get()) {
    slider->SetMaxValue(Data().driveTime);
    slider->SetValue(0);
    // Goal fades the gauge out, so each visit has to bring it back, here in no time.
    VEM::FadeChildren(slider->gameObject(), 1, 0);
  } else {
    engine::LogError("AmbulanceDrive: the gauge is missing; the drive still ends after {} s",
                     Data().driveTime);
  }
  _elapsed = 0;
  HideAll(roadTypeList);
  if (!roadTypeList.empty()) SetShown(VEM::SelectRandom(roadTypeList).Get(), true);

  if (UserInput* input = screenInput.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);
    input->onDrag.AddListener([this] { OnDragScreen(); }, this);
    input->SetInteractable(true);
  }
  if (carGenerator)
    _carListener =
        carGenerator->OnObjectCreate.AddListener([this](FlashObject* car) { OnGenerateCar(car); }, this);
  VEM::DelaySec(this, GENERATOR_START_DELAY, [this] {
    // The drive may have reached its goal before this delay is over; the test keeps cars from
    // coming after that.
    if (carGenerator && !_finished) carGenerator->Play();
  });
  VEM::PlaySound(this, "lets_drive");
  VEM::PlaySound(this, "siren");
}

void AmbulanceDrive::OnDisable() {
  StopSound("siren");
  if (screenInput) screenInput->RemoveAllListeners();
  if (carGenerator) {
    // OnEnable adds this listener on every visit. Left in place, it would make the next visit
    // handle each new car twice.
    carGenerator->OnObjectCreate.RemoveListener(_carListener);
    carGenerator->Stop();
  }
  _carListener = 0;
  GameBase::OnDisable();
}

void AmbulanceDrive::OnUpdate() {
  if (_finished) return;
  const float dt = engine::Time::DeltaTime();
  if (FlashObject* car = ambulance.Get()) {
    engine::Transform* t = car->transform();
    const Vec3 from = t->Position();
    const Vec3 delta = _to - from;
    const float distance = delta.Length();
    const float step = MOVE_SPEED * dt;
    // The last step lands exactly on the target instead of overshooting. At a frame of 0.02 s a
    // step is 0.16 units, so changing lanes, 2.22 units, takes about 0.28 s. A distance of 0 takes
    // the first branch, which also avoids dividing by zero.
    t->SetPosition(distance <= step ? _to : from + delta * (step / distance));
  }
  // Capped at the drive time, so the gauge never exceeds its maximum and the test for the end is
  // met exactly.
  _elapsed = std::min(_elapsed + dt, Data().driveTime);
  if (gauge) gauge->SetValue(_elapsed);
  if (_elapsed >= Data().driveTime) Goal();

  if (!ambulance || !carGenerator) return;
  const engine::Bounds hitBox = ambulance->GetCollisionBounds();
  // A snapshot: a car may leave the live list while the list is handled.
  const std::vector<engine::Ref<FlashObject>> cars = carGenerator->activeList;
  for (const auto& ref : cars) {
    FlashObject* car = ref.Get();
    // HP serves as a "not hit yet" flag: OnGenerateCar sets it to 1 and HandleCar to 0. Without
    // it, an obstacle would crash into the ambulance again on every frame of overlap.
    if (!car || car->HP == 0 || !car->GetCollisionBounds().Intersects(hitBox)) continue;
    HandleCar(car);
  }
}

// The tag decides the outcome. A boost car disappears when caught, while an obstacle stays visible
// and drives on; a car with neither tag is merely used up.
void AmbulanceDrive::HandleCar(FlashObject* car) {
  car->HP = 0;
  if (car->gameObject()->CompareTag("Correct")) {
    Boost();
    car->SetActive(false);
  } else if (car->gameObject()->CompareTag("Wrong")) {
    Crash();
  }
}

void AmbulanceDrive::Boost() {
  // Counts overlapping boosts. Each one schedules its own EndBoost, and only the one that brings
  // the count to 0 ends the speed and the trail. With a duration of 3 s and catches at 0 s and 2
  // s, the end at 3 s leaves a count of 1 and the boost lasts until 5 s.
  ++_boostStack;
  SetTrail(true);
  VEM::PlaySound(this, "speedup");
  Vorlin::VorlinEffect::Instance()->ShowStar360(ambulance->transform()->Position(), 1);
  engine::Time::SetTimeScale(Data().boostTimeScale);
  VEM::DelaySec(this, Data().boostDuration, [this] { EndBoost(); });
}

void AmbulanceDrive::Crash() {
  SetTrail(false);
  if (motionClip) motionClip->Clear();
  StopSound("siren");
  VEM::PlaySound(this, "crash");
  VEM::PlaySound(this, "opps");
  if (cameraTweener) cameraTweener->RestartById("shake");
  ambulance->Blink(0.1f, 0.5f, 3);
  engine::Time::SetTimeScale(Data().slowTimeScale);
  VEM::DelaySec(this, Data().slowDuration, [this] { EndSlow(); });
}

void AmbulanceDrive::EndBoost() {
  if (_boostStack > 0) --_boostStack;
  if (_boostStack != 0) return;
  engine::Time::SetTimeScale(1);
  SetTrail(false);
}

void AmbulanceDrive::EndSlow() {
  engine::Time::SetTimeScale(1);
  // Crash silenced the siren; it returns only while cars are still being generated, so not after
  // Goal has stopped the generator.
  if (carGenerator && carGenerator->IsPlaying()) VEM::PlaySound(this, "siren");
}

void AmbulanceDrive::SetTrail(bool on) {
  if (motionClip) motionClip->isOn = on;
}

// Acts only on a change of lane, so a drag, which calls this repeatedly, sounds the horn once per
// change. A touch exactly on the line changes nothing. The draw order switches at once, before the
// ambulance has moved across.
void AmbulanceDrive::UpdateAmbulancePosition(Vec3 p) {
  const float lineY = LineY(lineDivide.Get());
  if (p.y > lineY && !SameLane(_to, ambulanceTopPosition)) {
    VEM::PlaySound(this, "horn");
    _to = ambulanceTopPosition;
    if (ambulance) VEM::SetZOrderRecursive(ambulance->gameObject(), AMBULANCE_TOP_ZORDER);
  } else if (p.y < lineY && !SameLane(_to, ambulanceBotPosition)) {
    VEM::PlaySound(this, "horn");
    _to = ambulanceBotPosition;
    if (ambulance) VEM::SetZOrderRecursive(ambulance->gameObject(), AMBULANCE_BOT_ZORDER);
  }
}

void AmbulanceDrive::OnClickStartScreen() { UpdateAmbulancePosition(InputPosition()); }

void AmbulanceDrive::OnDragScreen() { UpdateAmbulancePosition(InputPosition()); }

void AmbulanceDrive::OnGenerateCar(FlashObject* car) {
  if (!car) return;
  const bool top = car->transform()->Position().y > LineY(lineDivide.Get());
  // The lower lane is nearer to the viewer: top car 1, ambulance on top 2, bottom car 3, ambulance
  // at the bottom 4.
  VEM::SetZOrderRecursive(car->gameObject(), top ? CAR_TOP_ZORDER : CAR_BOT_ZORDER);
  car->HP = 1;
  engine::Ref<FlashObject> carRef(car);
  // Speed-based, so extraCarSpeed is units per second and not a duration: 40 units at speed 10
  // take 4 s.
  engine::tween::MoveX(car->transform(), CAR_END_X, Data().extraCarSpeed).SetSpeedBased().SetLink(carRef);
}

void AmbulanceDrive::Goal() {
  if (_finished) return;
  _finished = true;
  // Reset before the exit, so a boost or crash still running does not speed up or stretch the
  // farewell.
  engine::Time::SetTimeScale(1);
  VEM::PlaySound(this, "success_game");
  SetTrail(false);
  if (screenInput) screenInput->SetInteractable(false);
  if (carGenerator) {
    carGenerator->Stop();
    carGenerator->DestroyAllWithFade(0.5f);
  }
  if (gauge) VEM::FadeChildren(gauge->gameObject(), 0, 1);
  const float hurry = VEM::PlaySound(this, "hurry");
  engine::Ref<AmbulanceDrive> self(this);
  auto leave = [self, hurry] {
    // Waits for whatever is left of the sound after the exit, plus 0.5 s. A sound of 3 s gives 3 -
    // 2 + 0.5 = 1.5 s; one of 1.5 s is already over and gives 0.5 s.
    if (self) self->NextGame(nullptr, std::max(0.0f, hurry - EXIT_TIME) + 0.5f);
  };
  if (!ambulance) {
    leave();
    return;
  }
  // Leaves along the lane it was heading for, so a change of lane cut short by the goal is
  // completed on the way out.
  engine::tween::Move(ambulance->transform(), Vec3(EXIT_X, _to.y, 0), EXIT_TIME)
      .SetEase(engine::Ease::InQuad)
      .SetLink(self)
      .OnComplete(leave);
}

void AmbulanceDrive::Reflect(engine::TypeBuilder<AmbulanceDrive>& t) {
  t.Base<GameBase>()
      .Field("data", &AmbulanceDrive::data)
      .Field("gauge", &AmbulanceDrive::gauge)
      .Field("roadTypeList", &AmbulanceDrive::roadTypeList)
      .Field("screenInput", &AmbulanceDrive::screenInput)
      .Field("lineDivide", &AmbulanceDrive::lineDivide)
      .Field("ambulance", &AmbulanceDrive::ambulance)
      .Field("carGenerator", &AmbulanceDrive::carGenerator)
      .Field("cameraTweener", &AmbulanceDrive::cameraTweener)
      .Field("motionClip", &AmbulanceDrive::motionClip)
      .Method("OnClickStartScreen", &AmbulanceDrive::OnClickStartScreen)
      .Method("OnDragScreen", &AmbulanceDrive::OnDragScreen)
      .Method("Goal", &AmbulanceDrive::Goal);
}
