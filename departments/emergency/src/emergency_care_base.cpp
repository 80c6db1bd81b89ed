/*
 * Holds the moves the treatments share: items fly in, return or snap with their input off, pulse
 * while they wait for a touch, and Success ends the treatment. FlyIn and MoveBack give the input
 * back when their tween completes, while CSnap leaves it off for its caller to decide. The helpers
 * that take an item accept null, so a tween callback can pass on a reference whose item is gone.
 */
#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "emergency/emergency_care.h"
#include "emergency_internal.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace emergency;

void EmergencyCareBase::Success() {
  VEM::PlaySound(this, "success_care");
  SetShown(successEffect.Get(), true);
  VEM::DelaySec(this, SUCCESS_DELAY, [this] {
    // The callback is copied first, so it may replace _onEnded while it runs. It is called before
    // the object is switched off.
    if (auto onEnded = _onEnded) onEnded();
    gameObject()->SetActive(false);
  });
}

// Without an item the narration still plays, but onArrived is not called.
void EmergencyCareBase::FlyIn(UserInput* item, Vec3 rest, const char* narration, std::function<void()> onArrived) {
  if (narration) {
    Vorlin::Module::Sound::SoundManager::Instance()->StopAllNarr();
    VEM::PlaySound(this, narration);
  }
  if (!item) return;
  item->gameObject()->SetActive(true);
  SetInteractable(item, false);
  engine::Ref<UserInput> itemRef(item);
  engine::tween::Move(item->transform(), rest, FLY_IN_TIME)
      .SetEase(engine::Ease::OutBack)
      .SetLink(itemRef)
      .OnComplete([itemRef, onArrived = std::move(onArrived)] {
        SetInteractable(itemRef.Get(), true);
        Pulse(itemRef.Get());
        if (onArrived) onArrived();
      });
}

void EmergencyCareBase::MoveBack(UserInput* item, Vec3 to, float mul) {
  if (!item) return;
  SetInteractable(item, false);
  engine::Ref<UserInput> itemRef(item);
  // Input stays off on the way back, so a new drag cannot pull against the tween.
  engine::tween::Move(item->transform(), to, RETURN_TIME).SetLink(itemRef).OnComplete([itemRef, mul] {
    SetInteractable(itemRef.Get(), true);
    Pulse(itemRef.Get(), mul);
  });
}

engine::Routine EmergencyCareBase::CSnap(UserInput* item, Vec3 goal) {
  if (!item) co_return;
  SetInteractable(item, false);
  auto move = engine::tween::Move(item->transform(), goal, SNAP_TIME);
  co_await move;
}

void EmergencyCareBase::Pulse(UserInput* item, float mul, float interval) {
  if (item) VEM::StartScaleLoop(item, mul, interval);
}

void EmergencyCareBase::StopPulse(UserInput* item) {
  if (item) VEM::StopScaleLoop(item);
}

void EmergencyCareBase::SetInteractable(UserInput* item, bool interactable) {
  if (item) item->SetInteractable(interactable);
}

void EmergencyCareBase::Star(Vec3 position) {
  VEM::PlaySoundKey("common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(position, 1);
}

bool EmergencyCareBase::Near(UserInput* item, Vec3 goal, float distance) {
  if (!item) return false;
  const Vec3 p = item->transform()->Position();
  // Depth is ignored and the limit itself is outside: an item 3 across and 4 up from the goal is 5
  // away, which fails a limit of 5 and passes one of 5.1.
  return engine::Vec2::Distance({p.x, p.y}, {goal.x, goal.y}) < distance;
}

void EmergencyCareBase::Reflect(engine::TypeBuilder<EmergencyCareBase>& t) {
  t.Field("successEffect", &EmergencyCareBase::successEffect);
}
