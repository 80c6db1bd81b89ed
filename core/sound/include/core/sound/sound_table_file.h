#pragma once
// Sound-table files, the asset a scene's LoadSoundData names.
//
// A table "Dentist" is the file sound/tables/Dentist.json under a content root (the source
// tree's content/ first). Its body is the exchange form (core/sound/sound_sheet.h), so a sheet
// downloaded by the authoring tool is a table file as it stands. Loading turns it into rows:
//   - a row with an empty key, or whose type is not exactly a channel name, is left out with a
//     warning; `idx` counts the rows kept, from 0;
//   - the clips are resources: the channel's folder (ClipFolder) followed by file_name, a .wav or
//     .ogg in content/resources/ or in the build's generated content;
//   - a file_name "knock1~3" stands for the variants knock1, knock2 and knock3 (the whole run
//     of digits before "~" is the first number; "v01~12" keeps the width: v01 ... v12);
//   - with localize, the clip of the name followed by "_en" is the variant's English recording
//     when it exists; without one the variant speaks Korean in every language;
//   - a variant whose Korean clip is missing is left out with a warning, so a row may end up
//     with no variants (it then plays nothing, with length 0).
// Duplicate keys stay in the list; installing the table reports them (the first row wins).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/sound_sheet.h"
#include "core/sound/sound_source_data.h"

namespace Vorlin::Module::Sound {

// Where table files live under a content root.
inline constexpr std::string_view kSoundTableFolder = "sound/tables";

// "Sound/Bgm/", "Sound/Narration/", "Sound/Effect/", "Sound/UI/"; empty for no channel.
std::string_view ClipFolder(ESoundType type);

// The clip names a file_name stands for; nullopt (with a warning naming `what`) for a range
// that does not read as "<name><first>~<last>" with first <= last and at most 100 variants.
std::optional<std::vector<std::string>> ExpandClipNames(std::string_view fileName, std::string_view what);

// The variants of a row, found in the resources as described above.
std::vector<AudioClipData> FindClips(ESoundType type, std::string_view fileName, bool localize,
                                     std::string_view what);

// A table from an exchange sheet; `what` names the source in warnings.
std::shared_ptr<SoundSourceData> SoundTableFromSheet(const SoundSheet& sheet, std::string_view what);

// The resource loader for SoundSourceData: the table file `name`, or null with a log line.
std::shared_ptr<const SoundSourceData> LoadSoundTable(const std::string& name);

}  // namespace Vorlin::Module::Sound
