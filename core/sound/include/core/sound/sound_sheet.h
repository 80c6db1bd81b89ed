#pragma once
// The JSON exchange form of the sound table: what the authoring sheet sends and receives, and
// the body of our table files (core/sound/sound_table_file.h).
//
//   {"datas": [{"category1": "", "category2": "", "type": "Narration", "localize": true,
//               "file_name": "hello", "ext": "wav", "delay": 0.0, "loop": false,
//               "interval": 0.0, "volume": 1.0, "overlap": 1, "key": "hello"}, ...]}
//
// Members are written in this order, floats in their shortest form. `type` stays text here: a
// row naming no channel exactly ("Bgm", "Narration", "Effect", "UI") is dropped by whoever turns
// rows into a table, not by the reader.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_source.h"

namespace Vorlin::Module::Sound {

struct SoundSheetRow {
  std::string category1;
  std::string category2;
  std::string type;
  bool localize = false;
  std::string file_name;
  std::string ext;
  float delay = 0;
  bool loop = false;
  float interval = 0;
  float volume = 1;
  int overlap = -1;
  std::string key;

  static void JsonFields(auto& r, auto& f) {
    f("category1", r.category1);
    f("category2", r.category2);
    f("type", r.type);
    f("localize", r.localize);
    f("file_name", r.file_name);
    f("ext", r.ext);
    f("delay", r.delay);
    f("loop", r.loop);
    f("interval", r.interval);
    f("volume", r.volume);
    f("overlap", r.overlap);
    f("key", r.key);
  }

  // The row as the exchange writes it (clips, idx and playing are not exchanged).
  static SoundSheetRow From(const SoundSource& source);
  // The channel `type` names, or nullopt when it names none exactly.
  std::optional<ESoundType> Channel() const;
  // A table row with every exchanged field copied; clips and idx are the caller's.
  SoundSource ToSoundSource(ESoundType channel) const;
};

struct SoundSheet {
  std::vector<SoundSheetRow> datas;

  static void JsonFields(auto& r, auto& f) { f("datas", r.datas); }

  // The JSON text, members in order.
  std::string ToJson(int indent = -1) const;
  // Null (and one log line naming `what`) when the text is not a sheet; a row with a bad field is
  // left out with its own line.
  static std::optional<SoundSheet> Parse(std::string_view text, std::string_view what);
};

}  // namespace Vorlin::Module::Sound
