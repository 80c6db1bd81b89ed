// sound-sheet: exchanges one sound table with the shared online sheet, with the settings of the
// GoogleSheetManager in an authoring scene.
//   sound-sheet download|upload <scene.json> [--table FILE]
// Exits 0 on success, 1 on any failure (bad scene, no settings, network, a reply that is no sheet).
#include "core/sound/google_sheet_manager.h"
#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/paths.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Vorlin::Module::Sound::GoogleSheetManager;

// The first GoogleSheetManager's fields in the scene's objects (children included).
const nlohmann::json* FindSettings(const nlohmann::json& objects) {
  // This also covers an object whose children value is not an array, so the recursive call below
  // needs no check of its own.
  if (!objects.is_array()) return nullptr;
  for (const auto& object : objects) {
    if (!object.is_object()) continue;
    // An object's own components are searched before its children, and its children before the
    // next object, so the first match in that order wins. The pointer returned leads into the
    // parsed scene, which must outlive it.
    if (auto c = object.find("components"); c != object.end() && c->is_array())
      for (const auto& component : *c)
        if (component.is_object())
          if (auto s = component.find("GoogleSheetManager"); s != component.end() && s->is_object()) return &*s;
    if (auto children = object.find("children"); children != object.end())
      if (const auto* found = FindSettings(*children)) return found;
  }
  return nullptr;
}

// Copies the text settings into the component. A missing key leaves that field at its default; a
// value of another type stops the copy, with the earlier fields already set, so the caller must
// give up on false.
bool Apply(const nlohmann::json& settings, GoogleSheetManager& m) {
  // The two arrays are matched by position: names[i] is stored in *fields[i]. A new setting has to
  // go at the same place in both.
  std::string* fields[] = {&m.GOOGLE_SHEET_URL, &m.GOOGLE_SCRIPT_APP_URL, &m.sheetName,
                           &m.category1,        &m.category2,             &m.data,
                           &m.BGM_PATH_ROOT,    &m.EFFECT_PATH_ROOT,      &m.NARRATION_PATH_ROOT,
                           &m.UI_PATH_ROOT};
  const char* names[] = {"GOOGLE_SHEET_URL", "GOOGLE_SCRIPT_APP_URL", "sheetName",        "category1",
                         "category2",        "data",                  "BGM_PATH_ROOT",    "EFFECT_PATH_ROOT",
                         "NARRATION_PATH_ROOT", "UI_PATH_ROOT"};
  for (size_t i = 0; i < std::size(names); ++i) {
    auto it = settings.find(names[i]);
    if (it == settings.end()) continue;
    if (!it->is_string()) {
      engine::LogError("GoogleSheetManager.{} is not text", names[i]);
      return false;
    }
    *fields[i] = it->get<std::string>();
  }
  return true;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s download|upload <scene.json> [--table FILE]\n", program);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The mode and the scene are both required, and the mode is checked before the scene is opened,
  // so a mistyped command reads no files.
  if (argc < 3) return Usage(argv[0]);
  const std::string mode = argv[1];
  if (mode != "download" && mode != "upload") return Usage(argv[0]);
  std::string tableOverride;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc) tableOverride = argv[++i];
    else return Usage(argv[0]);
  }
  const auto text = engine::ReadFileText(argv[2]);
  if (!text) {
    engine::LogError("scene {}: cannot be read", argv[2]);
    return 1;
  }
  const auto scene = engine::ParseJson(*text, argv[2]);
  const nlohmann::json* settings = nullptr;
  // contains() has to come first, because the scene is const and indexing a const object by a
  // missing key is undefined. The settings point into scene, which lives until main returns.
  if (scene && scene->is_object() && scene->contains("objects")) settings = FindSettings((*scene)["objects"]);
  if (!settings) {
    engine::LogError("scene {}: no GoogleSheetManager", argv[2]);
    return 1;
  }
  auto* holder = engine::GameObject::Create("GoogleSheetManager");
  auto* manager = holder->AddComponent<GoogleSheetManager>();
  if (!Apply(*settings, *manager)) return 1;
  if (!tableOverride.empty()) manager->tableFile = tableOverride;
  // Apply accepts missing keys, so the two required values are checked here. --table does not
  // stand in for data, which must be set either way.
  if (manager->GOOGLE_SCRIPT_APP_URL.empty() || manager->data.empty()) {
    engine::LogError("scene {}: GoogleSheetManager needs GOOGLE_SCRIPT_APP_URL and data", argv[2]);
    return 1;
  }
  // An upload sends the table's current contents, so they are loaded first and a failed load ends
  // the run before any request. A download skips this step.
  if (mode == "upload" && !manager->LoadTable()) return 1;

  // Empty means still running, which keeps a transfer in progress apart from one that ended with
  // false.
  std::optional<bool> result;
  // The callback writes to a local variable by reference. That holds because main does not go past
  // the loop below until the callback has run.
  auto onEnded = [&result](bool ok) { result = ok; };
  if (mode == "download") manager->DownloadSheetData(onEnded);
  else manager->UploadSheetData(onEnded);
  while (!result) {
    // This program has no engine main loop, so it has to drive the HTTP module itself. If the
    // callback has already run by now, the loop is skipped.
    engine::Http::Instance().Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  engine::Log("{} result : {}", mode, *result ? "True" : "False");
  return *result ? 0 : 1;
}
