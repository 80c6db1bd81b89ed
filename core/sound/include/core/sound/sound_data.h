#pragma once
// A named link to a row of some sound table: frame-animated objects keep a list of these and
// play a row by its `playKey`.
#include <memory>
#include <string>

#include "core/sound/sound_source_data.h"

namespace Vorlin::Module::Sound {

struct SoundData {
  std::string playKey;
  std::string soundKey;
  std::shared_ptr<const SoundSourceData> soundData;
};

}  // namespace Vorlin::Module::Sound
