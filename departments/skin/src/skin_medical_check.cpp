/*
 * Opens the visit: chooses the patient, plays the intro and has the child hold a magnifier over
 * the patient. OnEnable starts a chain of callbacks from the fade through the spoken line to the
 * magnifier, which takes input once it has grown to full size. From then on drag events say
 * whether the glass is on the patient while OnUpdate counts the time, and either that timer or a
 * release over the patient ends in Success. The choice stays in TargetPatient, which the later
 * care steps read through PatientIndex.
 */
#include "skin/skin_medical_check.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

#include <algorithm>
#include <cctype>

using engine::Vec3;
using VEM = VorlinExtensionMethod;

// Position in the per-patient arrays: 1 for Bima, 0 for anyone else, including None when nobody
// has been chosen yet.
int SkinMedicalCheck::PatientIndex() { return TargetPatient == ECharacter::Bima ? 1 : 0; }

void SkinMedicalCheck::OnCreate() {
  GameBase::OnCreate();
  _dragOnTarget = false;
  // TargetPatient is shared with the other steps and would keep its value from an earlier load;
  // None makes SelectCharacter draw afresh.
  TargetPatient = ECharacter::None;
  _musicStarted = false;
  if (magnifyGlass) magnifyGlass->SaveStartPosition();
}

engine::Animator* SkinMedicalCheck::MagnifyAnimator() const {
  return magnifyGlass ? magnifyGlass->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void SkinMedicalCheck::SetIdle(bool idle) {
  // Quietly skipped when the glass or its animator is absent.
  if (engine::Animator* animator = MagnifyAnimator()) animator->SetBool(IDLE, idle);
}

void SkinMedicalCheck::OnEnable() {
  GameBase::OnEnable();
  // The component is enabled again for the second visit, while the music should start once per
  // load.
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_skin");
  }
  _dragOnTarget = false;
  _dragTimer = 0;
  _magnifyShown = false;
  _succeeded = false;
  if (UserInput* input = magnifyGlass.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartMagnifyGlass(); }, this);
    input->onDrag.AddListener([this] { OnDragMagnifyGlass(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndMagnifyGlass(); }, this);
  } else {
    engine::LogError("SkinMedicalCheck: the magnifier is missing");
  }
  // Has to precede the talk: TalkToDoctor picks its line from TargetPatient.
  SelectCharacter();
  InitMagnify();
  engine::Ref<SkinMedicalCheck> self(this);
  InterstitialWithFade([self] {
    if (self)
      self->TalkToDoctor([self] {
        if (self) self->ShowMagnify();
      });
  });
}

void SkinMedicalCheck::OnDisable() {
  if (UserInput* input = magnifyGlass.Get()) input->RemoveAllListeners();
  GameBase::OnDisable();
}

void SkinMedicalCheck::SelectCharacter() {
  if (TargetPatient == ECharacter::None) {
    TargetPatient = engine::random::Range(0, 2) == 0 ? ECharacter::Ruvo : ECharacter::Bima;
  } else {
    // A return visit takes the other patient, so two visits in a row cover both.
    TargetPatient = TargetPatient == ECharacter::Ruvo ? ECharacter::Bima : ECharacter::Ruvo;
  }
  if (!patient) {
    engine::LogError("SkinMedicalCheck: the patient is missing");
    return;
  }
  std::string name = engine::Registry::EnumName(TargetPatient);
  // Animation names are the enum names in lower case: Ruvo plays "ruvo". The cast is needed
  // because tolower is undefined for negative char values.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  patient->PlayAnimation(name);
}

void SkinMedicalCheck::InitMagnify() {
  SetIdle(false);
  UserInput* input = magnifyGlass.Get();
  if (!input) return;
  input->SetInteractable(false);
  // A growing tween left from before would fight the zero scale set below.
  engine::TweenManager::Kill(input->transform());
  input->transform()->SetPosition(input->StartPosition);
  input->transform()->SetLocalScale(Vec3(0, 0, 0));
}

