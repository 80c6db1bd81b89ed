/*
 * Runs a waiting room where one of two patients is picked. The first enable plays an intro and
 * starts an endless attract loop, while a later enable picks the other patient by itself. Both
 * routes go through OnSelectCharacter, which stores the choice in SelectCharacter for the check
 * scene to read.
 */
#include "eye/eye_lobby.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "scene/flash/flash_object.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;

namespace {

// Indexed by the ECharacter value, so the order must follow the enum.
constexpr const char* kPainKeys[EyeLobby::CHARACTER_COUNT] = {"pain_wx", "pain_bma"};

}  // namespace

void EyeLobby::OnCreate() {
  GameBase::OnCreate();
  _firstOpen = true;
  // A mismatch is only logged: the loops below use the real list size, and OnSelectCharacter
  // rejects an index past the expected count.
  if (characters.size() != CHARACTER_COUNT) {
    engine::LogError("EyeLobby: {} patients in the scene, {} expected", characters.size(), CHARACTER_COUNT);
  }
  VEM::PlaySound(this, "bgm_eye");
}

void EyeLobby::OnEnable() {
  GameBase::OnEnable();
  // The fade-in runs beside the rest: the waiting room is live while it brightens.
  InterstitialWithFade(nullptr);
  AddCharacterListener();
  if (!_firstOpen) {
    // If Wexo was chosen last, this picks Bima without a tap.
    OnSelectCharacter(OtherCharacter());
  } else {
    _firstOpen = false;
    VEM::PlaySound(this, "intro");
    StartRoutine(CCharacterTouchInduce());
  }
}

void EyeLobby::OnDisable() {
  RemoveCharacterListener();
  GameBase::OnDisable();
}

EyeLobby::ECharacter EyeLobby::OtherCharacter() {
  return SelectCharacter == ECharacter::Wexo ? ECharacter::Bima : ECharacter::Wexo;
}

void EyeLobby::AddCharacterListener() {
  for (size_t i = 0; i < characters.size(); ++i) {
    auto* input = characters[i] ? characters[i]->UserInput() : nullptr;
    if (!input) {
      engine::LogError("EyeLobby: patient {} has no UserInput", i);
      continue;
    }
    const auto chr = ECharacter(int(i));
    input->onClickStart.AddListener([this, chr] { OnSelectCharacter(chr); }, this);
  }
}

void EyeLobby::RemoveCharacterListener() {
  for (auto& patient : characters) {
    if (auto* input = patient ? patient->UserInput() : nullptr) input->onClickStart.RemoveListenersOf(this);
  }
}

void EyeLobby::OnSelectCharacter(ECharacter chr) {
  const size_t index = static_cast<size_t>(chr);
  if (index >= CHARACTER_COUNT) {
    engine::LogError("EyeLobby: no patient {}", int(chr));
    return;
  }
  VEM::PlaySound(this, "select_character");
  VEM::PlaySound(this, "common_star_particle");
  SelectCharacter = chr;
  // Input is locked on every patient, so a second tap cannot pick again while the voice line
  // plays.
  for (auto& patient : characters) {
    if (auto* input = patient ? patient->UserInput() : nullptr) input->SetInteractable(false);
  }
  FlashObject* who = index < characters.size() ? characters[index].Get() : nullptr;
  if (who) {
    who->PlayAnimation("select");
    Vorlin::VorlinEffect::Instance()->ShowStar360(who->transform()->Position() + Vec3(0, STAR_HEIGHT, 0), 1);
  }
  // PlaySound's result becomes the wait before the next game.
  const float length = VEM::PlaySound(this, kPainKeys[index]);
  NextGame(nullptr, length);
}

engine::Routine EyeLobby::CCharacterTouchInduce() {
  for (auto& patient : characters)
    if (patient) patient->PlayAnimation("idle");
  // With no patients the endless loop would never reach its co_await and would hang the frame.
  if (characters.empty()) co_return;
  for (;;) {
    for (size_t i = 0; i < characters.size(); ++i) {
      if (characters[i]) VEM::ScaleUpDown(characters[i].Get(), INDUCE_SCALE, INDUCE_TIME);
      // The wait sits outside the null check, so a list of null entries still yields. The modulo
      // reuses waits when patients outnumber them.
      co_await engine::WaitSeconds(INDUCE_WAITS[i % INDUCE_WAITS.size()]);
    }
  }
}

void EyeLobby::Reflect(engine::TypeBuilder<EyeLobby>& t) {
  t.Base<GameBase>().Field("characters", &EyeLobby::characters);
}
