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

void Gips::Play(std::function<void()> onEnded) {
  VEM::PlaySound(this, "cast");
  gameObject()->SetActive(true);
  _onEnded = std::move(onEnded);
  SetShown(leftDragGuide.Get(), true);
  SetShown(rightDragGuide.Get(), true);
  SetShown(icepackDragGuide.Get(), false);
  SetShown(successEffect.Get(), false);
  if (!gipsLeft || !gipsRight || !icepack) {
    engine::LogError("Gips {}: a cast half or the ice pack is missing", gameObject()->Path());
  }
  AddHalfListeners(gipsLeft.Get(), leftDragGuide.Get(), leftPosition);
  AddHalfListeners(gipsRight.Get(), rightDragGuide.Get(), rightPosition);
  if (UserInput* ice = icepack.Get()) {
    ice->onClickStart.AddListener([this] { OnClickStartIcepack(); }, this);
    ice->onClickEnd.AddListener([this] { OnClickEndIcepack(); }, this);
  }
}

void Gips::OnDisable() {
  if (gipsLeft) gipsLeft->RemoveAllListeners();
  if (gipsRight) gipsRight->RemoveAllListeners();
  if (icepack) icepack->RemoveAllListeners();
}

// ---------------------------------------------------------------- cast halves

void Gips::AddHalfListeners(UserInput* half, engine::GameObject* guide, Vec3 goal) {
  if (!half) return;
  Pulse(half, GIPS_PULSE_SCALE);
  engine::Ref<UserInput> halfRef(half);
  engine::Ref<engine::GameObject> guideRef(guide);
  half->onClickStart.AddListener(
      [this, halfRef, guideRef] {
        VEM::PlaySound(this, "touch_gips");
        StopPulse(halfRef.Get());
        SetShown(guideRef.Get(), false);
      },
      this);
  half->onDrag.AddListener(
      [this, halfRef, goal] {
        if (!Near(halfRef.Get(), goal, GIPS_JUDGE_DISTANCE)) return;
        StartRoutine(CAttach(halfRef, goal));
      },
      this);
  half->onClickEnd.AddListener(
      [this, halfRef] {
        VEM::PlaySound(this, "return_gips");
        if (UserInput* h = halfRef.Get()) MoveBack(h, h->StartPosition, GIPS_PULSE_SCALE);
      },
      this);
}

engine::Routine Gips::CAttach(engine::Ref<UserInput> half, Vec3 goal) {
  co_await CSnap(half.Get(), goal);
  VEM::PlaySound(this, "attach_gips");
  if (half) VEM::ScaleUpDown(half.Get(), PULSE_SCALE, 0.15f);
  Star(goal);
  if (++_successCount == 2) AppearIcepack();
}

// ---------------------------------------------------------------- ice pack

void Gips::AppearIcepack() {
  engine::Ref<engine::GameObject> guide = icepackDragGuide;
  FlyIn(icepack.Get(), icepackPosition, "icepack", [guide] { SetShown(guide.Get(), true); });
}

void Gips::OnClickStartIcepack() {
  VEM::PlaySound(this, "touch_icepack");
  StopPulse(icepack.Get());
  SetShown(icepackDragGuide.Get(), false);
}

void Gips::OnClickEndIcepack() {
  UserInput* ice = icepack.Get();
  if (!ice) return;
  SetInteractable(ice, false);
  if (Near(ice, icepackGoalPosition, ICEPACK_JUDGE_DISTANCE)) {
    StartRoutine(CPlaceIcepack());
  } else {
    VEM::PlaySound(this, "wrong_icepack");
    MoveBack(ice, icepackPosition);
  }
}

engine::Routine Gips::CPlaceIcepack() {
  VEM::PlaySound(this, "correct_icepack");
  co_await CSnap(icepack.Get(), icepackGoalPosition);
  Star(icepackGoalPosition);
  if (icepack) {
    auto grow = engine::tween::Scale(icepack->transform(), Vec3(1, 1, 1), 0.2f).SetEase(engine::Ease::OutBack);
    co_await grow;
  }
  Success();
}

void Gips::Reflect(engine::TypeBuilder<Gips>& t) {
  t.Base<EmergencyCareBase>()
      .Field("gipsLeft", &Gips::gipsLeft)
      .Field("gipsRight", &Gips::gipsRight)
      .Field("icepack", &Gips::icepack)
      .Field("leftDragGuide", &Gips::leftDragGuide)
      .Field("rightDragGuide", &Gips::rightDragGuide)
      .Field("icepackDragGuide", &Gips::icepackDragGuide)
      .Field("leftPosition", &Gips::leftPosition)
      .Field("rightPosition", &Gips::rightPosition)
      .Field("icepackPosition", &Gips::icepackPosition)
      .Field("icepackGoalPosition", &Gips::icepackGoalPosition)
      .Method("AppearIcepack", &Gips::AppearIcepack);
}
