/*
 * Exercises the preference store through real files in a temporary directory that is new for each
 * test. Most tests write values or a prepared prefs.json, open a Prefs on the directory, and then
 * check the values read, the files left on disk and the lines logged. Opening a second Prefs on
 * the same directory stands for a restart, since it can know only what reached the disk. Loading
 * happens in the constructor, so a LogRecorder has to exist before the Prefs whose messages it
 * should catch.
 */
#include "engine/prefs.h"

#include "engine/paths.h"
#include "harness/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace {

using harness::LogRecorder;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Tests work in dir_, which SetUp names but does not create, so they can tell whether the store
// creates it. Files that belong outside the store go in root_, and TearDown removes the whole
// tree.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and afterwards
    // the same string holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "hospital-play";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates the parent directories first. The stream is a temporary, so it is closed and its bytes
  // are flushed by the end of the statement.
  void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A missing file reads as "<missing>", which keeps it distinct from an empty one in comparisons.
  std::string ReadFile(const fs::path& path) { return engine::ReadFileText(path).value_or("<missing>"); }
  std::vector<std::string> FilesInDir() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no specified order, so the names are sorted to make
    // comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path dir_;
};

TEST_F(PrefsTest, ValuesSurviveARestartIntact) {
  // Quotes, a newline and a backslash all need escaping in JSON, so this key tests escaping in
  // member names as well as in values.
  const std::string odd_key = "quote\" and\nnewline \\ key";
  {
    engine::Prefs prefs(dir_);
    EXPECT_FALSE(fs::exists(dir_));  // nothing is created until something is stored
    prefs.SetInt("privacy_policy", 1);
    prefs.SetInt("min", INT_MIN);
    prefs.SetInt("max", INT_MAX);
    prefs.SetString("language_name", "한국어");
    prefs.SetString("NOTICE_TIME_KEY", "1700000000");
    prefs.SetString("empty", "");
    prefs.SetString(odd_key, "value with \"quotes\", 병원 & emoji 🦷");
  }
  engine::Prefs reopened(dir_);
  EXPECT_EQ(reopened.GetInt("privacy_policy"), 1);
  EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened.GetString("language_name"), "한국어");
  EXPECT_EQ(reopened.GetString("NOTICE_TIME_KEY"), "1700000000");
  EXPECT_TRUE(reopened.HasKey("empty"));
  // A stored empty string is a value of its own and must not be mistaken for an absent key, which
  // would give "default".
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  EXPECT_EQ(reopened.GetString(odd_key), "value with \"quotes\", 병원 & emoji 🦷");
  EXPECT_THAT(FilesInDir(), ::testing::ElementsAre("prefs.json"));  // no temp file left behind
  EXPECT_THAT(ReadFile(dir_ / "prefs.json"), HasSubstr("\"한국어\""));  // readable UTF-8, not \u escapes
}

TEST_F(PrefsTest, AKeyHoldsOneKindAndTheOtherKindReadsAsDefault) {
  engine::Prefs prefs(dir_);
  prefs.SetInt("k", 7);
  EXPECT_EQ(prefs.GetString("k", "dflt"), "dflt");
  // Setting the same key with the other kind replaces the old value. The integer 7 is gone, and
  // the text "7" is not converted when read as an int.
  prefs.SetString("k", "7");
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(prefs.GetString("k"), "7");
  EXPECT_TRUE(prefs.HasKey("k"));
  EXPECT_EQ(prefs.GetInt("absent", 5), 5);
  EXPECT_EQ(prefs.GetString("absent", "x"), "x");

  engine::Prefs reopened(dir_);  // the kind survives too: "7" stays a string
  EXPECT_EQ(reopened.GetInt("k", -1), -1);
  EXPECT_EQ(reopened.GetString("k"), "7");
}

TEST_F(PrefsTest, DeletesAreWrittenThrough) {
  {
    engine::Prefs prefs(dir_);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    // Deleting an absent key must be harmless and leave "b" in place.
    prefs.DeleteKey("never there");
  }
  {
    engine::Prefs prefs(dir_);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    prefs.DeleteAll();
  }
  engine::Prefs prefs(dir_);
  EXPECT_FALSE(prefs.HasKey("b"));
}

