// Table files: rows from the exchange form, clips found by channel folder, ranges and "_en",
// the warnings for what is left out, and LoadSoundData installing tables from scene data.
#include "core/sound/sound_table_file.h"

#include <gtest/gtest.h>

#include "core/sound/load_sound_data.h"
#include "core/sound/sound_data.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

// A holder of named links to table rows, as frame-animated objects keep them.
class SoundList : public engine::Component {
 public:
  // Public so that the scene data test can register it as the field "sounds" and have scene JSON
  // fill it.
  std::vector<SoundData> sounds;
};

class SoundTableFileTest : public SoundTest {
 protected:
  // Runs before each test, so the scratch content is set up before a test writes its own wav,
  // table and scene files.
  void SetUp() override {
    SoundTest::SetUp();
    UseScratchContent();
  }
  // Takes a bare name: "Test" stands for the file the tests write as sound/tables/Test.json. A
  // table that can't be read comes back as null, so callers assert on the result before they use
  // it.
  std::shared_ptr<const SoundSourceData> Load(const std::string& name) {
    return engine::Resources::Load<SoundSourceData>(name);
  }
};

TEST_F(SoundTableFileTest, ClipNamesOfARange) {
  using Names = std::vector<std::string>;
  // Both ends of a range are included, and the digits of the start set the padding: "v08~11" gives
  // v08, v09, v10, v11, while "x10~12" needs none. The prefix may be empty ("7~8") and the ends
  // may be equal ("a2~2"). Refused are a descending range, a missing start or end number, text
  // after the end number, and a span as large as 1 to 99999.
  const std::pair<const char*, std::optional<Names>> cases[] = {
      {"knock", Names{"knock"}},
      {"knock1~3", Names{"knock1", "knock2", "knock3"}},
      {"x10~12", Names{"x10", "x11", "x12"}},
      {"v01~03", Names{"v01", "v02", "v03"}},
      {"v08~11", Names{"v08", "v09", "v10", "v11"}},
      {"a2~2", Names{"a2"}},
      {"7~8", Names{"7", "8"}},
      {"x3~1", std::nullopt},
      {"x~3", std::nullopt},
      {"x1~", std::nullopt},
      {"x1~3b", std::nullopt},
      {"x1~99999", std::nullopt},
  };
  for (const auto& [fileName, expected] : cases) {
    // Without this, a warning left by an earlier case would satisfy the check of a later one.
    log.Clear();
    EXPECT_EQ(ExpandClipNames(fileName, "test"), expected) << fileName;
    // Tests both directions: a refused range must warn, and an accepted name, including the plain
    // "knock" with no range in it, must stay silent.
    EXPECT_EQ(log.Has("is not a clip range"), !expected.has_value()) << fileName;
  }
}

