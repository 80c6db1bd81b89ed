// The game's own sound content: every table loads without a warning and every row has a clip,
// every narration line was spoken in the languages it is written in, and the clips that code
// loads by path exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/sound/sound_table_file.h"
#include "engine/resources.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

namespace fs = std::filesystem;

class SoundContentTest : public SoundTest {};

// Splits on tabs. An empty field between two tabs is kept, but a trailing tab adds no last field,
// so a row can come back shorter than its header and callers must check the size.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

TEST_F(SoundContentTest, EveryTableLoadsCleanlyAndEveryRowHasAClip) {
  // Counted so that an empty folder fails the test instead of passing with nothing checked.
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(HP_CONTENT_DIR) / kSoundTableFolder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // The recorder covers the whole test; clearing it per table ties a warning to the table named
    // in the trace.
    log.Clear();
    auto table = engine::Resources::Load<SoundSourceData>(name);
    ASSERT_TRUE(table) << log.All();
    table->Init();
    EXPECT_TRUE(log.Empty()) << log.All();
    for (const SoundSource& row : table->soundSourceList) {
      EXPECT_TRUE(row.HasClip()) << row.key;
      for (const AudioClipData& variant : row.clips) EXPECT_GT(variant.audioClipKr->Length(), 0) << row.key;
      // An overlap of 0 makes the manager refuse every play of the row.
      EXPECT_NE(row.overlap, 0) << row.key;
    }
    ++tables;
  }
  EXPECT_GT(tables, 0);
}

// The key is the first column and the English text the third. Every line needs a Korean clip,
// while the English clip is tied to the text.
TEST_F(SoundContentTest, EveryNarrationLineIsSpokenInTheLanguagesItIsWrittenIn) {
  int lines = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(HP_CONTENT_DIR) / "sound" / "narration")) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      auto fields = Fields(line);
      // Skips the header row.
      if (fields.at(0) == "key") continue;
      SCOPED_TRACE(fields[0]);
      auto korean = engine::Resources::Load<engine::AudioClip>("Sound/Narration/" + fields[0]);
      ASSERT_TRUE(korean);
      EXPECT_GT(korean->Length(), 0.3f) << "a spoken line, not a click";
      const bool hasEnglish = fields.size() > 2 && !fields[2].empty();
      // Compares both ways: English text without a clip fails, and so does an English clip whose
      // line has no English text.
      EXPECT_EQ(engine::Resources::FindFile("Sound/Narration/" + fields[0] + "_en", {".wav"}).has_value(), hasEnglish);
      ++lines;
    }
  }
  EXPECT_GT(lines, 0);
}

TEST_F(SoundContentTest, ClipsLoadedByPathExist) {
  // A path that code loads directly belongs in this list, since the table tests do not reach it.
  for (const char* path : {"PopupResources/Sound/DefaultButton"}) {
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_GT(clip->Length(), 0) << path;
  }
}

}  // namespace
