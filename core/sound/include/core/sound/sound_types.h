#pragma once
// The sound channels and the state of a live play.
#include <array>

#include "engine/enum_names.h"

namespace Vorlin::Module::Sound {

// The channel a sound-table row plays on.
enum class ESoundType { Bgm = 0, Narration = 1, Effect = 2, UI = 3 };

// Names as the table files and the exchange form spell them (exact, case-sensitive).
constexpr auto EnumNames(ESoundType) {
  using enum ESoundType;
  return std::array{engine::EnumName{Bgm, "Bgm"}, engine::EnumName{Narration, "Narration"},
                    engine::EnumName{Effect, "Effect"}, engine::EnumName{UI, "UI"}};
}

enum class EAudioState { Playing = 0, Pause = 1 };

constexpr auto EnumNames(EAudioState) {
  using enum EAudioState;
  return std::array{engine::EnumName{Playing, "Playing"}, engine::EnumName{Pause, "Pause"}};
}

}  // namespace Vorlin::Module::Sound