TEST_F(SoundTableFileTest, RowsFindTheirClipsByChannelFolderRangeAndEnglishSuffix) {
  // The number is the clip's length in thirtieths of a second. The Korean "hello" gets 4 and
  // "hello_en" gets 3, so the length check below can tell which file was really loaded.
  WriteWav("resources/Sound/Bgm/theme.wav", 6);
  WriteWav("resources/Sound/Narration/hello.wav", 4);
  WriteWav("resources/Sound/Narration/hello_en.wav", 3);
  WriteWav("resources/Sound/Narration/only_kr.wav", 2);
  WriteWav("resources/Sound/Effect/knock1.wav", 1);
  WriteWav("resources/Sound/Effect/knock3.wav", 1);
  WriteWav("resources/Sound/UI/hello.wav", 1);  // another channel's folder: not the narration's
  // Row order matters here, because idx is checked against it. Two rows share the file "hello" and
  // differ in "localize", which separates the English lookup from the mere presence of
  // hello_en.wav.
  WriteFile("sound/tables/Test.json", R"({"datas": [
    {"type": "Bgm", "file_name": "theme", "key": "music", "loop": true},
    {"type": "Narration", "file_name": "hello", "key": "greet", "localize": true, "overlap": 1},
    {"type": "Narration", "file_name": "only_kr", "key": "korean", "localize": true},
    {"type": "Narration", "file_name": "hello", "key": "not_localized"},
    {"type": "Effect", "file_name": "knock1~3", "key": "knock", "volume": 0.5}
  ]})");

  auto table = Load("Test");
  ASSERT_TRUE(table) << log.All();
  // A row with a missing clip still counts: "knock" is among the five although knock2 has no file.
  ASSERT_EQ(table->soundSourceList.size(), 5u);
  EXPECT_EQ(table->GetSoundSourceByKey("music")->clips.at(0).audioClipKr->Name(), "theme");

  const SoundSource* greet = table->GetSoundSourceByKey("greet");
  ASSERT_EQ(greet->clips.size(), 1u);
  EXPECT_EQ(greet->clips[0].audioClipKr->Name(), "hello");
  EXPECT_EQ(greet->clips[0].audioClipEn->Name(), "hello_en");
  // 3 / 30 = 0.1 s, the length written for hello_en.wav and not the 4 / 30 of hello.wav.
  EXPECT_FLOAT_EQ(greet->clips[0].audioClipEn->Length(), 3.0f / 30);
  EXPECT_EQ(greet->overlap, 1);
  // idx is the zero-based place among the kept rows; "greet" is the second row, hence 1.
  EXPECT_EQ(greet->idx, 1);

  EXPECT_EQ(table->GetSoundSourceByKey("korean")->clips.at(0).audioClipEn, nullptr) << "English falls back";
  // hello_en.wav exists, but this row doesn't ask for localization, so the English side stays
  // empty.
  EXPECT_EQ(table->GetSoundSourceByKey("not_localized")->clips.at(0).audioClipEn, nullptr);

  const SoundSource* knock = table->GetSoundSourceByKey("knock");
  // "knock1~3" expands to three names and the one without a file is skipped. The list closes up,
  // so clips[1] is knock3: a position in clips can't be read as the number in the file name.
  ASSERT_EQ(knock->clips.size(), 2u) << "knock2 is missing";
  EXPECT_EQ(knock->clips[0].audioClipKr->Name(), "knock1");
  EXPECT_EQ(knock->clips[1].audioClipKr->Name(), "knock3");
  EXPECT_FLOAT_EQ(knock->volume, 0.5f);
  EXPECT_EQ(log.Count("no clip \"Sound/Effect/knock2\""), 1) << log.All();
  EXPECT_FALSE(log.Has("hello_en")) << "a missing English clip is not a content error";

  // Comparing shared pointers compares addresses, so this demands the same table object and not
  // merely one with equal rows.
  EXPECT_EQ(Load("Test"), table) << "loaded once, then cached";
}

TEST_F(SoundTableFileTest, RowsWithoutKeyOrChannelAreLeftOutAndDoNotCountForIdx) {
  WriteWav("resources/Sound/UI/tap.wav", 1);
  // Five rows, of which the third and fifth survive. An empty key, the lower-case "ui" and the
  // unknown "Voice" each drop their row.
  WriteFile("sound/tables/Rows.json", R"({"datas": [
    {"type": "UI", "file_name": "tap", "key": ""},
    {"type": "ui", "file_name": "tap", "key": "lower"},
    {"type": "UI", "file_name": "tap", "key": "kept"},
    {"type": "Voice", "file_name": "tap", "key": "unknown"},
    {"type": "UI", "file_name": "missing", "key": "silent"}
  ]})");
  auto table = Load("Rows");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->soundSourceList.size(), 2u);
  EXPECT_EQ(table->soundSourceList[0].key, "kept");
  // "kept" stands at datas[2] in the file but gets 0, since the two rows dropped before it are not
  // counted.
  EXPECT_EQ(table->soundSourceList[0].idx, 0);
  EXPECT_EQ(table->soundSourceList[1].idx, 1);
  EXPECT_FALSE(table->soundSourceList[1].HasClip()) << "kept, and plays nothing";
  // The warning counts by position in the file, unlike idx, so that the faulty row can be found in
  // the source.
  EXPECT_TRUE(log.Has("datas[0] has no key")) << log.All();
  EXPECT_TRUE(log.Has("type \"ui\" is not Bgm, Narration, Effect or UI"));
  EXPECT_TRUE(log.Has("type \"Voice\""));
  EXPECT_TRUE(log.Has("no clip \"Sound/UI/missing\""));
}

