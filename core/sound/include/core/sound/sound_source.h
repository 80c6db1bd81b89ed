#pragma once
// One row of the sound table: a key, its channel, its clip variants and its play settings.
#include <string>
#include <vector>

#include "core/sound/audio_clip_data.h"
#include "core/sound/sound_types.h"

namespace Vorlin::Module::Sound {

struct SoundSource {
  std::string category1;  // grouping labels of the authoring sheet
  std::string category2;
  ESoundType type = ESoundType::Bgm;
  bool localize = false;  // the row has English recordings (clip name + "_en")
  std::string fileName;   // clip name under the channel's folder, or a range "name1~3"
  std::string ext;        // carried through the exchange; clips are found without it
  float delay = 0;        // seconds before a keyed play starts
  bool loop = false;      // effects only: music always loops
  float interval = 0;     // a looping effect with an interval above 0 repeats with this silence
  float volume = 1;       // times the channel volume
  int overlap = -1;       // narration and effects: most live plays at once; negative: no limit, 0 an error
  std::string key;
  std::vector<AudioClipData> clips;  // one is picked at random per play
  int idx = 0;            // place in the authoring sheet
  bool playing = false;   // authoring preview state

  bool HasClip() const { return !clips.empty(); }
};

}  // namespace Vorlin::Module::Sound
