// Loading every resource of a kind from a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base_fixture.h"
#include "core/resource_manager.h"

namespace {

// Its text is the resource path it was loaded from, so tests can tell which resources came back.
struct Note {
  std::string text;
};

class ResourceManagerTest : public basetest::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // Content roots are global state: saved here and put back in TearDown.
    roots_ = engine::Resources::ContentRoots();
    dir_ = basetest::MakeTempDir("core-base-resources");
    for (const char* root : {"a", "b"})
      std::filesystem::create_directories(dir_ / root / "resources" / "Notes" / "Deeper");
    Write("a", "Notes/one.note");
    Write("a", "Notes/two.shape.note");    // several extensions: the resource is "two"
    Write("b", "Notes/one.note");          // the same resource in the second root
    Write("b", "Notes/three.other");       // another kind: the loader refuses it
    Write("a", "Notes/Deeper/four.note");  // subfolders are not included
    engine::Resources::SetContentRoots({dir_ / "a", dir_ / "b"});
    // The loader recognises a Note by its file extensions alone and returns null for anything
    // else, which is what keeps other kinds out of the loaded list.
    engine::Resources::RegisterLoader<Note>([](const std::string& path) -> std::shared_ptr<const Note> {
      auto file = engine::Resources::FindFile(path, {".note", ".shape.note"});
      if (!file) return nullptr;
      return std::make_shared<Note>(Note{path});
    });
  }
  void TearDown() override {
    // Cached notes from these folders must not reach a later test that uses the same paths.
    engine::Resources::ClearCache();
    engine::Resources::SetContentRoots(roots_);
    std::filesystem::remove_all(dir_);
    BaseTest::TearDown();
  }
  void Write(const char* root, const std::string& path) {
    std::ofstream(dir_ / root / "resources" / path) << "x";
  }

  std::vector<std::filesystem::path> roots_;
  std::filesystem::path dir_;
};

TEST_F(ResourceManagerTest, FolderPathsAreMergedAcrossRootsWithoutExtensions) {
  // The listing ignores the kind, so three appears although the Note loader refuses it; one occurs
  // in both roots but is listed once, and the order is alphabetical.
  EXPECT_EQ(ResourceManager::ResourcePathsInFolder("Notes/"),
            (std::vector<std::string>{"Notes/one", "Notes/three", "Notes/two"}));
  EXPECT_TRUE(ResourceManager::ResourcePathsInFolder("Missing").empty());
}

TEST_F(ResourceManagerTest, LoadAllKeepsOnlyResourcesOfTheAskedKind) {
  auto notes = ResourceManager::Instance()->LoadAllResourceInFolderOrNull<Note>("Notes");
  // Of the three listed paths, the loader refuses three, leaving one and two. The refusal is
  // normal here and logs no warning.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0]->text, "Notes/one");
  EXPECT_EQ(notes[1]->text, "Notes/two");
  EXPECT_TRUE(Warnings().empty());

  EXPECT_EQ(ResourceManager::Instance()->LoadResourceInPathOrNull<Note>("Notes/none"), nullptr);
  EXPECT_NE(ResourceManager::Instance()->LoadResourceInPathOrNull<Note>("Notes/one"), nullptr);
}

}  // namespace
