#pragma once
// Lookups over sound tables and the random pick of a variant.
#include <memory>
#include <string_view>
#include <vector>

#include "core/sound/sound_source_data.h"
#include "engine/random.h"

namespace Vorlin::Module::Sound {

class Util {
 public:
  // The row of `key` (indexing the table first if needed); null for a null table or no row.
  static const SoundSource* GetSoundSourceNull(const SoundSourceData* soundSourceData, std::string_view key);
  // Searches several tables: the row when exactly one holds the key; none, with an error line,
  // when several or none do.
  static const SoundSource* GetSoundSourceNull(const std::vector<std::shared_ptr<const SoundSourceData>>& soundSourceDatas,
                                               std::string_view key);

  // A uniformly chosen element (index from the engine's generator over [0, count)); null for an
  // empty list.
  template <class T>
  static const T* SelectRandom(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine::random::Range(0, static_cast<int>(list.size())))];
  }
};

}  // namespace Vorlin::Module::Sound
