// Word, font-size and box-size lookups by key and language, and the shipped word table.
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "data_fixture.h"

namespace {

using datatest::Row;

// Looks up words, font sizes and box sizes in a small table written for each test, and then loads
// the shipped table. Lookups must give a harmless result for a missing key or an unknown language,
// and errors_ shows which of those cases also log. The loaded table is static, so the fixture
// fills it with Init in SetUp and empties it in TearDown. This constant stands for a language
// value that matches neither Korean nor English.
const ELanguage kOtherLanguage = static_cast<ELanguage>(2);  // a stored value outside the enum

class DataManagerTest : public datatest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The doubled backslash puts a backslash followed by n into the XML, not a line break. GetWord
    // must return real line breaks in their place.
    WriteTable("words", "<data>" +
                            Row("greet", "안녕\\n친구", "Hello\\nfriend\\nhi", "30", "28", "320", "64") +
                            Row("plain", "병원", "Hospital", "40", "36", "0", "0") + "</data>");
    // Init reads the file just written, so it has to follow WriteTable. An error in this step
    // would make the lookups below meaningless, so SetUp stops on it.
    DataManager::Init();
    ASSERT_TRUE(errors_.empty());
  }
  void TearDown() override {
    DataManager::wordConfigs.clear();
    TableTest::TearDown();
  }
};

struct WordCase {
  std::string key;
  ELanguage language;
  std::string expected;
};

TEST_F(DataManagerTest, GetWordByKeyAndLanguage) {
  // The key falls back as the text only when it is missing from the table. A key that exists gives
  // an empty string for an unknown language, and none of these cases logs an error.
  const WordCase cases[] = {
      {"greet", ELanguage::Korean, "안녕\n친구"},
      {"greet", ELanguage::English, "Hello\nfriend\nhi"},
      {"plain", ELanguage::English, "Hospital"},
      {"plain", kOtherLanguage, ""},
      {"missing_key", ELanguage::English, "missing_key"},  // a missing word shows its key
      {"", ELanguage::Korean, ""},
      {"", kOtherLanguage, ""},
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(DataManager::GetWord(c.key, c.language), c.expected) << c.key << " / " << int(c.language);
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(DataManagerTest, FontSizeByLanguage) {
  EXPECT_EQ(DataManager::GetFontSize("greet", ELanguage::Korean), 30);
  EXPECT_EQ(DataManager::GetFontSize("greet", ELanguage::English), 28);
  EXPECT_EQ(DataManager::GetFontSize("greet", kOtherLanguage), 0);
  EXPECT_TRUE(errors_.empty());
  // Unlike GetWord, a missing key is logged here, because the returned 0 gives no hint of what
  // went wrong.
  EXPECT_EQ(DataManager::GetFontSize("missing_key", ELanguage::English), 0);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(DataManagerTest, RectSizeIsEnglishOnly) {
  EXPECT_EQ(DataManager::GetRectSize("greet", ELanguage::English), engine::Vec2(320, 64));
  // Even a missing or empty key stays silent here, since a language other than English gets a zero
  // size before any lookup.
  for (const char* key : {"greet", "missing_key", ""}) {
    EXPECT_EQ(DataManager::GetRectSize(key, ELanguage::Korean), engine::Vec2(0, 0)) << key;
    EXPECT_EQ(DataManager::GetRectSize(key, kOtherLanguage), engine::Vec2(0, 0)) << key;
  }
  EXPECT_TRUE(errors_.empty());  // the table is not consulted for other languages
  EXPECT_EQ(DataManager::GetRectSize("missing_key", ELanguage::English), engine::Vec2(0, 0));
  EXPECT_EQ(errors_.size(), 1u);
}

// The shipped table reads whole and holds the keys the game's code looks up.
TEST_F(DataManagerTest, ShippedWordTableReadsWhole) {
  // The shipped content replaces the private root, so Init now finds the real words table instead
  // of the two-row one.
  UseContentRoots({HP_CONTENT_DIR});
  DataManager::Init();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  for (const char* key :
       {"cur_language", "popup_game_quit", "popup_force_update", "popup_internet_disconnected", "btn_ok",
        "btn_cancel", "btn_update", "btn_quit", "coretest_title", "coretest_drag_hint", "coretest_well_done",
        "coretest_language"}) {
    // A missing key ends the test here, before at() below would throw for it.
    ASSERT_TRUE(DataManager::wordConfigs.contains(key)) << key;
    const WordData& w = DataManager::wordConfigs.at(key);
    EXPECT_FALSE(w.kor.empty()) << key;
    EXPECT_FALSE(w.eng.empty()) << key;
    EXPECT_GT(w.korSize, 0) << key;
    EXPECT_GT(w.engSize, 0) << key;
  }
}

}  // namespace
