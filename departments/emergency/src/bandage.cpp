/*
 * Treats a head wound in two drags: the cotton is dipped at the bottle and dabbed on the wound,
 * then the roll is held over the head while the bandage winds. Play stores the end callback and
 * starts the hint pulse; from there the input listeners drive the steps, with _wet choosing what a
 * cotton drag is tested against and _bandaging telling whether the winding runs. CDip and
 * CApplyCream take the cotton out of the child's hand while they move it, and the second hands
 * over to AppearRoll. OnCompleteHeadBandageAnimation closes the treatment through the base class's
 * Success.
 */
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "emergency/emergency_care.h"
#include "emergency_internal.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace emergency;

namespace {
constexpr const char* kBandageSound = "apply_head_bandage";
}

// The cream starts fully transparent and is faded in by CApplyCream. The listeners added here are
// taken off in OnDisable, so that enabling again does not make one touch run a handler twice.
void Bandage::OnEnable() {
  if (cream) cream->color = engine::Color(1, 1, 1, 0);
  if (UserInput* c = cotton.Get()) {
    c->onClickStart.AddListener([this] { OnClickStartCotton(); }, this);
    c->onDrag.AddListener([this] { OnDragCotton(); }, this);
    c->onClickEnd.AddListener([this] { OnClickEndCotton(); }, this);
  }
  if (UserInput* r = roll.Get()) {
    r->onClickStart.AddListener([this] { OnClickStartRoll(); }, this);
    r->onDrag.AddListener([this] { OnDragRoll(); }, this);
    r->onClickEnd.AddListener([this] { OnClickEndRoll(); }, this);
  }
}

void Bandage::OnDisable() {
  if (cotton) cotton->RemoveAllListeners();
  if (roll) roll->RemoveAllListeners();
}

void Bandage::Play(std::function<void()> onEnded) {
  VEM::PlaySound(this, "disinfect");
  gameObject()->SetActive(true);
  _onEnded = std::move(onEnded);
  // A missing part is logged and the treatment still starts, but the step that needs the part
  // cannot be finished.
  if (!cotton || !roll || !headBandage || !headArea) {
    engine::LogError("Bandage {}: the cotton, roll, head bandage or head area is missing", gameObject()->Path());
  }
  Pulse(cotton.Get());
}

// ---------------------------------------------------------------- cotton

void Bandage::OnClickStartCotton() {
  VEM::PlaySound(this, "touch_tweezer");
  StopPulse(cotton.Get());
  if (bottle) VEM::StartScaleLoop(bottle.Get(), PULSE_SCALE, PULSE_INTERVAL);
}

void Bandage::OnDragCotton() {
  if (!_wet) {
    if (!Near(cotton.Get(), cottonWetPosition, JUDGE_DISTANCE)) return;
    if (bottle) VEM::StopScaleLoop(bottle.Get());
    // Input goes off before the routine starts, so further drag events cannot start it a second
    // time. This sends no release either, so OnClickEndCotton does not pull the cotton back during
    // the dip.
    SetInteractable(cotton.Get(), false);
    StartRoutine(CDip());
  } else if (Near(cotton.Get(), cottonCreamPosition, JUDGE_DISTANCE)) {
    SetInteractable(cotton.Get(), false);
    StartRoutine(CApplyCream());
  }
}

// Snaps to cottonWetPosition, lifts by 1, dips by 1 and lifts again, so the cotton ends 1 unit
// above that point. Moves and pauses add up to 0.1 + 0.4 + 0.3 + 0.3 + 0.5 + 0.5 = 2.1 seconds
// before it can be dragged again.
engine::Routine Bandage::CDip() {
  engine::Transform* t = cotton->transform();
  auto toMouth = engine::tween::Move(t, cottonWetPosition, 0.1f);
  co_await toMouth;
  auto up = engine::tween::Move(t, Vec3(0, 1, 0), 0.4f).SetRelative();
  co_await up;
  VEM::PlaySound(this, "ready_tweezer");
  VEM::SetZOrderRecursive(cotton.Get(), WET_Z_ORDER);
  auto down = engine::tween::Move(t, Vec3(0, -1, 0), 0.3f).SetRelative();
  co_await down;
  auto upAgain = engine::tween::Move(t, Vec3(0, 1, 0), 0.3f).SetRelative();
  co_await upAgain;
  co_await engine::WaitSeconds(0.5f);
  if (bottle) VEM::FadeChildren(bottle.Get(), 0, 1);
  auto straighten = engine::tween::RotateLocal(t, Vec3(0, 0, 0), 0.5f);
  co_await straighten;
  VEM::SetZOrderRecursive(cotton.Get(), COTTON_Z_ORDER);
  SetInteractable(cotton.Get(), true);
  Pulse(cotton.Get());
  // From here on OnDragCotton aims at the wound instead of the bottle.
  _wet = true;
}

