// Every scene and every template under the content roots loads without a content error. It
// walks the folders, so it covers the game's content as it grows.
#include "app/app_types.h"
#include "engine/game_object.h"
#include "engine/native/desktop_plugin.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "harness/headless_world.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Resource paths as code names them: relative to <root>/resources, without ".json".
std::vector<std::string> TemplatePaths(const fs::path& root) {
  std::vector<std::string> out;
  const fs::path resources = root / "resources";
  std::error_code ec;
  if (!fs::is_directory(resources, ec)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(resources, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().filename().string();
    // Sprites and clips are assets of their own kinds; scenes and templates are object trees.
    if (name.ends_with(".shape.json") || name.ends_with(".sprite.json") || name.ends_with(".clip.json")) continue;
    auto text = engine::Resources::ReadText(entry.path());
    if (!text) continue;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("objects")) continue;  // a data asset, not a template
    fs::path rel = fs::relative(entry.path(), resources);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  return out;
}

std::vector<std::string> SceneNames(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "scenes", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
  return out;
}

harness::HeadlessWorldOptions AllTypes() {
  harness::HeadlessWorldOptions o;
  o.registerTypes = app::RegisterAppTypes;
  return o;
}

// The game always runs with a plug-in behind the native bridge (on a desktop, the stand-in);
// scenes that ask for an interstitial or a banner would otherwise log missing native classes.
void InstallStandInPlugin() { engine::native::DesktopPlugin::Install(); }

std::string Problems(const harness::LogRecorder& log) { return log.Dump(engine::LogLevel::Warning); }

}  // namespace

TEST(Content, EverySceneLoadsWithoutAContentError) {
  harness::HeadlessWorld world(AllTypes());
  InstallStandInPlugin();
  int scenes = 0;
  for (const fs::path& root : engine::Resources::ContentRoots()) {
    for (const std::string& name : SceneNames(root)) {
      SCOPED_TRACE("scene " + name);
      world.Log().Clear();
      engine::SceneManager::LoadScene(name);
      world.RunFrames(2);  // built, then every component's first start
      EXPECT_EQ(engine::SceneManager::ActiveSceneName(), name);
      EXPECT_EQ(Problems(world.Log()), "");
      // A scene that goes on by itself (the intro loads the next one behind it) is let finish,
      // so its load does not cut into the next scene's.
      world.RunFrames(2);
      world.RunUntil([] { return !engine::SceneManager::IsLoadPending(); }, 10, "the scene's own load");
      ++scenes;
    }
  }
  EXPECT_GT(scenes, 0) << "no scenes found under the content roots";
}

TEST(Content, EveryTemplateBuildsWithoutAContentError) {
  harness::HeadlessWorld world(AllTypes());
  InstallStandInPlugin();
  // Templates are cloned into scenes, and every scene has its main camera.
  world.CreateMainCamera();
  for (const fs::path& root : engine::Resources::ContentRoots()) {
    for (const std::string& path : TemplatePaths(root)) {
      SCOPED_TRACE("template " + path);
      world.Log().Clear();
      auto source = engine::Resources::LoadTemplate(path);
      ASSERT_TRUE(source) << Problems(world.Log());
      engine::GameObject* copy = engine::Instantiate(source);
      world.RunFrames(1);
      EXPECT_NE(copy, nullptr);
      EXPECT_EQ(Problems(world.Log()), "");
      engine::Destroy(copy);
      world.RunFrames(1);
    }
  }
}
