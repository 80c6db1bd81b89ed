/*
 * Moves the rows of a sound table between a web script, a local JSON file and memory. A download
 * goes from the query URL through the reply checks and the row conversion into `table`, and is
 * then written to the table file; an upload sorts `table` and posts it to the same URL. `table` is
 * the state shared by loading, saving, clip lookup and both transfers. Loading and downloading
 * replace it only after the text has parsed, so a bad file or reply leaves the current rows in
 * place.
 */
#include "core/sound/google_sheet_manager.h"

#include "core/sound/sound_sheet.h"
#include "core/sound/sound_table_file.h"
#include "engine/http.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Vorlin::Module::Sound {
namespace {

// Everything but the unreserved characters percent-encoded, so a name cannot change the query.
std::string Encode(std::string_view text) {
  // Works on bytes, so a multi-byte UTF-8 character becomes several escapes. A space (0x20) gives
  // "%20": the high half picks '2', the low half '0'.
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 positive, which both isalnum and the index `c >> 4`
  // require.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// A reply short enough for one log line.
std::string Shorten(std::string_view body) {
  // substr clamps to the text's size, so the length comparison below is true only when something
  // was cut off.
  std::string out(body.substr(0, 2000));
  if (body.size() > out.size()) out += "...";
  return out;
}

}  // namespace

void GoogleSheetManager::Reflect(engine::TypeBuilder<GoogleSheetManager>& t) {
  // `table` and `tableFile` are not registered here.
  t.Field("GOOGLE_SHEET_URL", &GoogleSheetManager::GOOGLE_SHEET_URL)
      .Field("GOOGLE_SCRIPT_APP_URL", &GoogleSheetManager::GOOGLE_SCRIPT_APP_URL)
      .Field("sheetName", &GoogleSheetManager::sheetName)
      .Field("category1", &GoogleSheetManager::category1)
      .Field("category2", &GoogleSheetManager::category2)
      .Field("data", &GoogleSheetManager::data)
      .Field("BGM_PATH_ROOT", &GoogleSheetManager::BGM_PATH_ROOT)
      .Field("EFFECT_PATH_ROOT", &GoogleSheetManager::EFFECT_PATH_ROOT)
      .Field("NARRATION_PATH_ROOT", &GoogleSheetManager::NARRATION_PATH_ROOT)
      .Field("UI_PATH_ROOT", &GoogleSheetManager::UI_PATH_ROOT);
}

std::string GoogleSheetManager::MakeURL() const {
  // The identifier is the path element after "/spreadsheets/d/".
  constexpr std::string_view marker = "/spreadsheets/d/";
  std::string id;
  if (const size_t at = GOOGLE_SHEET_URL.find(marker); at != std::string::npos) {
    id = GOOGLE_SHEET_URL.substr(at + marker.size());
    // For ".../spreadsheets/d/abc/edit" this leaves "abc". With no further slash, find gives npos
    // and the whole rest is kept; with no marker the id stays empty and the URL is still built.
    id = id.substr(0, id.find('/'));
  }
  return GOOGLE_SCRIPT_APP_URL + "?sheetName=" + Encode(sheetName) + "&category1=" + Encode(category1) +
         "&category2=" + Encode(category2) + "&sheetId=" + Encode(id);
}

// Compares the outer characters only and parses nothing. A download parses the body afterwards,
// while an upload takes this test as its result.
bool GoogleSheetManager::ValidJson(std::string_view json) {
  return !json.empty() && json.front() == '{' && json.back() == '}';
}

std::filesystem::path GoogleSheetManager::TableFile() const {
  // An explicit path wins; otherwise `data` set to "Dentist" gives sound/tables/Dentist.json under
  // the content directory.
  if (!tableFile.empty()) return tableFile;
  return engine::ContentDirectory() / kSoundTableFolder / (data + ".json");
}

bool GoogleSheetManager::LoadTable() {
  const auto file = TableFile();
  auto text = engine::ReadFileText(file);
  if (!text) {
    engine::LogError("sound table {}: cannot be read", file.string());
    return false;
  }
  auto sheet = SoundSheet::Parse(*text, file.string());
  if (!sheet) return false;
  // The conversion drops rows with an empty key or an unknown channel, so a later save or upload
  // no longer contains them.
  table = *SoundTableFromSheet(*sheet, file.string());
  return true;
}

bool GoogleSheetManager::SaveTable() const {
  const auto file = TableFile();
  // Written beside the target, so the rename stays within one directory and a failed write leaves
  // the old table file untouched.
  const auto temp = file.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << table.ToSoundSheet().ToJson(2) << "\n";
    // Flushing first makes buffered write errors show in the stream state tested next. The
    // enclosing block then closes the file before it is renamed.
    out.flush();
    if (!out) {
      engine::LogError("sound table {}: cannot be written", temp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    engine::LogError("sound table {}: cannot be replaced: {}", file.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::vector<AudioClipData> GoogleSheetManager::GetClipsByName(ESoundType type, const std::string& fileName,
                                                               bool localize) const {
  // Clips are found the way the game finds them when it loads a table: the channel's own folder
  // and the same range form.
  const std::string* root = nullptr;
  switch (type) {
    case ESoundType::Bgm: root = &BGM_PATH_ROOT; break;
    case ESoundType::Narration: root = &NARRATION_PATH_ROOT; break;
    case ESoundType::Effect: root = &EFFECT_PATH_ROOT; break;
    case ESoundType::UI: root = &UI_PATH_ROOT; break;
  }
  if (root && !root->empty()) {
    // The configured folder is only compared, never searched. The slash is added first so that
    // "Sound/Bgm" matches "Sound/Bgm/" without a warning.
    std::string folder = *root;
    if (folder.back() != '/') folder += '/';
    if (folder != ClipFolder(type))
      engine::LogWarning("sound sheet: clip folder \"{}\" is not the game's \"{}\"; the game's is used", folder,
                         ClipFolder(type));
  }
  return FindClips(type, fileName, localize, engine::Format("sound sheet \"{}\"", fileName));
}

void GoogleSheetManager::FindAudioFile() {
  // Replaces the clips of every row, so a row whose files are gone ends with an empty list.
  for (SoundSource& row : table.soundSourceList) row.clips = GetClipsByName(row.type, row.fileName, row.localize);
}

void GoogleSheetManager::DownloadSheetData(std::function<void(bool)> onEnded) {
  engine::Log("<color=blue>Downloading..</color> : {}", sheetName);
  engine::Ref<GoogleSheetManager> self(this);
  engine::Http::Instance().Get(MakeURL(), [self, onEnded = std::move(onEnded)](const engine::HttpResponse& r) {
    // If the object is gone when the reply arrives, nothing is touched and `onEnded` is not
    // called.
    if (!self) return;
    auto finish = [&](bool ok) {
      if (onEnded) onEnded(ok);
    };
    if (!r.ok) {
      engine::LogError("{}", r.error);
      return finish(false);
    }
    engine::Log("<color=green>Response</color> : {}\n{}", self->sheetName, Shorten(r.body));
    if (!ValidJson(r.body)) return finish(false);
    // The rows are replaced only by a reply that really is a sheet.
    auto parsed = engine::ParseJson(r.body, "sound sheet reply");
    // A reply such as {"error": 1} passes the brace test but stops here.
    if (!parsed || !parsed->is_object() || !parsed->contains("datas") || !(*parsed)["datas"].is_array()) {
      engine::LogError("sound sheet reply: not a sheet (no \"datas\" list); the table is kept");
      return finish(false);
    }
    auto sheet = SoundSheet::Parse(r.body, "sound sheet reply");
    if (!sheet) return finish(false);
    SoundSourceData fresh = *SoundTableFromSheet(*sheet, "sound sheet reply");
    // SaveTable writes `table`, so the new rows must be in place before it runs. `fresh` now holds
    // the old rows, and the second swap puts them back if saving fails.
    std::swap(self->table, fresh);
    if (!self->SaveTable()) {
      std::swap(self->table, fresh);
      return finish(false);
    }
    finish(true);
  });
}

void GoogleSheetManager::UploadSheetData(std::function<void(bool)> onEnded) {
  // Previewing a row moves it to the front, so the list may stand as idx 2, 0, 1; sorting restores
  // 0, 1, 2. Rows with equal idx keep their relative order.
  std::stable_sort(table.soundSourceList.begin(), table.soundSourceList.end(),
                   [](const SoundSource& a, const SoundSource& b) { return a.idx < b.idx; });
  engine::Log("<color=blue>Uploading..</color> : {}", sheetName);
  const std::string body = table.ToSoundSheet().ToJson();
  engine::Log("{}", Shorten(body));
  engine::Ref<GoogleSheetManager> self(this);
  engine::Http::Instance().PostBody(
      MakeURL(), body, {"Content-Type: application/json"},
      [self, onEnded = std::move(onEnded)](const engine::HttpResponse& r) {
        if (!self) return;
        if (!r.ok) {
          engine::LogError("{}", r.error);
          if (onEnded) onEnded(false);
          return;
        }
        engine::Log("<color=green>Response</color> : {}\n{}", self->sheetName, Shorten(r.body));
        if (onEnded) onEnded(ValidJson(r.body));
      });
}

void GoogleSheetManager::Download() {
  DownloadSheetData([](bool ok) { engine::Log("download result : {}", ok ? "True" : "False"); });
}

void GoogleSheetManager::Upload() {
  UploadSheetData([](bool ok) { engine::Log("upload result : {}", ok ? "True" : "False"); });
}

}  // namespace Vorlin::Module::Sound
