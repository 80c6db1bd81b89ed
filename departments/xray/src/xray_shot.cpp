/*
 * Runs the picture-taking step. OnEnable draws a character from _remainChrList, publishes it in
 * the static SelectCharacter, which the sticker board and the ending read, and puts the machine
 * head back up. Holding buttonDown sets _pressed, and OnUpdate lowers the head while it is set.
 * AtGoal then swaps buttonDown for buttonShot, whose press plays the flash and ends in NextGame.
 */
#include "xray/xray_shot.h"

#include "core/input/user_input.h"
#include "core/sound/extension.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/value_tweens.h"
#include "xray_internal.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace xray;

void XrayShot::OnCreate() {
  GameBase::OnCreate();
  _remainChrList.clear();
  // Filled here and not in OnEnable, so the draws of successive visits share one list.
  for (int i = 0; i < CHARACTER_COUNT; ++i) _remainChrList.push_back(ECharacter(i));
  if (xray) {
    // Recorded before the head has moved; OnEnable returns it to this spot on every visit.
    _xrayBegin = xray->Position();
  } else {
    engine::LogError("XrayShot: the machine head (xray) is missing");
  }
  if (data) {
    _speed = data->xrayDownSpeed;
  } else {
    engine::LogError("XrayShot: no XrayData; the machine lowers at {} units a second",
                     XrayData{}.xrayDownSpeed);
    _speed = XrayData{}.xrayDownSpeed;
  }
}

void XrayShot::OnEnable() {
  GameBase::OnEnable();
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_xray");
  }
  // A visit that ended with the button held would otherwise leave this true, and the head would
  // sink on its own.
  _pressed = false;
  if (xray) xray->SetPosition(_xrayBegin);

  SelectCharacter = VEM::PopRandom(_remainChrList);
  const size_t chosen = static_cast<size_t>(SelectCharacter);
  // An index beyond the list hides all the figures and leaves _targetCharacter null; the step
  // still goes on.
  for (size_t i = 0; i < characters.size(); ++i) SetShown(characters[i].Get(), i == chosen);
  _targetCharacter = chosen < characters.size() ? characters[chosen] : nullptr;
  if (!_targetCharacter) engine::LogError("XrayShot: no figure for character {}", chosen);

  if (buttonDown) buttonDown->gameObject()->SetActive(true);
  if (buttonShot) buttonShot->gameObject()->SetActive(false);

  // Listeners and pulse wait for this callback, so a press before it reaches none of the handlers.
  InterstitialWithFade([this] {
    VEM::PlaySound(this, "intro_0");
    AddListeners();
    if (buttonDown) VEM::StartScaleLoop(buttonDown.Get(), PULSE_SCALE, PULSE_INTERVAL);
  });
}

void XrayShot::OnDisable() {
  RemoveListeners();
  SetShown(_targetCharacter.Get(), false);
  GameBase::OnDisable();
}

void XrayShot::AddListeners() {
  if (buttonDown) {
    buttonDown->onClickStart.AddListener([this] { OnButtonDownStart(); }, this);
    buttonDown->onClickEnd.AddListener([this] { OnButtonDownEnd(); }, this);
  } else {
    engine::LogError("XrayShot: buttonDown is missing; the machine cannot be lowered");
  }
  if (buttonShot) {
    buttonShot->onClickStart.AddListener([this] { OnButtonShotStart(); }, this);
  } else {
    engine::LogError("XrayShot: buttonShot is missing; no picture can be taken");
  }
  _listening = true;
}

// AddListeners runs on each visit, so without this a later visit would find the earlier handlers
// still attached. It clears all listeners of both buttons, not just the ones added here.
void XrayShot::RemoveListeners() {
  if (buttonDown) buttonDown->RemoveAllListeners();
  if (buttonShot) buttonShot->RemoveAllListeners();
  _listening = false;
}

void XrayShot::OnButtonDownStart() {
  VEM::PlaySound(this, "move_xray");
  VEM::PlaySound(this, "click_move_btn");
  _pressed = true;
  if (buttonDown) VEM::StopScaleLoop(buttonDown.Get());
}

void XrayShot::OnButtonDownEnd() {
  // Once the head is down the button is done: a release then (the finger still on the hidden
  // button) must not start a second pulse that the next visit would take for its resting size.
  if (!_pressed) return;
  StopSound("move_xray");
  _pressed = false;
  if (buttonDown) VEM::StartScaleLoop(buttonDown.Get(), PULSE_SCALE, PULSE_INTERVAL);
}

void XrayShot::OnUpdate() {
  if (!_pressed || !xray) return;
  Vec3 p = xray->Position();
  // Scaled by frame time: at a speed of 2, a frame of 0.05 s lowers the head by 0.1 units.
  p.y -= engine::Time::DeltaTime() * _speed;
  xray->SetPosition(p);
  if (p.y <= _xrayGoal.y) AtGoal();
}

void XrayShot::AtGoal() {
  StopSound("move_xray");
  VEM::PlaySound(this, "intro_1");
  // The last frame can carry the head past the goal, so it is set exactly onto it.
  if (xray) xray->SetPosition(_xrayGoal);
  _pressed = false;
  if (buttonDown) buttonDown->gameObject()->SetActive(false);
  if (buttonShot) {
    buttonShot->gameObject()->SetActive(true);
    VEM::StartScaleLoop(buttonShot.Get(), PULSE_SCALE, PULSE_INTERVAL);
  }
}

void XrayShot::OnButtonShotStart() {
  VEM::PlaySound(this, "click_shot_btn");
  if (buttonShot) {
    VEM::StopScaleLoop(buttonShot.Get());
    // Hidden at once, so a second press cannot start another flash and with it a second NextGame.
    buttonShot->gameObject()->SetActive(false);
  }
  engine::SpriteRenderer* flash = lightShot.Get();
  if (!flash) {
    engine::LogError("XrayShot: lightShot is missing; going on without the flash");
    NextGame(nullptr, 0);
    return;
  }
  engine::Ref<engine::SpriteRenderer> flashRef(flash);
  engine::Ref<XrayShot> self(this);
  auto get = [flashRef] { return flashRef ? flashRef->color.a : 0.f; };
  auto set = [flashRef](float a) {
    if (flashRef) VEM::SetAlpha(flashRef.Get(), a);
  };
  // Alpha goes from its current value to 1 over FLASH_IN, then to 0 over FLASH_OUT; NextGame waits
  // for both.
  engine::Sequence::Create()
      .Append(engine::tween::To<float>(get, set, 1.f, FLASH_IN))
      .Append(engine::tween::To<float>(get, set, 0.f, FLASH_OUT))
      .AppendCallback([self] {
        if (self) self->NextGame(nullptr, 0);
      })
      .SetLink(self);
}

void XrayShot::Reflect(engine::TypeBuilder<XrayShot>& t) {
  t.Base<GameBase>()
      .Field("data", &XrayShot::data)
      .Field("xray", &XrayShot::xray)
      .Field("characters", &XrayShot::characters)
      .Field("buttonDown", &XrayShot::buttonDown)
      .Field("buttonShot", &XrayShot::buttonShot)
      .Field("lightShot", &XrayShot::lightShot)
      .Method("OnButtonDownStart", &XrayShot::OnButtonDownStart)
      .Method("OnButtonDownEnd", &XrayShot::OnButtonDownEnd)
      .Method("OnButtonShotStart", &XrayShot::OnButtonShotStart);
}
