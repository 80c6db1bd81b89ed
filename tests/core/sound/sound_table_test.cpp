// The sound table: its key index, variants by language, the exchange form, lookups over several
// tables and the random pick.
#include "core/sound/sound_source_data.h"

#include <gtest/gtest.h>

#include <set>

#include "core/sound/sound_sheet.h"
#include "core/sound/sound_util.h"
#include "sound_fixture.h"

using namespace soundtest;

namespace {

// Builds small tables from rows made in code and checks what lookups, sheet text and previews give
// back, with the recorded log as part of the result. The fixture seeds the random stream and puts
// the language back to Korean around each test, so a test may change the language freely. The
// recorder gathers lines for the whole test, so a check that nothing was logged must come before
// the first expected line or after a Clear.
class SoundTableTest : public SoundTest {};

// Leaves the index unbuilt: Init is up to the test, so both the lazy and the explicit path can be
// tried.
SoundSourceData Table(std::vector<SoundSource> rows) {
  SoundSourceData table;
  table.soundSourceList = std::move(rows);
  return table;
}

TEST_F(SoundTableTest, TheFirstRowOfADuplicatedKeyWinsAndTheKeyIsReportedOnce) {
  SoundSource first = Row("dup", ESoundType::Effect, {});
  first.fileName = "first";
  SoundSource later = Row("dup", ESoundType::Narration, {});
  later.fileName = "later";
  // The two "dup" rows are kept apart by "solo" and differ in fileName, so the result shows which
  // position won.
  SoundSourceData table = Table({first, Row("solo", ESoundType::UI, {}), later});

  // Never initialised: the first lookup builds the index.
  const SoundSource* found = table.GetSoundSourceByKey("dup");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->fileName, "first");
  EXPECT_EQ(log.Count("중복키가 사용되었습니다. dup"), 1) << log.All();
  EXPECT_EQ(table.GetSoundSourcesDic().size(), 2u);
  EXPECT_EQ(table.GetSoundSourceByKey("solo")->type, ESoundType::UI);

  // Drops the duplicate-key line, so the emptiness check below speaks for the missing key alone.
  log.Clear();
  EXPECT_EQ(table.GetSoundSourceByKey("absent"), nullptr);
  EXPECT_TRUE(log.Empty()) << "a missing key is not an error of the table";
}

TEST_F(SoundTableTest, RowsChangedAfterIndexingAreNeverReachedThroughAStaleIndex) {
  SoundSourceData table = Table({Row("a", ESoundType::Effect, {}), Row("b", ESoundType::Effect, {})});
  table.Init();
  // The index from Init still knows "a" and "b" while "c" now sits first in the list. A lookup
  // that trusted the old place without comparing keys would hand out "c" for "a".
  table.Clear();
  table.Add(Row("c", ESoundType::Effect, {}));
  EXPECT_EQ(table.GetSoundSourceByKey("a"), nullptr) << "its place now holds another row";
  EXPECT_EQ(table.GetSoundSourceByKey("c"), nullptr) << "added after the index: found after the next Init";
  table.Init();
  EXPECT_NE(table.GetSoundSourceByKey("c"), nullptr);
}