TEST_F(PrefsTest, UnreadableFileIsSetAsideAndPlayStartsFromDefaults) {
  std::string valid;
  {
    engine::Prefs prefs(dir_);
    prefs.SetString("language_name", "한국어 and more text to cut");
    prefs.SetInt("mute_bgm_key", 1);
    // Read while prefs is still open, so the text comes from the write each Set makes at once, not
    // from one made on destruction.
    valid = ReadFile(prefs.File());
  }
  // The second case keeps one byte of a three-byte character. The array and the quoted string are
  // valid JSON but not objects, so they are refused too. The last case passes its length
  // explicitly because a plain C string would end at the first zero byte.
  const std::string cases[] = {
      valid.substr(0, valid.size() / 2),  // torn write
      valid.substr(0, valid.find("어") + 1),  // cut inside a UTF-8 sequence
      "",
      "garbage{",
      "[1, 2]",
      "\"just a string\"",
      std::string("\0\0\0\0", 4),
  };
  for (const auto& bytes : cases) {
    // Emptying the directory makes numbering start again, so each case can expect corrupt-1.
    fs::remove_all(dir_);
    WriteFile(dir_ / "prefs.json", bytes);
    LogRecorder log;
    engine::Prefs prefs(dir_);
    EXPECT_FALSE(prefs.HasKey("mute_bgm_key")) << bytes;
    ASSERT_EQ(log.Errors().size(), 1u) << bytes;
    EXPECT_THAT(log.Errors()[0], HasSubstr("kept as " + (dir_ / "prefs.json.corrupt-1").string())) << bytes;
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-1"), bytes);  // kept byte for byte
    // The bad file is moved away rather than copied, which leaves the name free for the next save.
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));

    prefs.SetInt("privacy_policy", 1);  // and the store works again
    // A second store opened while the first is still alive sees the value, so the write did not
    // wait for the first to close.
    EXPECT_EQ(engine::Prefs(dir_).GetInt("privacy_policy"), 1);
  }
}

