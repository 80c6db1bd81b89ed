/*
 * Closes a visit: every enable counts one more success, animates the figure of the character
 * XrayShot chose and plays that character's thanks. Once the length of the thanks has passed, the
 * count decides between the next scene and another game. Disabling stops the figure and drops the
 * reference.
 */
#include "xray/xray_ending.h"

#include "core/effects/vorlin_effect.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "scene/flash/flash_object.h"
#include "xray/xray_shot.h"

#include <array>

using VEM = VorlinExtensionMethod;

namespace {

// Indexed by the ECharacter value. Fewer keys than CHARACTER_COUNT would still compile and leave
// null pointers at the end.
constexpr std::array<const char*, XrayShot::CHARACTER_COUNT> kThanksKeys = {
    "finish_gnd", "finish_bma", "finish_wx", "finish_tmb", "finish_rvq"};

}  // namespace

void XrayEnding::OnEnable() {
  GameBase::OnEnable();
  VEM::PlaySound(this, "complete_character");
  ++_successCount;

  const size_t chr = static_cast<size_t>(XrayShot::SelectCharacter);
  _figure = chr < characterList.size() ? characterList[chr] : nullptr;
  if (FlashObject* figure = _figure.Get()) {
    figure->PlayAnimation("finish");
    VEM::ScaleUpDown(figure, PULSE_SCALE, PULSE_TIME);
    Vorlin::VorlinEffect::Instance()->ShowStar360(figure->transform()->Position(), 1);
  } else {
    engine::LogError("XrayEnding: no ending figure for character {}", chr);
  }

  // A character without a key gives length 0, and the step below still runs.
  const float length = chr < kThanksKeys.size() ? VEM::PlaySound(this, kThanksKeys[chr]) : 0;
  VEM::DelaySec(this, length, [this] {
    // With five entries in characterList, endings one to four fade out into NextGame and the fifth
    // goes to Cold.
    if (_successCount >= static_cast<int>(characterList.size())) {
      NextScene(EScene::Cold, true);
    } else {
      Util::Instance()->FadeOut(FADE_TIME_GAME, [self = engine::Ref<XrayEnding>(this)] {
        if (self) self->NextGame(nullptr, 0);
      });
    }
  });
}

void XrayEnding::OnDisable() {
  // The cheering figure leaves with its visit, so the next ending shows only its own character.
  if (FlashObject* figure = _figure.Get()) figure->StopAnimation();
  _figure = nullptr;
  GameBase::OnDisable();
}

void XrayEnding::Reflect(engine::TypeBuilder<XrayEnding>& t) {
  t.Base<GameBase>().Field("characterList", &XrayEnding::characterList);
}