TEST_F(SoundTableTest, AVariantPicksItsClipByLanguage) {
  ClipRef kr = Clip("kr", 1), en = Clip("en", 1);
  struct Case {
    ELanguage language;
    ClipRef korean, english, expected;
  };
  // The fallback runs one way: English without an English clip gives the Korean one, but Korean
  // without a Korean clip gives null even when an English clip exists.
  const Case cases[] = {
      {ELanguage::Korean, kr, en, kr},      {ELanguage::English, kr, en, en},
      {ELanguage::English, kr, nullptr, kr}, {ELanguage::Korean, nullptr, en, nullptr},
      {ELanguage::English, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    AudioClipData variant = Variant(c.korean, c.english);
    // Runs before the global language changes. In the second case the global is still Korean while
    // English is asked for, so only the argument can lead to the English clip.
    EXPECT_EQ(variant.GetClipOrNull(c.language), c.expected);
    GameManager::SetLanguageValue(c.language);
    EXPECT_EQ(variant.GetClipOrNull(), c.expected) << "the current language";
  }
}

TEST_F(SoundTableTest, TheExchangeFormKeepsItsMemberOrderAndShortFloats) {
  SoundSource row = Row("hello", ESoundType::Narration, {Variant(Clip("hello", 1))});
  row.category1 = "Story";
  row.category2 = "Intro";
  row.localize = true;
  row.fileName = "hello1~2";
  row.ext = "wav";
  // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149. The sheet must
  // write the shortest text that reads back as the same float.
  row.delay = 0.1f;
  row.interval = 1.5f;
  row.volume = 0.7f;
  row.overlap = 2;
  // Set away from its default, like playing and the clip, so the copy at the end can show that
  // none of the three travels through the sheet.
  row.idx = 9;
  row.playing = true;
  SoundSourceData table = Table({row});
  const std::string json = table.ToSoundSheet().ToJson();
  EXPECT_EQ(json,
            R"({"datas":[{"category1":"Story","category2":"Intro","type":"Narration","localize":true,)"
            R"("file_name":"hello1~2","ext":"wav","delay":0.1,"loop":false,"interval":1.5,"volume":0.7,)"
            R"("overlap":2,"key":"hello"}]})");

  auto back = SoundSheet::Parse(json, "round trip");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->datas.size(), 1u);
  const SoundSheetRow& r = back->datas[0];
  EXPECT_EQ(r.Channel(), ESoundType::Narration);
  // A sheet row keeps its type as text, so the channel is resolved first and passed in.
  SoundSource copy = r.ToSoundSource(*r.Channel());
  EXPECT_EQ(copy.fileName, "hello1~2");
  EXPECT_FLOAT_EQ(copy.delay, 0.1f);
  EXPECT_EQ(copy.overlap, 2);
  EXPECT_TRUE(copy.clips.empty()) << "clips, idx and playing are not exchanged";
  EXPECT_EQ(copy.idx, 0);
  EXPECT_FALSE(copy.playing);
}

TEST_F(SoundTableTest, OnlyAnExactChannelNameIsAChannel) {
  // Matching neither folds case nor trims: "Ui" and "Bgm " with its trailing space both give no
  // channel instead of a default one.
  const std::pair<const char*, std::optional<ESoundType>> cases[] = {
      {"Bgm", ESoundType::Bgm}, {"Narration", ESoundType::Narration}, {"Effect", ESoundType::Effect},
      {"UI", ESoundType::UI},   {"bgm", std::nullopt},                {"Ui", std::nullopt},
      {"EFFECT", std::nullopt}, {"", std::nullopt},                   {"Bgm ", std::nullopt},
  };
  for (const auto& [name, channel] : cases) {
    SoundSheetRow row;
    row.type = name;
    EXPECT_EQ(row.Channel(), channel) << '"' << name << '"';
  }
}

TEST_F(SoundTableTest, TextThatIsNotASheetIsRefusedWithALine) {
  // In turn: not JSON, an object without datas, datas that is an object and not an array, and an
  // array at the top level.
  const char* cases[] = {
      R"(<html><body>502</body></html>)",
      R"({"error": "sheet not found"})",
      R"({"datas": {"key": "x"}})",
      R"([1, 2])",
  };
  for (const char* text : cases) {
    log.Clear();
    EXPECT_FALSE(SoundSheet::Parse(text, "reply")) << text;
    EXPECT_TRUE(log.Has("reply")) << text << "\n" << log.All();
  }
  // An empty array is a valid sheet with no rows, which callers can tell apart from a refusal.
  auto empty = SoundSheet::Parse(R"({"datas": []})", "reply");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->datas.empty());
}

TEST_F(SoundTableTest, ARowWithABadFieldIsLeftOutAndTheOthersLoad) {
  // The second row has a number for its key and the third has text for its volume. Errors count
  // rows as they stand in the text, so "fourth" is datas[3] there but ends up at place 1 of the
  // loaded list.
  auto sheet = SoundSheet::Parse(R"({"datas": [
      {"key": "first", "type": "Effect", "file_name": "a"},
      {"key": 3, "type": "Effect", "file_name": "b"},
      {"key": "third", "type": "Effect", "file_name": "c", "volume": "loud"},
      {"key": "fourth", "type": "Effect", "file_name": "d"}]})", "Table.json");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->datas.size(), 2u);
  EXPECT_EQ(sheet->datas[0].key, "first");
  EXPECT_EQ(sheet->datas[1].key, "fourth");
  EXPECT_EQ(log.Errors().size(), 2u) << log.All();
  EXPECT_TRUE(log.Has("Table.json: datas[1]")) << log.All();
  EXPECT_TRUE(log.Has("Table.json: datas[2]")) << log.All();
}

