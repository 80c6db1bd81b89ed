/*
 * Treats a wound with ointment and then a band-aid, two draggable items that wait at the same
 * resting place one after the other. Play stores the end callback and flies the tube in; dragging
 * it to medicineGoalPosition starts CApplyMedicine, which grows the ointment, fades the tube and
 * calls AppearBandage. Dragging the band-aid to the ointment starts CApplyBandage, which ends in
 * the base class's Success. An item let go too early is sent back by its release handler.
 */
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "emergency/emergency_care.h"
#include "emergency_internal.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace emergency;

void Cream::OnEnable() {
  if (UserInput* m = medicine.Get()) {
    m->onClickStart.AddListener([this] { OnClickStartMedicine(); }, this);
    m->onDrag.AddListener([this] { OnDragMedicine(); }, this);
    m->onClickEnd.AddListener([this] { OnClickEndMedicine(); }, this);
  }
  if (UserInput* b = bandage.Get()) {
    b->onClickStart.AddListener([this] { OnClickStartBandage(); }, this);
    b->onDrag.AddListener([this] { OnDragBandage(); }, this);
    b->onClickEnd.AddListener([this] { OnClickEndBandage(); }, this);
  }
}

void Cream::OnDisable() {
  if (medicine) medicine->RemoveAllListeners();
  if (bandage) bandage->RemoveAllListeners();
}

void Cream::Play(std::function<void()> onEnded) {
  VEM::PlaySound(this, "ointment");
  gameObject()->SetActive(true);
  _onEnded = std::move(onEnded);
  if (!medicine || !bandage || !cream) {
    engine::LogError("Cream {}: the tube, band-aid or ointment is missing", gameObject()->Path());
  }
  // No narration key is passed, so FlyIn neither stops the running narration nor plays a line over
  // the sound started above.
  FlyIn(medicine.Get(), dragItemPosition, nullptr);
}

// ---------------------------------------------------------------- tube

void Cream::OnClickStartMedicine() {
  VEM::PlaySound(this, "touch_medicine");
  UserInput* m = medicine.Get();
  StopPulse(m);
  // The tilt carries the tube as its tag, which lets OnClickEndMedicine stop it halfway if the
  // touch is short.
  if (m) engine::tween::RotateLocal(m->transform(), Vec3(0, 0, TILT_ANGLE), RETURN_TIME).SetTag(m);
}

void Cream::OnDragMedicine() {
  if (!Near(medicine.Get(), medicineGoalPosition, JUDGE_DISTANCE)) return;
  SetInteractable(medicine.Get(), false);
  StartRoutine(CApplyMedicine());
}

engine::Routine Cream::CApplyMedicine() {
  UserInput* m = medicine.Get();
  engine::Ref<Cream> self(this);
  // The snap is not awaited, so the ointment starts growing while the tube is still moving. The
  // sound waits for the end of the snap and checks self, since the component may be gone by then.
  engine::tween::Move(m->transform(), medicineGoalPosition, SNAP_TIME).SetTag(m).OnComplete([self] {
    if (self) VEM::PlaySound(self.Get(), "apply_finger_medicine");
  });
  if (engine::Transform* ointment = cream.Get()) {
    auto grow = engine::tween::Scale(ointment, Vec3(1, 1, 1), 1);
    co_await grow;
    Star(ointment->Position());
  }
  VEM::FadeChildren(m, 0, 1);
  co_await engine::WaitSeconds(1);
  AppearBandage();
}

void Cream::OnClickEndMedicine() {
  UserInput* m = medicine.Get();
  if (!m) return;
  SetInteractable(m, false);
  // Stops the tilt begun at the touch. This has to come before the new rotation, which carries the
  // same tag and would be killed along with it.
  engine::TweenManager::Kill(engine::TweenTag(m));
  VEM::PlaySound(this, "return_medicine");
  engine::tween::RotateLocal(m->transform(), Vec3(0, 0, 0), RETURN_TIME).SetTag(m);
  MoveBack(m, dragItemPosition);
}

// ---------------------------------------------------------------- band-aid

void Cream::AppearBandage() { FlyIn(bandage.Get(), dragItemPosition, "band_aid"); }

void Cream::OnClickStartBandage() {
  VEM::PlaySound(this, "touch_bandage");
  StopPulse(bandage.Get());
}

void Cream::OnDragBandage() {
  // Nearness is judged against the ointment, but the band-aid then snaps to bandageGoalPosition,
  // which is set separately.
  if (!cream || !Near(bandage.Get(), cream->Position(), JUDGE_DISTANCE)) return;
  StartRoutine(CApplyBandage());
}

engine::Routine Cream::CApplyBandage() {
  co_await CSnap(bandage.Get(), bandageGoalPosition);
  VEM::PlaySound(this, "apply_finger_bandage");
  if (bandage) VEM::ScaleUpDown(bandage.Get(), PULSE_SCALE, 0.15f);
  Star(bandageGoalPosition);
  Success();
}

void Cream::OnClickEndBandage() {
  VEM::PlaySound(this, "return_bandage");
  MoveBack(bandage.Get(), dragItemPosition);
}

void Cream::Reflect(engine::TypeBuilder<Cream>& t) {
  t.Base<EmergencyCareBase>()
      .Field("medicine", &Cream::medicine)
      .Field("bandage", &Cream::bandage)
      .Field("cream", &Cream::cream)
      .Field("dragItemPosition", &Cream::dragItemPosition)
      .Field("bandageGoalPosition", &Cream::bandageGoalPosition)
      .Field("medicineGoalPosition", &Cream::medicineGoalPosition)
      .Method("AppearBandage", &Cream::AppearBandage);
}