void SkinMedicalCheck::TalkToDoctor(std::function<void()> onEnded) {
  // Paced by the line's length, not by its end call: a line that never plays never calls back.
  const float length = VEM::PlaySound(this, TargetPatient == ECharacter::Bima ? "intro_bma" : "intro_ruvo");
  // A negative length counts as no wait, so the chain goes on even without a line to hear.
  VEM::DelaySec(this, std::max(0.f, length), std::move(onEnded));
}

void SkinMedicalCheck::ShowMagnify() {
  // Once per enable; OnEnable clears the flag.
  if (_magnifyShown) return;
  _magnifyShown = true;
  SetIdle(true);
  VEM::PlaySound(this, "check_skin");
  VEM::PlaySound(this, "show_magnify");
  UserInput* input = magnifyGlass.Get();
  if (!input) return;
  engine::Ref<UserInput> glass(input);
  engine::tween::Scale(input->transform(), 1.f, 0.5f)
      .SetEase(engine::Ease::OutBack)
      .SetTag(input->transform())
      .OnComplete([glass] {
        // Touch opens after the growth, so a press cannot set the scale while the tween is still
        // driving it.
        if (glass) glass->SetInteractable(true);
      })
      .SetLink(engine::Ref<SkinMedicalCheck>(this));
}

void SkinMedicalCheck::OnClickStartMagnifyGlass() {
  VEM::PlaySound(this, "select_maginify");
  SetIdle(false);
  if (UserInput* input = magnifyGlass.Get()) {
    // Starts the pulse from exactly 1, so repeated presses do not add up.
    input->transform()->SetLocalScale(Vec3::One());
    VEM::ScaleUpDown(input, 1.1f, 0.15f);
  }
}

// Tests the centre of the glass against the patient's collider. Leaving the patient sets the timer
// to zero, so two short passes do not add up to one long one.
void SkinMedicalCheck::OnDragMagnifyGlass() {
  engine::Collider* area = patient ? patient->CollisionCollider() : nullptr;
  const Vec3 p = magnifyGlass ? magnifyGlass->transform()->Position() : Vec3();
  if (area && area->OverlapPoint(engine::Vec2(p.x, p.y))) {
    _dragOnTarget = true;
  } else {
    _dragTimer = 0;
    _dragOnTarget = false;
  }
}

// Time is counted here and not in the drag handler, so a glass held still over the patient keeps
// counting.
void SkinMedicalCheck::OnUpdate() {
  if (!_dragOnTarget) return;
  _dragTimer += engine::Time::DeltaTime();
  if (_dragTimer > HOVER_TIME) Success();
}

void SkinMedicalCheck::OnClickEndMagnifyGlass() {
  // Letting go over the patient is enough; the hover time need not be reached.
  if (_dragOnTarget) {
    Success();
    return;
  }
  SetIdle(true);
  _dragTimer = 0;
  _dragOnTarget = false;
}

void SkinMedicalCheck::Success() {
  // The hover timer and the release can both get here in one visit; the second call must not
  // repeat the line or NextGame.
  if (_succeeded) return;
  _succeeded = true;
  VEM::PlaySound(this, "common_star_particle");
  if (UserInput* input = magnifyGlass.Get()) {
    Vorlin::VorlinEffect::Instance()->ShowStar360(input->transform()->Position(), 1);
    input->SetInteractable(false);
  }
  _dragOnTarget = false;
  const float length = VEM::PlaySound(this, "lets_look");
  // The hand-over waits until the line has been heard.
  NextGame(nullptr, std::max(0.f, length));
}

void SkinMedicalCheck::Reflect(engine::TypeBuilder<SkinMedicalCheck>& t) {
  t.Base<GameBase>()
      .Field("patient", &SkinMedicalCheck::patient)
      .Field("magnifyGlass", &SkinMedicalCheck::magnifyGlass);
}
