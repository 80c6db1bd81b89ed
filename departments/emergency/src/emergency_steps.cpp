// The steps of a visit around the bed run: wheeling in, the doctor at the bed, the treatment and
// the thanks.
#include "emergency/emergency_steps.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "emergency/emergency_care.h"
#include "emergency/emergency_intro.h"
#include "emergency_internal.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"

using VEM = VorlinExtensionMethod;
using namespace emergency;

// ---------------------------------------------------------------- EmergencyMove

void EmergencyMove::OnEnable() {
  GameBase::OnEnable();
  ShowOnly(characters, Patient());
  StartRoutine(CMove());
}

engine::Routine EmergencyMove::CMove() {
  VEM::PlaySound(this, PatientKey("mv_"));
  const float hurry = VEM::PlaySound(this, "move_hurry");
  co_await engine::WaitSeconds(hurry + TALK_INTERVAL);
  const float willCare = VEM::PlaySound(this, "will_care");
  co_await engine::WaitSeconds(willCare + TALK_INTERVAL);
  NextGame(nullptr, 0);
}

void EmergencyMove::OnDisable() {
  HideAll(characters);
  GameBase::OnDisable();
}

void EmergencyMove::Reflect(engine::TypeBuilder<EmergencyMove>& t) {
  t.Base<GameBase>().Field("characters", &EmergencyMove::characters);
}

// ---------------------------------------------------------------- EmergencyBed

void EmergencyBed::OnEnable() {
  GameBase::OnEnable();
  SetShown(touchGuide.Get(), false);
  if (auto* doctor = tumbel.Get()) {
    doctor->onClickStart.AddListener([this] { OnClickStartTumbel(); }, this);
    doctor->SetInteractable(false);
  } else {
    engine::LogError("EmergencyBed: the doctor is missing; the visit cannot go on");
  }
  ActiveTargetCharacter(Patient());
  TumbelCome(nullptr);
}

void EmergencyBed::OnDisable() {
  if (tumbel) tumbel->RemoveAllListeners();
  HideAll(characters);
  GameBase::OnDisable();
}

void EmergencyBed::ActiveTargetCharacter(int chr) {
  ShowOnly(characters, chr);
  _characterIdx = chr;
}

void EmergencyBed::TumbelCome(std::function<void()> onEnded) {
  const float length = VEM::PlaySound(this, "tmb_come");
  VEM::DelaySec(this, length, [this, onEnded = std::move(onEnded)] {
    if (tumbel) tumbel->SetInteractable(true);
    SetShown(touchGuide.Get(), true);
    if (onEnded) onEnded();
  });
}

void EmergencyBed::OnClickStartTumbel() {
  TumbelAsk([this] { WexoAnswer([this] { NextGame(nullptr, 0); }); });
}

void EmergencyBed::TumbelAsk(std::function<void()> onEnded) {
  TumbelTouchEffect([this, onEnded = std::move(onEnded)] {
    const float length = VEM::PlaySound(this, "may_i_see");
    VEM::DelaySec(this, length + TALK_INTERVAL, onEnded);
  });
}

void EmergencyBed::TumbelTouchEffect(std::function<void()> onEnded) {
  auto* doctor = tumbel.Get();
  VEM::PlaySound(this, "common_star_particle");
  if (doctor) Vorlin::VorlinEffect::Instance()->ShowStar360(doctor->transform()->Position() + TOUCH_EFFECT_OFFSET, 1);
  SetShown(touchGuide.Get(), false);
  if (doctor) {
    doctor->SetInteractable(false);
    VEM::ScaleUpDown(doctor, 1.1f, 0.15f);
  }
  VEM::DelaySec(this, 0.2f, std::move(onEnded));
}

void EmergencyBed::WexoAnswer(std::function<void()> onEnded) {
  Vorlin::Module::Sound::SoundManager::Instance()->StopAllNarr();
  const float length = VEM::PlaySound(this, PatientKey("hurt_"));
  VEM::DelaySec(this, length + TALK_INTERVAL, std::move(onEnded));
}

void EmergencyBed::Reflect(engine::TypeBuilder<EmergencyBed>& t) {
  t.Base<GameBase>()
      .Field("characters", &EmergencyBed::characters)
      .Field("tumbel", &EmergencyBed::tumbel)
      .Field("touchGuide", &EmergencyBed::touchGuide)
      .Method("ActiveTargetCharacter", &EmergencyBed::ActiveTargetCharacter)
      .Method("OnClickStartTumbel", &EmergencyBed::OnClickStartTumbel);
}

// ---------------------------------------------------------------- EmergencyCare

void EmergencyCare::OnEnable() {
  GameBase::OnEnable();
  _characterIdx = Patient();
  const size_t i = static_cast<size_t>(_characterIdx);
  if (bg && i < bgColors.size()) bg->color = bgColors[i];
  EmergencyCareBase* care = i < characterCares.size() ? characterCares[i].Get() : nullptr;
  if (!care) {
    // Without a treatment the visit would wait for ever: say so and go on.
    engine::LogError("EmergencyCare: no treatment for patient {}; the visit goes on without one", _characterIdx);
    NextGame(nullptr, 0);
    return;
  }
  engine::Ref<EmergencyCare> self(this);
  care->Play([self] {
    if (self) self->NextGame(nullptr, 0);
  });
}

void EmergencyCare::Reflect(engine::TypeBuilder<EmergencyCare>& t) {
  t.Base<GameBase>()
      .Field("bg", &EmergencyCare::bg)
      .Field("bgColors", &EmergencyCare::bgColors)
      .Field("characterCares", &EmergencyCare::characterCares);
}

// ---------------------------------------------------------------- EmergencyEnding

std::string EmergencyEnding::CurrentThankyouSoundKey() const { return PatientKey("thx_"); }

void EmergencyEnding::OnEnable() {
  GameBase::OnEnable();
  _characterIdx = Patient();
  ShowOnly(characters, _characterIdx);
  StartRoutine(CEnding());
}

engine::Routine EmergencyEnding::CEnding() {
  float length = VEM::PlaySound(this, "not_bad");
  co_await engine::WaitSeconds(length);
  length = VEM::PlaySound(this, "good");
  co_await engine::WaitSeconds(length + TALK_INTERVAL);
  length = VEM::PlaySound(this, CurrentThankyouSoundKey());
  co_await engine::WaitSeconds(length);
  ++_count;
  if (_count >= VISIT_COUNT) {
    NextScene(EScene::Hospital, true);
    co_return;
  }
  engine::Ref<EmergencyEnding> self(this);
  Util::Instance()->FadeOut(FADE_TIME_GAME, [self] {
    if (self) self->NextGame(nullptr, 0);
  });
}

void EmergencyEnding::OnDisable() {
  HideAll(characters);
  GameBase::OnDisable();
}

void EmergencyEnding::Reflect(engine::TypeBuilder<EmergencyEnding>& t) {
  t.Base<GameBase>().Field("characters", &EmergencyEnding::characters);
}
