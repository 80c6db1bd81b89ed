#pragma once
// The sound table: the ordered rows of a scene's sounds, with a key index built on first use.
//
// The index is a cache beside the rows, so a table shared as `const` (an asset) is indexed in
// place. Add and Clear leave it as it was until the next Init, as the authoring tool expects;
// a lookup never reaches a row that is no longer in the list.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/sound/sound_sheet.h"
#include "core/sound/sound_source.h"

namespace Vorlin::Module::Sound {

namespace detail {
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
}  // namespace detail

// Key to the row's place in the list.
using SoundIndex = std::unordered_map<std::string, size_t, detail::KeyHash, std::equal_to<>>;

class SoundSourceData {
 public:
  std::vector<SoundSource> soundSourceList;

  // Rebuilds the index in list order; a key seen before is logged and left out (first row wins).
  void Init() const;
  // Key to row index; indexes the table first when the index is empty.
  const SoundIndex& GetSoundSourcesDic() const;
  // The row of `key`, or null (no log).
  const SoundSource* GetSoundSourceByKey(std::string_view key) const;
  SoundSource* GetSoundSourceByKey(std::string_view key);

  void Add(SoundSource soundSource) { soundSourceList.push_back(std::move(soundSource)); }
  void Clear() { soundSourceList.clear(); }
  // Persists the asset in the authoring tool; the game has nothing to write.
  void Save() {}

  // Every row in list order, in the exchange form.
  SoundSheet ToSoundSheet() const;

  // Authoring preview of one of this table's rows: marks it playing, moves it to the front
  // (re-indexing, since places change) and logs what it is. ResetPlayStateForEditor clears every
  // row's mark.
  void PlayStateForEditor(const SoundSource& source);
  void ResetPlayStateForEditor();

 private:
  const SoundSource* Lookup(std::string_view key) const;

  mutable SoundIndex _soundDict;
};

}  // namespace Vorlin::Module::Sound
