/*
 * Runs the waiting room as a loop of visits, with _chrDataList as the memory between them. Each
 * enable first closes the visit just ended and counts the patients still Ready, then branches:
 * with everybody waiting it listens for a tap, with some left it picks the next patient itself,
 * and with none it leaves for the next scene. A tap and an automatic pick both go through
 * OnClickStartCharacter, which marks the patient Progress, flies the symbol and ends in NextGame.
 * OnCreate must run before the first enable, because it fills the records.
 */
#include "dentist/dentist_lobby.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;

void DentistLobby::OnCreate() {
  GameBase::OnCreate();
  _chrDataList.clear();
  for (int i = 0; i < CHARACTER_COUNT; ++i) _chrDataList.push_back({ECharacter(i), EState::Ready});
  _firstSelctState = true;
  if (characters.size() != _chrDataList.size()) {
    engine::LogError("DentistLobby: {} patients in the scene, {} expected", characters.size(),
                     _chrDataList.size());
  }
}

void DentistLobby::OnEnable() {
  GameBase::OnEnable();
  _waitChrCount = InitCharcterState();
  if (_waitChrCount == 0) {
    // Everybody is treated: no fade-in, the screen stays dark from the last visit.
    VEM::DelaySec(this, LEAVE_DELAY, [this] {
      if (doctorGando) doctorGando->PlayAnimation("go_loop");
      NextScene(EScene::Eye, true);
    });
  } else {
    InterstitialWithFade(nullptr);
    if (_waitChrCount == CHARACTER_COUNT) {
      VEM::PlaySound(this, "intro");
      AddCharacterClickListener();
      StartRoutine(CCharacterTouchInduce());
    } else {
      VEM::PlaySound(this, "common_star_particle");
      // A negative _prevIndex turns into a huge number in this cast and fails the range test, so
      // no stars are shown.
      const size_t prev = static_cast<size_t>(_prevIndex);
      if (prev < characters.size() && characters[prev]) {
        Vorlin::VorlinEffect::Instance()->ShowStar360(characters[prev]->transform()->Position(), 1);
      }
      PlayNextCharacter();
    }
  }
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_dentist");
  }
}

void DentistLobby::OnDisable() {
  // Only the entry with everybody waiting added the listeners.
  if (_waitChrCount == CHARACTER_COUNT) RemoveCharacterClickListener();
  GameBase::OnDisable();
}

int DentistLobby::InitCharcterState() {
  if (doctorGando) doctorGando->PlayAnimation("idle");
  int waiting = 0;
  // The shorter list sets the bound, so a scene whose patient count differs from the records is
  // never read past its end.
  const size_t count = std::min(characters.size(), _chrDataList.size());
  for (size_t i = 0; i < count; ++i) {
    CharacterData& record = _chrDataList[i];
    FlashObject* patient = characters[i].Get();
    if (record.state != EState::Ready) {
      if (patient) patient->PlayAnimation("finish");
      // Progress on entry means this patient was the one just treated. Turning it into Complete
      // here makes that true for one entry: with four patients and number 0 just back, _prevIndex
      // becomes 0 and the count returned is 3.
      if (record.state == EState::Progress) {
        record.state = EState::Complete;
        _prevIndex = static_cast<int>(i);
      }
    } else {
      if (patient) patient->PlayAnimation("waiting");
      ++waiting;
    }
  }
  return waiting;
}

void DentistLobby::OnClickStartCharacter(int chr) {
  if (chr < 0 || chr >= CHARACTER_COUNT) {
    engine::LogError("DentistLobby: no patient {}", chr);
    return;
  }
  Vorlin::Module::Sound::SoundManager::Instance()->StopAllNarr();
  VEM::PlaySound(this, "select_character");
  VEM::PlaySound(this, "comein");

  // Ends CCharacterTouchInduce, though not at once: the routine tests the flag between rounds, so
  // a round under way still plays out.
  _firstSelctState = false;
  for (auto& patient : characters) {
    // Input goes off for the whole row, so a second tap can't choose another patient while the
    // symbol flies.
    if (auto* input = patient ? patient->UserInput() : nullptr) input->SetInteractable(false);
  }

  SelectCharacter = ECharacter(chr);
  ChangeCharacterState(SelectCharacter, EState::Progress);
  if (doctorGando) doctorGando->PlayAnimation("go");

  const size_t index = static_cast<size_t>(chr);
  FlySymbol(index < characters.size() && characters[index] ? characters[index]->transform() : nullptr);
}

