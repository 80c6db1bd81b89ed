#pragma once
// GoogleSheetManager: the authoring tool's exchange of one sound table with the shared online
// sheet. The sheet's web script answers a GET with the sheet's rows in the exchange form and takes
// the table back as a JSON POST to the same address. Nothing in the game calls it; the
// sound-sheet program in tools/ runs it with the settings of an authoring scene.
//
// The table is the file sound/tables/<data>.json. A download replaces it only when the reply is a
// JSON object with a "datas" list; the file is written next to itself and renamed over, so an
// interrupted write never leaves half a table. A network failure or an error status ends either
// operation with false.
#include "core/sound/audio_clip_data.h"
#include "core/sound/sound_source_data.h"
#include "core/sound/sound_types.h"
#include "engine/component.h"
#include "engine/reflect.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlin::Module::Sound {

class GoogleSheetManager : public engine::Component {
 public:
  std::string GOOGLE_SHEET_URL;
  std::string GOOGLE_SCRIPT_APP_URL;
  std::string sheetName;
  std::string category1;
  std::string category2;
  std::string data;  // the sound table's name
  std::string BGM_PATH_ROOT;
  std::string EFFECT_PATH_ROOT;
  std::string NARRATION_PATH_ROOT;
  std::string UI_PATH_ROOT;

  // Where the table file is read and written; empty: <content directory>/sound/tables/<data>.json.
  std::filesystem::path tableFile;
  // The table being filled or sent.
  SoundSourceData table;

  void Download();
  void Upload();
  // onEnded gets true on success. It runs from the HTTP client's poll, in a later frame.
  void DownloadSheetData(std::function<void(bool)> onEnded);
  void UploadSheetData(std::function<void(bool)> onEnded);
  void FindAudioFile();
  std::vector<AudioClipData> GetClipsByName(ESoundType type, const std::string& fileName, bool localize) const;
  std::string MakeURL() const;
  static bool ValidJson(std::string_view json);

  std::filesystem::path TableFile() const;
  // Reads the table file into `table`; false (with a log line) when it is missing or bad.
  bool LoadTable();
  // Writes `table` to the table file by write-then-rename.
  bool SaveTable() const;

  static void Reflect(engine::TypeBuilder<GoogleSheetManager>& t);
};

}  // namespace Vorlin::Module::Sound
