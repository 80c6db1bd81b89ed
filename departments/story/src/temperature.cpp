/*
 * Runs the thermometer popup. Open resets the state, keeps the caller's callback and listens for
 * press and release; while pressed, OnUpdate fills _value with seconds of contact between the
 * thermometer and the target. A full gauge leads to Succeed, which fades it and later calls Close,
 * and Close hands control back through the callback. Releasing early sends the thermometer home
 * for another try.
 */
#include "story/temperature.h"

#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "story/story_step.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Vorlin::Module::Input::UserInput;

namespace {

constexpr const char* kGaugeSound = "gauge_thermometer";

}  // namespace

void Temperature::SetGaugeShown(bool shown) {
  // Unlike the gauge in Story4, this leaves the sound alone; code that hides a sounding gauge has
  // to stop kGaugeSound itself.
  _gaugeShown = shown;
  if (engine::ui::Slider* g = gauge.Get()) g->gameObject()->SetActive(shown);
}

void Temperature::Open(std::function<void()> onEnded) {
  // Stored first, because the early exit below goes through Close, which must still tell the
  // caller that the popup is over.
  _onEnded = std::move(onEnded);
  gameObject()->SetActive(true);
  _press = false;
  _done = false;
  _value = 0;
  SetGaugeShown(false);
  if (engine::ui::Slider* g = gauge.Get()) {
    // A popup opened again starts afresh: the last reading faded the gauge out.
    VEM::FadeChildren(g->gameObject(), 1, 0);
    g->SetMaxValue(GAUGE_MAX);
    g->SetValue(0);
  }
  FlashObject* t = thermometer.Get();
  UserInput* input = t ? t->UserInput() : nullptr;
  if (!t || !input) {
    engine::LogError("{}: the thermometer or its input is missing; the reading is skipped",
                     gameObject()->Path());
    Close();
    return;
  }
  // A return tween from an earlier release may still be running and would keep moving the
  // thermometer after it is placed.
  engine::TweenManager::Kill(t->transform());
  t->transform()->SetPosition(t->StartPosition);
  input->SetInteractable(true);
  input->onClickStart.AddListener([this] { OnClickStartTempurature(); }, this);
  input->onClickEnd.AddListener([this] { OnClickEndTempureature(); }, this);
  VEM::StartScaleLoop(t, 1.1f, 1);
}

void Temperature::Close() {
  // Taken out and cleared before the call, so a second Close, even one made from inside the
  // callback, cannot run it twice.
  auto onEnded = std::move(_onEnded);
  _onEnded = nullptr;
  if (onEnded) onEnded();
  if (FlashObject* t = thermometer.Get()) {
    if (UserInput* input = t->UserInput()) input->RemoveAllListeners();
  }
  gameObject()->SetActive(false);
}

void Temperature::OnClickStartTempurature() {
  VEM::PlaySound(this, "touch_thermometer");
  _press = true;
  if (FlashObject* t = thermometer.Get()) VEM::StopScaleLoop(t);
}

void Temperature::OnUpdate() {
  if (!_press) return;
  FlashObject* t = thermometer.Get();
  engine::CircleCollider* target = wexo.Get();
  if (!t || !target) return;
  engine::ui::Slider* g = gauge.Get();
  // Bounds are tested against bounds, not against the outline of the circle.
  if (target->WorldBounds().Intersects(t->GetCollisionBounds())) {
    if (!GaugeShown()) {
      VEM::PlaySound(this, kGaugeSound);
      SetGaugeShown(true);
    }
    _value += engine::Time::DeltaTime();
    if (g) g->SetValue(_value);
    if (_value >= GAUGE_MAX) Succeed();
  } else {
    if (GaugeShown()) {
      story::StopSound(kGaugeSound);
      SetGaugeShown(false);
    }
    // Contact has to be continuous: after 0.8 seconds on the target, a single frame off it starts
    // the count from 0 again.
    _value = 0;
    if (g) g->SetValue(0);
  }
}

void Temperature::Succeed() {
  story::StopSound(kGaugeSound);
  VEM::PlaySound(this, "result_thermometer");
  _press = false;
  // Clearing _press stops OnUpdate from succeeding again, and _done makes the release handler
  // ignore a later lift, which would otherwise send the thermometer back.
  _done = true;
  FlashObject* t = thermometer.Get();
  if (t) {
    // Drops the finger without a release: the thermometer stays where it was held.
    if (UserInput* input = t->UserInput()) input->SetInteractable(false);
    t->PlayAnimation("thermometer");
  }
  engine::Ref<Temperature> self(this);
  // Waits CLOSE_DELAY after the fade and then closes. Both stages check a Ref, as the popup may be
  // destroyed in between.
  auto closeLater = [self] {
    if (Temperature* popup = self.Get())
      VEM::DelaySec(popup, CLOSE_DELAY, [self] {
        if (Temperature* p = self.Get()) p->Close();
      });
  };
  if (engine::ui::Slider* g = gauge.Get()) {
    VEM::FadeChildren(g->gameObject(), 0, FADE_TIME, closeLater);
  } else {
    // Without a gauge there is no fade to wait for, so a plain delay of the same length keeps the
    // timing equal.
    VEM::DelaySec(this, FADE_TIME, closeLater);
  }
}

void Temperature::OnClickEndTempureature() {
  if (_done) return;
  _press = false;
  SetGaugeShown(false);
  _value = 0;
  if (engine::ui::Slider* g = gauge.Get()) g->SetValue(0);
  story::StopSound(kGaugeSound);
  VEM::PlaySound(this, "return_thermometer");
  FlashObject* t = thermometer.Get();
  if (!t) return;
  // The press stopped this pulse, so it is started again to invite another try.
  VEM::StartScaleLoop(t, 1.1f, 1);
  UserInput* input = t->UserInput();
  // Locked until the return tween completes, so the thermometer cannot be grabbed on its way back.
  if (input) input->SetInteractable(false);
  engine::Ref<UserInput> inputRef(input);
  engine::tween::Move(t->transform(), t->StartPosition, RETURN_TIME).OnComplete([inputRef] {
    if (UserInput* i = inputRef.Get()) i->SetInteractable(true);
  });
}

void Temperature::Reflect(engine::TypeBuilder<Temperature>& t) {
  t.Field("thermometer", &Temperature::thermometer)
      .Field("wexo", &Temperature::wexo)
      .Field("gauge", &Temperature::gauge)
      .Method("Close", &Temperature::Close)
      .Method("OnClickStartTempurature", &Temperature::OnClickStartTempurature)
      .Method("OnClickEndTempureature", &Temperature::OnClickEndTempureature);
}
