#pragma once
// The result of a play, and the state of a live one.
#include <string>

#include "core/sound/sound_types.h"

namespace Vorlin::Module::Sound {

struct SourceData {
  std::string key;
  ESoundType eType = ESoundType::Bgm;
  EAudioState eState = EAudioState::Playing;
  // Seconds of the chosen clip: 0 when nothing played, -1 for an effect that repeats with an
  // interval (it never ends by itself).
  float length = 0;
  std::string filename;  // the clip's name (empty for UI sounds)
  float delay = 0;       // seconds until the start (music records 0)
};

}  // namespace Vorlin::Module::Sound