TEST_F(SoundTableTest, ALookupOverSeveralTablesNeedsExactlyOneHolder) {
  auto a = std::make_shared<SoundSourceData>(Table({Row("shared", ESoundType::UI, {}), Row("onlyA", ESoundType::UI, {})}));
  auto b = std::make_shared<SoundSourceData>(Table({Row("shared", ESoundType::UI, {})}));
  auto c = std::make_shared<SoundSourceData>(Table({Row("onlyC", ESoundType::UI, {})}));
  // The null entry must be skipped in the search but still counts towards the 4 tables in the
  // message; "shared" is held by a and b, hence the key count of 2.
  const std::vector<std::shared_ptr<const SoundSourceData>> tables = {a, b, nullptr, c};

  // Compares addresses: the result is the table's own row, not a copy.
  EXPECT_EQ(Util::GetSoundSourceNull(tables, "onlyA"), a->GetSoundSourceByKey("onlyA"));
  EXPECT_TRUE(log.Empty());
  EXPECT_EQ(Util::GetSoundSourceNull(tables, "shared"), nullptr);
  EXPECT_TRUE(log.Has("duplicated key (SoundSourceDataCount :: 4 key count :: 2)")) << log.All();
  EXPECT_EQ(Util::GetSoundSourceNull(tables, "nowhere"), nullptr);
  EXPECT_TRUE(log.Has("nowhere :: not exist key")) << log.All();
  // The cast picks the overload for a single table, which also has to accept null.
  EXPECT_EQ(Util::GetSoundSourceNull(static_cast<const SoundSourceData*>(nullptr), "x"), nullptr);
}

TEST_F(SoundTableTest, SelectRandomReachesEveryElementAndNeverLeavesTheList) {
  const std::vector<int> list = {10, 20, 30};
  std::set<int> seen;
  // With three elements, the chance that 300 even draws miss a given one is (2/3)^300, about
  // 1e-53, and the seeded stream repeats the same draws on each run.
  for (int i = 0; i < 300; ++i) {
    const int* pick = Util::SelectRandom(list);
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick >= list.data() && pick < list.data() + list.size());
    seen.insert(*pick);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(Util::SelectRandom(std::vector<int>{}), nullptr);
}

TEST_F(SoundTableTest, APreviewMovesItsRowToTheFrontAndLookupsFollow) {
  SoundSourceData table = Table({Row("a", ESoundType::UI, {}), Row("b", ESoundType::Effect, {Variant(Clip("b", 1))}),
                                 Row("c", ESoundType::UI, {})});
  table.Init();
  // The argument is a reference into the list that the call reorders: a, b, c becomes b, a, c.
  // Afterwards place 1 holds "a", so the lookups below must follow the move without another Init.
  table.PlayStateForEditor(table.soundSourceList[1]);
  ASSERT_EQ(table.soundSourceList.front().key, "b");
  EXPECT_TRUE(table.soundSourceList.front().playing);
  EXPECT_EQ(table.GetSoundSourceByKey("a"), &table.soundSourceList[1]);
  EXPECT_EQ(table.GetSoundSourceByKey("c"), &table.soundSourceList[2]);
  EXPECT_TRUE(log.Has("<color=green>Play Sound.</color>  type:<b>Effect</b> : key:<b>b</b>  fileName:<b>b</b>  "))
      << log.All();
  EXPECT_TRUE(log.Has("localize:<b>False</b>  loop:<b>False</b>  clipCount:<b>1</b>"));

  table.PlayStateForEditor(table.soundSourceList[2]);  // "c" has no variants
  EXPECT_TRUE(log.Has("<color=red>Play Sound.</color>"));
  table.ResetPlayStateForEditor();
  for (const SoundSource& s : table.soundSourceList) EXPECT_FALSE(s.playing);
}

TEST_F(SoundTableTest, APreviewMarkIsClearedASecondLater) {
  auto table = std::make_shared<SoundSourceData>(Table({Row("a", ESoundType::UI, {})}));
  table->PlayStateForEditor(table->soundSourceList[0]);
  Manager().StartRoutine(Manager().CStopStateDelayForEditor(table, "a"));
  // At 1/30 s a frame, 29 frames are about 0.97 s and the mark still stands; 31 frames are about
  // 1.03 s and it must be gone. The two-frame step leaves room for the frame in which the routine
  // starts.
  Steps(29);
  EXPECT_TRUE(table->soundSourceList[0].playing);
  Steps(2);
  EXPECT_FALSE(table->soundSourceList[0].playing);
}

}  // namespace