void DentistLobby::FlySymbol(engine::Transform* from) {
  engine::SpriteRenderer* mark = symbol.Get();
  // Without the mark there is no sequence to call NextGame at its end, so it is called directly
  // and the game doesn't stall.
  if (!mark) {
    engine::LogError("DentistLobby: the mark is missing; going on to the treatment");
    NextGame(nullptr, 0);
    return;
  }
  engine::Transform* t = mark->transform();
  mark->gameObject()->SetActive(true);
  if (from) t->SetPosition(from->Position());
  mark->color = engine::Color(1, 1, 1, 0);
  t->SetLocalScale(Vec3(0, 0, 1));

  engine::Ref<engine::SpriteRenderer> markRef(mark);
  engine::Ref<DentistLobby> self(this);
  auto fadeIn = engine::tween::To<engine::Color>(
      mark, [markRef] { return markRef->color; }, [markRef](engine::Color c) { markRef->color = c; },
      engine::Color::White(), 1);
  // The four joined tweens take 1 s, the small swell there and back 2 x 0.15 s, and the pause 1 s,
  // so NextGame comes after about 2.3 s. The callback tests both Refs because the mark or the
  // lobby may be gone by then.
  engine::Sequence::Create()
      .Append(fadeIn)
      .Join(engine::tween::Move(t, Vec3(0, 2, 0), 1).SetRelative().SetEase(engine::Ease::OutQuad))
      .Join(engine::tween::Rotate(t, Vec3(0, 0, -720), 1, engine::RotateMode::FullTurn)
                .SetEase(engine::Ease::OutQuad))
      .Join(engine::tween::Scale(t, Vec3(0.5f, 0.5f, 1), 1).SetEase(engine::Ease::OutQuad))
      .Append(engine::tween::Scale(t, Vec3(0.55f, 0.55f, 1), 0.15f).SetLoops(2, engine::LoopType::Yoyo))
      .AppendInterval(1)
      .AppendCallback([self, markRef] {
        if (markRef) markRef->gameObject()->SetActive(false);
        if (self) self->NextGame(nullptr, 0);
      })
      .SetLink(self);
}

void DentistLobby::PlayNextCharacter() {
  // The remainder wraps past the last patient: with four of them, a first choice of 2 is followed
  // by 3, 0 and 1, so the round meets each patient once.
  SelectCharacter = ECharacter((static_cast<int>(SelectCharacter) + 1) % CHARACTER_COUNT);
  VEM::DelaySec(this, NEXT_CHARACTER_DELAY,
                [this] { OnClickStartCharacter(static_cast<int>(SelectCharacter)); });
}

void DentistLobby::ChangeCharacterState(ECharacter chr, EState state) {
  for (auto& record : _chrDataList) {
    if (record.chr == chr) {
      record.state = state;
      return;
    }
  }
}

void DentistLobby::AddCharacterClickListener() {
  for (size_t i = 0; i < characters.size(); ++i) {
    auto* input = characters[i] ? characters[i]->UserInput() : nullptr;
    if (!input) {
      engine::LogError("DentistLobby: patient {} has no UserInput", i);
      continue;
    }
    // The place in the list serves as the patient's number, so characters must stand in the order
    // of ECharacter. It is captured by value, as i moves on.
    const int chr = static_cast<int>(i);
    input->onClickEnd.AddListener([this, chr] { OnClickStartCharacter(chr); }, this);
  }
}

void DentistLobby::RemoveCharacterClickListener() {
  for (auto& patient : characters) {
    if (auto* input = patient ? patient->UserInput() : nullptr) input->RemoveAllListeners();
  }
}

engine::Routine DentistLobby::CCharacterTouchInduce() {
  while (_firstSelctState) {
    for (size_t i = 0; i < characters.size(); ++i) {
      co_await engine::WaitSeconds(INDUCE_STEP);
      if (characters[i]) VEM::ScaleUpDown(characters[i].Get(), INDUCE_SCALE, INDUCE_STEP);
    }
    // This wait also keeps an empty list from spinning the loop without a break.
    co_await engine::WaitSeconds(INDUCE_PAUSE);
  }
}

void DentistLobby::Reflect(engine::TypeBuilder<DentistLobby>& t) {
  t.Base<GameBase>()
      .Field("doctorGando", &DentistLobby::doctorGando)
      .Field("characters", &DentistLobby::characters)
      .Field("symbol", &DentistLobby::symbol)
      .Method("OnClickStartCharacter", &DentistLobby::OnClickStartCharacter)
      .Method("PlayNextCharacter", &DentistLobby::PlayNextCharacter);
}