TEST_F(SoundTableFileTest, ATableThatCannotBeReadIsNullWithALine) {
  WriteFile("sound/tables/Broken.json", R"({"datas": [ {"key": )");
  WriteFile("sound/tables/Error.json", R"({"error": "quota"})");
  // Four different failures: text cut off in the middle, valid JSON without "datas", a name with
  // no file, and a name that climbs out of the folder. Each has its own message, and the caller
  // sees null for all of them.
  const std::pair<const char*, const char*> cases[] = {
      {"Broken", "not valid JSON"},
      {"Error", "not a sound sheet"},
      {"Absent", "resource \"Absent\""},
      {"../escape", "refused"},
  };
  for (const auto& [name, line] : cases) {
    log.Clear();
    EXPECT_EQ(Load(name), nullptr) << name;
    EXPECT_TRUE(log.Has(line)) << name << "\n" << log.All();
  }
}

// Each scene's LoadSoundData replaces the table; a scene without one keeps the last.
TEST_F(SoundTableFileTest, TheLastLoadSoundDataCreatedWinsAndStaysAcrossLoads) {
  WriteWav("resources/Sound/Effect/pop.wav", 2);
  WriteFile("sound/tables/First.json", R"({"datas": [{"type": "Effect", "file_name": "pop", "key": "first"}]})");
  WriteFile("sound/tables/Second.json", R"({"datas": [{"type": "Effect", "file_name": "pop", "key": "second"}]})");
  WriteFile("scenes/One.json", R"({"objects": [{"name": "Sound", "components": [{"LoadSoundData": {"data": "First"}}]}]})");
  // Both tables are requested in one scene. B comes after A, so Second must be the one left
  // installed.
  WriteFile("scenes/Two.json", R"({"objects": [
    {"name": "A", "components": [{"LoadSoundData": {"data": "First"}}]},
    {"name": "B", "components": [{"LoadSoundData": {"data": "Second"}}]}]})");
  WriteFile("scenes/Plain.json", R"({"objects": [{"name": "Nothing"}]})");

  // The order is part of the test: "Plain" has no LoadSoundData and must still find "second",
  // which the load of "Two" left behind.
  const std::pair<const char*, const char*> loads[] = {{"One", "first"}, {"Two", "second"}, {"Plain", "second"}};
  for (const auto& [scene, key] : loads) {
    engine::SceneManager::LoadScene(scene);
    Steps(1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
    EXPECT_NE(Manager().GetSoundSourceByKey(key), nullptr) << scene;
    // Playing goes a step beyond the lookup: a length above zero shows that the row also found its
    // clip.
    EXPECT_GT(Ext().Play(key).length, 0) << scene;
  }
  // Installing a table replaces the previous one and does not merge the two, so the key of First
  // is gone.
  EXPECT_EQ(Manager().GetSoundSourceByKey("first"), nullptr);
  EXPECT_FALSE(log.Has("error")) << log.All();
}

TEST_F(SoundTableFileTest, SceneDataLinksRowsOfATableBySoundData) {
  // Must come before LoadScene, because the scene names this component and its field by these
  // strings.
  engine::Registry::Register<SoundList>("SoundList", [](engine::TypeBuilder<SoundList>& t) {
    t.Field("sounds", &SoundList::sounds);
  });
  WriteWav("resources/Sound/UI/tap.wav", 1);
  WriteFile("sound/tables/Taps.json", R"({"datas": [{"type": "UI", "file_name": "tap", "key": "tap"}]})");
  WriteFile("scenes/Links.json", R"({"objects": [{"name": "Clip", "components": [{"SoundList": {"sounds": [
    {"playKey": "touch", "soundKey": "tap", "soundData": "Taps"}]}}]}]})");
  // While the scene loads, the string "Taps" in "soundData" is turned into a pointer to the table
  // of that name.
  engine::SceneManager::LoadScene("Links");
  Steps(1);
  auto* list = engine::GameObject::Find("Clip")->GetComponent<SoundList>();
  ASSERT_EQ(list->sounds.size(), 1u);
  const SoundData& link = list->sounds[0];
  EXPECT_EQ(link.playKey, "touch");
  ASSERT_TRUE(link.soundData);
  // The link holds a table and a key, not a row, so the row is looked up at the time of use.
  EXPECT_NE(link.soundData->GetSoundSourceByKey(link.soundKey), nullptr);
  EXPECT_TRUE(log.Empty()) << log.All();
}

}  // namespace
