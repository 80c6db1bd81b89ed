/*
 * Turns a table name into a finished SoundSourceData. LoadSoundTable checks the name, takes the
 * first content root that has the file, parses it and passes the sheet to SoundTableFromSheet,
 * which fills each kept row's clips through FindClips. Bad rows and missing clips are logged and
 * skipped, while a bad name, an unreadable file or a malformed sheet fails the whole table with
 * null.
 */
#include "core/sound/sound_table_file.h"

#include <charconv>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/paths.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace Vorlin::Module::Sound {

namespace {

// Limits how many file lookups one row can cause. 1~100 still passes with its 100 names; 1~101 is
// refused.
constexpr size_t kMaxRangeVariants = 100;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole text has to be one number: empty text, a value too large for int, or trailing
// characters as in "3a" give nullopt.
std::optional<int> ReadNumber(std::string_view digits) {
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

ClipRef FindClip(const std::string& path) {
  // Checking for the file first lets an absent clip return null without a load attempt; the
  // optional "_en" clips depend on this.
  if (!engine::Resources::FindFile(path, {".wav", ".ogg"})) return nullptr;
  return engine::Resources::Load<engine::AudioClip>(path);  // a file that does not decode says so
}

// A table name is a plain relative path: no root, no way out of the tables folder.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  std::filesystem::path p(name);
  if (p.is_absolute() || p.has_root_name()) return false;
  // Compares whole path parts, so "a/../b" is refused but "a..b" is accepted.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

// The folders end in a slash because callers append the clip name directly. A value outside the
// four channels gives an empty view.
std::string_view ClipFolder(ESoundType type) {
  switch (type) {
    case ESoundType::Bgm: return "Sound/Bgm/";
    case ESoundType::Narration: return "Sound/Narration/";
    case ESoundType::Effect: return "Sound/Effect/";
    case ESoundType::UI: return "Sound/UI/";
  }
  return {};
}

// A name without a tilde comes back as a list of one. Otherwise the digits just before the tilde
// are the first number and everything after it is the last: "knock1~3" gives knock1, knock2 and
// knock3.
std::optional<std::vector<std::string>> ExpandClipNames(std::string_view fileName, std::string_view what) {
  const size_t tilde = fileName.find('~');
  if (tilde == std::string_view::npos) return std::vector<std::string>{std::string(fileName)};

  const std::string_view head = fileName.substr(0, tilde);
  const std::string_view tail = fileName.substr(tilde + 1);
  // Walks back over the digits at the end of the head. For "v01~12" the head is "v01", digitsAt
  // stops at 1, and the split is "v" and "01".
  size_t digitsAt = head.size();
  while (digitsAt > 0 && IsDigit(head[digitsAt - 1])) --digitsAt;
  const std::string_view prefix = head.substr(0, digitsAt);
  const std::string_view firstText = head.substr(digitsAt);
  const auto first = ReadNumber(firstText);
  const auto last = ReadNumber(tail);
  // The order of the tests matters: the difference is cast to an unsigned size only after first is
  // known not to exceed last, so it can't wrap round.
  if (!first || !last || *first > *last || size_t(*last - *first) >= kMaxRangeVariants) {
    engine::LogWarning("{}: \"{}\" is not a clip range like \"name1~3\"", what, fileName);
    return std::nullopt;
  }
  // "v01~12": a first number written with leading zeros gives every number that width.
  const size_t width = firstText.size() > 1 && firstText.front() == '0' ? firstText.size() : 0;
  std::vector<std::string> names;
  for (int n = *first; n <= *last; ++n) {
    std::string number = std::to_string(n);
    // Padding fills up but never cuts: with width 2, 9 becomes "09" and 100 stays "100".
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    names.push_back(std::string(prefix) + number);
  }
  return names;
}

// The Korean clip decides whether a variant exists. A missing English one is kept as null without
// a warning, and the result may be empty.
std::vector<AudioClipData> FindClips(ESoundType type, std::string_view fileName, bool localize,
                                     std::string_view what) {
  std::vector<AudioClipData> variants;
  auto names = ExpandClipNames(fileName, what);
  if (!names) return variants;
  const std::string folder(ClipFolder(type));
  for (const std::string& name : *names) {
    AudioClipData variant;
    variant.audioClipKr = FindClip(folder + name);
    if (!variant.audioClipKr) {
      engine::LogWarning("{}: no clip \"{}{}\" (.wav or .ogg); that variant is left out", what, folder, name);
      continue;
    }
    if (localize) variant.audioClipEn = FindClip(folder + name + "_en");
    variants.push_back(std::move(variant));
  }
  return variants;
}

std::shared_ptr<SoundSourceData> SoundTableFromSheet(const SoundSheet& sheet, std::string_view what) {
  auto table = std::make_shared<SoundSourceData>();
  table->soundSourceList.reserve(sheet.datas.size());
  for (size_t i = 0; i < sheet.datas.size(); ++i) {
    const SoundSheetRow& row = sheet.datas[i];
    if (row.key.empty()) {
      engine::LogWarning("{}: datas[{}] has no key; row left out", what, i);
      continue;
    }
    const auto channel = row.Channel();
    if (!channel) {
      engine::LogWarning("{}: datas[{}] \"{}\": type \"{}\" is not Bgm, Narration, Effect or UI; row left out", what,
                         i, row.key, row.type);
      continue;
    }
    SoundSource source = row.ToSoundSource(*channel);
    // Counts kept rows, not sheet rows: if datas[0] is left out, datas[1] gets idx 0.
    source.idx = static_cast<int>(table->soundSourceList.size());
    // A row whose clips are all missing still enters the table, so its key can be found.
    source.clips = FindClips(*channel, row.file_name, row.localize, engine::Format("{} \"{}\"", what, row.key));
    table->soundSourceList.push_back(std::move(source));
  }
  return table;
}

std::shared_ptr<const SoundSourceData> LoadSoundTable(const std::string& name) {
  if (!IsPlainName(name)) {
    engine::LogError("sound table \"{}\": not a table name", name);
    return nullptr;
  }
  // The first root with the file settles the outcome; if that file fails to read or parse, later
  // roots are not tried.
  for (const auto& root : engine::Resources::ContentRoots()) {
    std::filesystem::path file = root / kSoundTableFolder / (name + ".json");
    std::error_code ec;
    // With the error_code overload, a path that can't be examined counts as absent instead of
    // throwing.
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    const std::string label = engine::Format("sound table {}", file.string());
    auto text = engine::ReadFileText(file);
    if (!text) {
      engine::LogError("{}: unreadable", label);
      return nullptr;
    }
    auto sheet = SoundSheet::Parse(*text, label);
    if (!sheet) return nullptr;
    return SoundTableFromSheet(*sheet, label);
  }
  return nullptr;  // Resources logs the missing asset
}

}  // namespace Vorlin::Module::Sound