engine::Routine Bandage::CApplyCream() {
  auto move = engine::tween::Move(cotton->transform(), cottonCreamPosition, 0.2f);
  co_await move;
  VEM::PlaySound(this, "apply_tweezer");
  if (engine::SpriteRenderer* wound = cream.Get()) {
    // The wait matches the one-second fade, so the star shows when the cream is fully visible.
    // Without a cream sprite both are skipped and the roll still comes.
    VEM::Fade(wound, 1, 1);
    co_await engine::WaitSeconds(1);
    Star(wound->transform()->Position());
  }
  VEM::FadeChildren(cotton.Get(), 0, 1);
  co_await engine::WaitSeconds(1);
  AppearRoll();
}

void Bandage::OnClickEndCotton() {
  VEM::PlaySound(this, "return_tweezer");
  if (bottle) VEM::StopScaleLoop(bottle.Get());
  // Wet or dry, the cotton returns to its StartPosition. _wet is kept, so letting go on the way to
  // the wound costs no second dip.
  if (UserInput* c = cotton.Get()) MoveBack(c, c->StartPosition);
}

// ---------------------------------------------------------------- roll

void Bandage::AppearRoll() { FlyIn(roll.Get(), rollPosition, "bandage"); }

void Bandage::OnClickStartRoll() {
  VEM::PlaySound(this, "touch_tweezer");
  StopPulse(roll.Get());
}

void Bandage::OnDragRoll() {
  UserInput* r = roll.Get();
  if (!r || !headArea) return;
  const Vec3 p = r->transform()->Position();
  // Only crossings act, so the sound and clip start once per entry however many drag events
  // follow. Entry asks the collider itself and exit its world bounds.
  if (!_bandaging && headArea->OverlapPoint({p.x, p.y})) {
    SetBandaging(true);
    Pulse(r, PULSE_SCALE, WINDING_PULSE_INTERVAL);
  } else if (_bandaging && !headArea->WorldBounds().Contains(p)) {
    SetBandaging(false);
    StopPulse(r);
  }
}

void Bandage::OnClickEndRoll() {
  if (_bandaging) {
    SetBandaging(false);
    StopPulse(roll.Get());
  }
  VEM::PlaySound(this, "return_bandage2");
  MoveBack(roll.Get(), rollPosition);
}

void Bandage::SetBandaging(bool bandaging) {
  _bandaging = bandaging;
  engine::FrameClipController* clip = headBandage.Get();
  if (bandaging) {
    VEM::PlaySound(this, kBandageSound);
    if (clip) {
      // The renderer is not switched off again when the winding stops, so the bandage stays drawn
      // after the roll leaves the head.
      if (auto* renderer = clip->gameObject()->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(true);
      clip->Play(false);
    }
  } else {
    StopSound(kBandageSound);
    if (clip) clip->Stop(false);
  }
}

void Bandage::OnCompleteHeadBandageAnimation() {
  // The roll is still held over the head: stop its winding sound and quick pulse here, since
  // letting go of it below sends no release.
  if (_bandaging) SetBandaging(false);
  StopPulse(roll.Get());
  if (UserInput* r = roll.Get()) {
    SetInteractable(r, false);
    VEM::FadeChildren(r, 0, 1);
  }
  Success();
}

void Bandage::Reflect(engine::TypeBuilder<Bandage>& t) {
  t.Base<EmergencyCareBase>()
      .Field("bottle", &Bandage::bottle)
      .Field("cotton", &Bandage::cotton)
      .Field("roll", &Bandage::roll)
      .Field("cream", &Bandage::cream)
      .Field("headBandage", &Bandage::headBandage)
      .Field("headArea", &Bandage::headArea)
      .Field("cottonWetPosition", &Bandage::cottonWetPosition)
      .Field("cottonCreamPosition", &Bandage::cottonCreamPosition)
      .Field("rollPosition", &Bandage::rollPosition)
      .Method("AppearRoll", &Bandage::AppearRoll)
      .Method("OnCompleteHeadBandageAnimation", &Bandage::OnCompleteHeadBandageAnimation);
}
