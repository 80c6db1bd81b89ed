/*
 * Holds a table of sound rows and finds them by key through an index of list positions. The index
 * is a cache that const lookups may fill: the first lookup builds it, and Init rebuilds it. Code
 * that adds, removes or moves rows has to call Init afterwards, as PlayStateForEditor does.
 */
#include "core/sound/sound_source_data.h"

#include <algorithm>

#include "engine/log.h"

namespace Vorlin::Module::Sound {

void SoundSourceData::Init() const {
  _soundDict.clear();
  for (size_t i = 0; i < soundSourceList.size(); ++i) {
    const std::string& key = soundSourceList[i].key;
    // emplace keeps the existing entry, so with a repeated key the earliest row wins and the later
    // one is reported but can't be reached by key.
    if (!_soundDict.emplace(key, i).second) engine::LogError("중복키가 사용되었습니다. {}", key);
  }
}

const SoundIndex& SoundSourceData::GetSoundSourcesDic() const {
  // An empty table leaves the index empty, so it is rebuilt, at no real cost, on each call.
  if (_soundDict.empty()) Init();
  return _soundDict;
}

const SoundSource* SoundSourceData::Lookup(std::string_view key) const {
  const SoundIndex& index = GetSoundSourcesDic();
  auto it = index.find(key);
  if (it == index.end()) return nullptr;
  // The list may have changed since the index was built.
  if (it->second >= soundSourceList.size() || soundSourceList[it->second].key != key) return nullptr;
  return &soundSourceList[it->second];
}

const SoundSource* SoundSourceData::GetSoundSourceByKey(std::string_view key) const { return Lookup(key); }

SoundSource* SoundSourceData::GetSoundSourceByKey(std::string_view key) {
  return const_cast<SoundSource*>(Lookup(key));
}

SoundSheet SoundSourceData::ToSoundSheet() const {
  SoundSheet sheet;
  sheet.datas.reserve(soundSourceList.size());
  for (const SoundSource& source : soundSourceList) sheet.datas.push_back(SoundSheetRow::From(source));
  return sheet;
}

void SoundSourceData::PlayStateForEditor(const SoundSource& source) {
  // Matches by address, not by key: a copy of a row is refused even if its contents are equal.
  auto it = std::find_if(soundSourceList.begin(), soundSourceList.end(),
                         [&](const SoundSource& s) { return &s == &source; });
  if (it == soundSourceList.end()) {
    engine::LogError("PlayStateForEditor: the row \"{}\" is not in this table", source.key);
    return;
  }
  it->playing = true;
  // Brings the row to the front and shifts the ones before it down by one: A B C D with C played
  // becomes C A B D.
  std::rotate(soundSourceList.begin(), it, it + 1);
  Init();  // rows moved
  // Read the front row from here on: the source reference still points at the old slot, which may
  // now hold a different row.
  const SoundSource& row = soundSourceList.front();
  const bool hasKr = row.HasClip() && row.clips.front().audioClipKr;
  engine::Log("<color={}>Play Sound.</color>  type:<b>{}</b> : key:<b>{}</b>  fileName:<b>{}</b>  "
              "ext:<b>{}</b>  delay:<b>{}</b>  interval:<b>{}</b> "
              "localize:<b>{}</b>  loop:<b>{}</b>  clipCount:<b>{}</b>",
              hasKr ? "green" : "red", engine::EnumToName(row.type), row.key, row.fileName, row.ext, row.delay,
              row.interval, row.localize ? "True" : "False", row.loop ? "True" : "False", row.clips.size());
}

void SoundSourceData::ResetPlayStateForEditor() {
  for (SoundSource& source : soundSourceList) source.playing = false;
}

}  // namespace Vorlin::Module::Sound
