/*
 * Converts sounds between their runtime form and the rows of a JSON sheet, and reads and writes
 * the whole sheet. The channel is the one field that changes form: text in a row, an enum value in
 * a source.
 */
#include "core/sound/sound_sheet.h"

#include "engine/json.h"
#include "engine/log.h"

namespace Vorlin::Module::Sound {

SoundSheetRow SoundSheetRow::From(const SoundSource& source) {
  SoundSheetRow row;
  row.category1 = source.category1;
  row.category2 = source.category2;
  row.type = std::string(engine::EnumToName(source.type));
  row.localize = source.localize;
  row.file_name = source.fileName;
  row.ext = source.ext;
  row.delay = source.delay;
  row.loop = source.loop;
  row.interval = source.interval;
  row.volume = source.volume;
  row.overlap = source.overlap;
  row.key = source.key;
  return row;
}

// Empty when the text names no ESoundType, so the caller must check before using the value.
std::optional<ESoundType> SoundSheetRow::Channel() const { return engine::EnumFromName<ESoundType>(type); }

// The channel comes from the caller, normally out of Channel(), and the row's own type text is not
// consulted.
SoundSource SoundSheetRow::ToSoundSource(ESoundType channel) const {
  SoundSource source;
  source.category1 = category1;
  source.category2 = category2;
  source.type = channel;
  source.localize = localize;
  source.fileName = file_name;
  source.ext = ext;
  source.delay = delay;
  source.loop = loop;
  source.interval = interval;
  source.volume = volume;
  source.overlap = overlap;
  source.key = key;
  return source;
}

std::string SoundSheet::ToJson(int indent) const { return engine::DumpJson(engine::WriteJson(*this), indent); }

std::optional<SoundSheet> SoundSheet::Parse(std::string_view text, std::string_view what) {
  auto tree = engine::ParseJson(text, what);
  if (!tree) return std::nullopt;
  // An object without rows (an error reply, say) is not an empty sheet.
  if (!tree->is_object() || !tree->contains("datas") || !(*tree)["datas"].is_array()) {
    engine::LogError("{}: not a sound sheet (an object with a \"datas\" array)", what);
    return std::nullopt;
  }
  // Row by row: a row with a bad field is told and left out, and the rest of the table plays.
  SoundSheet sheet;
  const auto& rows = (*tree)["datas"];
  sheet.datas.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The label carries the index in the input array. After a skip the two lists differ: if row 1
    // of three is bad, input row 2 ends up at sheet.datas[1].
    auto row = engine::ReadJson<SoundSheetRow>(rows[i], fmt::format("{}: datas[{}]", what, i));
    if (row) sheet.datas.push_back(std::move(*row));
  }
  // The sheet may be empty, when the array was empty or every row failed; nullopt is kept for text
  // that is not a sheet.
  return sheet;
}

}  // namespace Vorlin::Module::Sound
