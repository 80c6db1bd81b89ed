/*
 * Looks a sound row up by key, in one table or across several, and answers null when there is no
 * single match. The row belongs to its table, so the pointer must not outlive it.
 */
#include "core/sound/sound_util.h"

#include "engine/log.h"

namespace Vorlin::Module::Sound {

const SoundSource* Util::GetSoundSourceNull(const SoundSourceData* soundSourceData, std::string_view key) {
  return soundSourceData ? soundSourceData->GetSoundSourceByKey(key) : nullptr;
}

const SoundSource* Util::GetSoundSourceNull(const std::vector<std::shared_ptr<const SoundSourceData>>& soundSourceDatas,
                                            std::string_view key) {
  const SoundSource* found = nullptr;
  int hits = 0;
  // Visits every table even after a match, since a second hit makes the key ambiguous. Null tables
  // count as misses.
  for (const auto& table : soundSourceDatas) {
    if (const SoundSource* row = GetSoundSourceNull(table.get(), key)) {
      found = row;
      ++hits;
    }
  }
  if (hits == 1) return found;
  if (hits > 1) {
    engine::LogError("duplicated key (SoundSourceDataCount :: {} key count :: {})", soundSourceDatas.size(), hits);
  } else {
    engine::LogError("{} :: not exist key", key);
  }
  return nullptr;
}

}  // namespace Vorlin::Module::Sound