// With corrupt-1 taken, the new bad file becomes corrupt-2 and the older content stays untouched.
TEST_F(PrefsTest, EachSetAsideFileGetsItsOwnNumber) {
  WriteFile(dir_ / "prefs.json.corrupt-1", "older");
  WriteFile(dir_ / "prefs.json", "{");
  LogRecorder log;
  engine::Prefs prefs(dir_);
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-1"), "older");
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-2"), "{");
}

TEST_F(PrefsTest, TheHundredAndFirstSetAsideFileReplacesNoEarlierOne) {
  // Numbers 1 to 100 are all taken, each file holding its own number, so an overwritten one would
  // show. The bad file must go on to 101.
  for (int n = 1; n <= 100; ++n) WriteFile(dir_ / ("prefs.json.corrupt-" + std::to_string(n)), std::to_string(n));
  WriteFile(dir_ / "prefs.json", "[");
  LogRecorder log;
  engine::Prefs prefs(dir_);
  prefs.SetInt("privacy_policy", 1);
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-100"), "100");
  EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-101"), "[");
}

TEST_F(PrefsTest, AFileThatCannotBeUsedIsSetAsideBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* line;
  };
  // 17 MiB of spaces. Blanks after a JSON object are legal, so the first case is well-formed and
  // is refused for its size alone.
  const std::string big(17u << 20, ' ');
  // The second case puts a non-empty directory where the file should be, so reading it as a file
  // fails whatever the permissions.
  const Case cases[] = {
      {"too big", [&](const fs::path& f) { WriteFile(f, "{\"kept\": 1}" + big); }, "more than the"},
      {"unreadable", [](const fs::path& f) { fs::create_directories(f / "inside"); }, "could not be read"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_);
    c.make(dir_ / "prefs.json");
    LogRecorder log;
    {
      engine::Prefs prefs(dir_);
      EXPECT_EQ(prefs.GetInt("kept", -1), -1) << c.what;
      prefs.SetInt("privacy_policy", 1);
    }
    EXPECT_TRUE(log.Has(c.line)) << c.what << "\n" << log.All();
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.corrupt-1")) << c.what;  // what it held is still there
    EXPECT_EQ(engine::Prefs(dir_).GetInt("privacy_policy"), 1) << c.what;
  }
}

TEST_F(PrefsTest, MembersOfOtherKindsAreKeptThroughASave) {
  WriteFile(dir_ / "prefs.json",
            R"({"a": 1, "b": "x", "c": 1.5, "d": true, "e": 4294967296, "f": null, "g": [1], "h": -3})");
  LogRecorder log;
  {
    engine::Prefs prefs(dir_);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("b"), "x");
    EXPECT_EQ(prefs.GetInt("h"), -3);
    // None of these five is a string or a whole number that fits an int: 4294967296 is 2^32. Each
    // is hidden from HasKey and costs one warning at load, yet stays in the file.
    for (const char* key : {"c", "d", "e", "f", "g"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(log.Warnings().size(), 5u);
    EXPECT_THAT(log.Errors(), IsEmpty());
    prefs.SetInt("a", 2);
    // "g" held an array, and an explicit Set replaces it. The other unsupported members must come
    // through the save unchanged.
    prefs.SetString("g", "now a string");
  }
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt-1"));
  const auto saved = nlohmann::json::parse(ReadFile(dir_ / "prefs.json"));
  // Parsed values are compared instead of text, so member order and spacing do not matter.
  EXPECT_EQ(saved, nlohmann::json::parse(
                       R"({"a": 2, "b": "x", "c": 1.5, "d": true, "e": 4294967296, "f": null, "g": "now a string",
                           "h": -3})"));
}

TEST_F(PrefsTest, AValueOfTheWrongKindIsToldOnceAndReadAsTheDefault) {
  WriteFile(dir_ / "prefs.json", R"({"language_prefs": "1", "volume": 0.5})");
  LogRecorder log;
  engine::Prefs prefs(dir_);
  // Drops what loading logged, such as the warning for 0.5, so the count below covers the reads
  // alone.
  log.Clear();
  EXPECT_EQ(prefs.GetInt("language_prefs", 0), 0);
  EXPECT_EQ(prefs.GetInt("language_prefs", 0), 0);
  EXPECT_EQ(prefs.GetString("volume", "x"), "x");
  // Three reads give two warnings because the repeated read of "language_prefs" adds none.
  ASSERT_EQ(log.Warnings().size(), 2u) << log.All();
  EXPECT_THAT(log.Warnings()[0], HasSubstr("\"language_prefs\" is not a whole number"));
  EXPECT_THAT(log.Warnings()[1], HasSubstr("\"volume\" is not a string"));
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueStaysReadable) {
  WriteFile(root_ / "not-a-dir", "x");  // a file where the directory should be: fails even as root
  LogRecorder log;
  engine::Prefs prefs(root_ / "not-a-dir");
  prefs.SetInt("privacy_policy", 1);
  EXPECT_EQ(prefs.GetInt("privacy_policy"), 1);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], HasSubstr("preferences: cannot"));
  prefs.SetInt("privacy_policy", 1);  // unchanged: no second attempt, no second line
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsStoredAsItWillReadBack) {
  LogRecorder log;
  engine::Prefs prefs(dir_);
  // The literal is split because a hex escape takes as many hex digits as follow, and "b" is one.
  // The lone 0xFF byte is replaced on storing by U+FFFD, the three bytes EF BF BD, so memory and
  // disk agree.
  prefs.SetString("name", "a\xff" "b");
  EXPECT_EQ(prefs.GetString("name"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(engine::Prefs(dir_).GetString("name"), prefs.GetString("name"));
  EXPECT_EQ(log.Warnings().size(), 1u);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PrefsTest, SharedStoreReopensOnAnotherDirectoryAtTheSameAddress) {
  engine::Prefs::SetDirectory(root_ / "one");  // before the first use: never open the player's own file
  engine::Prefs* shared = &engine::Prefs::Shared();
  engine::Prefs::Shared().SetInt("privacy_policy", 1);
  engine::Prefs::SetDirectory(root_ / "two");
  EXPECT_FALSE(engine::Prefs::Shared().HasKey("privacy_policy"));
  engine::Prefs::SetDirectory(root_ / "one");
  EXPECT_EQ(engine::Prefs::Shared().GetInt("privacy_policy"), 1);
  // Changing directory reloads the shared store in place, so pointers and references taken earlier
  // stay usable.
  EXPECT_EQ(&engine::Prefs::Shared(), shared);
}

}  // namespace
