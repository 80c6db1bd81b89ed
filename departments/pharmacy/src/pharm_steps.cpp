/*
 * Holds the steps around the search: the lobby draws a patient, the prescription shows that
 * patient and asks for medicines, and the ending thanks the player. PharmLobby::SelectCharacter is
 * the state they share, so the lobby must run before the other two. Sounds pace the steps, as the
 * length PlaySound returns is used as the delay before going on. The lobby's list of waiting
 * patients and the ending's count of served ones both last over repeated rounds.
 */
#include "pharmacy/pharm_steps.h"

#include <array>

#include "core/effects/vorlin_effect.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/random.h"
#include "pharmacy/pharm_board.h"
#include "pharmacy/pharm_find.h"
#include "scene/flash/flash_object.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using ECharacter = PharmLobby::ECharacter;

namespace {
// Indexed by the enum's value, so the order must follow ECharacter. Value 1 gives "bma", and with
// it the sound keys "need_bma" and "thx_bma".
constexpr std::array<const char*, PharmLobby::CHARACTER_MAX> kCodes = {"wx", "bma", "gnd", "tmb", "zna"};

const char* Code(ECharacter chr) {
  const int i = static_cast<int>(chr);
  // A value out of range falls back to the first code, so the keys are always well formed.
  return i >= 0 && i < PharmLobby::CHARACTER_MAX ? kCodes[static_cast<size_t>(i)] : kCodes[0];
}
}  // namespace

std::string NeedKey(ECharacter chr) { return std::string("need_") + Code(chr); }
std::string ThanksKey(ECharacter chr) { return std::string("thx_") + Code(chr); }

// ---------------------------------------------------------------- lobby

void PharmLobby::OnCreate() {
  GameBase::OnCreate();
  _chrDataList.clear();
  // Filled at creation and not at enable, so a patient drawn in one round does not return in the
  // next.
  for (int i = 0; i < CHARACTER_MAX; ++i) _chrDataList.push_back(ECharacter(i));
}

void PharmLobby::OnEnable() {
  GameBase::OnEnable();
  if (!_musicStarted) {
    _musicStarted = true;
    VEM::PlaySound(this, "bgm_pharm");
  }
  InterstitialWithFade([this] {
    if (_chrDataList.empty()) {
      // Only reachable with an ending that has more patients than the lobby serves.
      engine::LogError("PharmLobby: every patient has been served; going on to the x-ray room");
      NextScene(EScene::Xray, true);
      return;
    }
    // The full list marks the first round, which waits for the intro; later rounds wait one
    // second. The size must be read before PopRandom takes a patient out.
    const float delay =
        _chrDataList.size() == static_cast<size_t>(CHARACTER_MAX) ? VEM::PlaySound(this, "intro") : 1.0f;
    SelectCharacter = VEM::PopRandom(_chrDataList);
    engine::LogVerbose("선택: {0}  남은 캐릭터 수: {1}", engine::Registry::EnumName(SelectCharacter),
                       _chrDataList.size());
    NextGame(nullptr, delay);
  });
}

void PharmLobby::Reflect(engine::TypeBuilder<PharmLobby>& t) { t.Base<GameBase>(); }

// ---------------------------------------------------------------- prescription

void PharmPrescription::OnEnable() {
  GameBase::OnEnable();
  const size_t chosen = static_cast<size_t>(PharmLobby::SelectCharacter);
  // The chosen figure is skipped here, so it is not switched off and on again if it is already
  // showing.
  for (size_t i = 0; i < characters.size(); ++i)
    if (characters[i] && i != chosen) characters[i]->SetActive(false);
  if (chosen < characters.size() && characters[chosen]) {
    characters[chosen]->SetActive(true);
  } else {
    engine::LogError("PharmPrescription: no figure for {}",
                     engine::Registry::EnumName(PharmLobby::SelectCharacter));
  }

  VEM::PlaySound(this, "appear_board");
  const int count = engine::random::Range(2, 4);
  if (board && findGame) {
    // The list has to reach the search before NextGame moves on, because PharmFind reads it when
    // it is enabled.
    findGame->SetCorrect(board->Init(count));
  } else {
    engine::LogError("PharmPrescription: the board or the search is missing; nothing is asked for");
    // An empty list replaces the one from the last round, so old medicines are not asked for
    // again.
    if (findGame) findGame->SetCorrect({});
  }
  const float length = VEM::PlaySound(this, NeedKey(PharmLobby::SelectCharacter));
  NextGame(nullptr, length + 0.5f);
}

void PharmPrescription::Reflect(engine::TypeBuilder<PharmPrescription>& t) {
  t.Base<GameBase>()
      .Field("characters", &PharmPrescription::characters)
      .Field("board", &PharmPrescription::board)
      .Field("findGame", &PharmPrescription::findGame);
}

// ---------------------------------------------------------------- ending

void PharmEnding::OnCreate() {
  GameBase::OnCreate();
  _successCount = 0;
  if (characterList.size() != static_cast<size_t>(PharmLobby::CHARACTER_MAX)) {
    engine::LogError("PharmEnding: {} ending figures, {} expected", characterList.size(),
                     PharmLobby::CHARACTER_MAX);
  }
}

void PharmEnding::OnEnable() {
  GameBase::OnEnable();
  VEM::DelaySec(this, 0.1f, [this] { Success(); });
}

void PharmEnding::Success() {
  const auto chr = PharmLobby::SelectCharacter;
  const size_t idx = static_cast<size_t>(chr);
  // The list is indexed by the patient's value; a missing figure costs only its animation and
  // stars, while the sounds and the count go on.
  FlashObject* figure = idx < characterList.size() ? characterList[idx].Get() : nullptr;
  if (figure) {
    figure->PlayAnimation("finish");
  } else {
    engine::LogError("PharmEnding: no ending figure for {}", engine::Registry::EnumName(chr));
  }
  VEM::PlaySound(this, "complete_character");
  if (figure) Vorlin::VorlinEffect::Instance()->ShowStar360(figure->transform()->Position(), 1);

  const float give = VEM::PlaySound(this, "give");
  // chr is captured by value, so the thanks belong to the patient this call began with.
  VEM::DelaySec(this, give, [this, chr] {
    const float thanks = VEM::PlaySound(this, ThanksKey(chr));
    VEM::DelaySec(this, thanks, [this] {
      ++_successCount;
      // The number of figures sets the number of rounds: with five, rounds 1 to 4 fade out and go
      // on to the next game, and the fifth goes to the x-ray scene.
      if (_successCount == static_cast<int>(characterList.size())) {
        NextScene(EScene::Xray, true);
      } else {
        // The fade is run by the shared Util, so a Ref checks that this step still exists when it
        // completes.
        Util::Instance()->FadeOut(1, [self = engine::Ref<PharmEnding>(this)] {
          if (self) self->NextGame(nullptr, 0);
        });
      }
    });
  });
}

void PharmEnding::Reflect(engine::TypeBuilder<PharmEnding>& t) {
  t.Base<GameBase>()
      .Field("characterList", &PharmEnding::characterList)
      .Method("Success", &PharmEnding::Success);
}

// ---------------------------------------------------------------- play order

void PlayOrder::OnCreate() {
  // first is switched on last, so it ends up active even if it is also listed in others.
  for (auto& other : others)
    if (other) other->SetActive(false);
  if (first) first->SetActive(true);
}

void PlayOrder::Reflect(engine::TypeBuilder<PlayOrder>& t) {
  t.Field("first", &PlayOrder::first).Field("others", &PlayOrder::others);
}

}  // namespace pharmacy
