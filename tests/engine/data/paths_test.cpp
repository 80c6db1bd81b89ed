/*
 * Tests where user data and content files are looked up and how files are read. The fixture gives
 * each test its own temporary directory and afterwards points the engine's content roots back at
 * the build's directories. ScopedEnv changes the environment for the user data test, and
 * LogRecorder shows which failures are reported and which stay silent.
 */
#include "engine/paths.h"

#include "harness/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using harness::LogRecorder;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value means unset. The old value is copied, since setenv may invalidate the pointer
  // from getenv; old_ stays empty if the variable was not set.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    // The roots are shared by the whole process and would otherwise still point into the deleted
    // directory.
    engine::SetContentDirectory(HP_CONTENT_DIR);
    engine::SetGeneratedDirectory(HP_GENERATED_DIR);
    fs::remove_all(root_);
  }
  void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(PathsTest, UserDataDirectoryFollowsXdgDataHomeWhenItIsAbsolute) {
  struct Case {
    const char* xdg;
    const char* want;
  };
  // An empty or relative value counts as unset and falls back to .local/share under HOME.
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/hospital-play"},
      {nullptr, "/home/kid/.local/share/hospital-play"},
      {"", "/home/kid/.local/share/hospital-play"},
      {"relative/dir", "/home/kid/.local/share/hospital-play"},
  };
  ScopedEnv home("HOME", "/home/kid");
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(engine::UserDataDirectory(), fs::path(c.want)) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST_F(PathsTest, ReadFileTextIsQuietOnMissingAndLoudOnTheRest) {
  // The explicit length of 7 keeps the zero byte, at which a plain literal would end.
  const std::string bytes("a\0b\xff\n\r\n", 7);
  Write(root_ / "bin", bytes);
  Write(root_ / "big", std::string(1000, 'x'));
  LogRecorder log;
  EXPECT_EQ(engine::ReadFileText(root_ / "bin"), bytes);
  EXPECT_EQ(engine::ReadFileText(root_ / "big", 1000), std::string(1000, 'x'));  // exactly the cap
  EXPECT_EQ(engine::ReadFileText(root_ / "missing"), std::nullopt);
  EXPECT_THAT(log.Errors(), IsEmpty());

  // The file has 1000 bytes, so a cap of 999 is one too few and the read gives nothing, not a
  // shortened text.
  EXPECT_EQ(engine::ReadFileText(root_ / "big", 999), std::nullopt);
  EXPECT_EQ(engine::ReadFileText(root_), std::nullopt);  // a directory
  auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("larger than 999 bytes"));
  EXPECT_THAT(errors[1], HasSubstr("not a readable file"));
}

TEST_F(PathsTest, ContentFilesComeFromTheAuthoredRootFirstAndNeverFromOutside) {
  engine::SetContentDirectory(root_ / "content");
  engine::SetGeneratedDirectory(root_ / "generated");
  Write(root_ / "content" / "scenes" / "Lobby.json", "{}");
  // Lobby.json exists under both roots to show which one wins; title.wav exists only under the
  // generated one.
  Write(root_ / "generated" / "scenes" / "Lobby.json", "{}");
  Write(root_ / "generated" / "sound" / "ko" / "title.wav", "RIFF");
  // Lies right beside the content directory, so "../secret.txt" would reach a real file if it were
  // followed.
  Write(root_ / "secret.txt", "x");

  LogRecorder log;
  EXPECT_EQ(engine::FindContentFile("scenes/Lobby.json"), root_ / "content" / "scenes" / "Lobby.json");
  EXPECT_EQ(engine::FindContentFile("sound/ko/title.wav"), root_ / "generated" / "sound" / "ko" / "title.wav");
  EXPECT_EQ(engine::FindContentFile("scenes/Missing.json"), std::nullopt);
  EXPECT_EQ(engine::FindContentFile("scenes"), std::nullopt);  // a directory is not a file
  EXPECT_THAT(log.Errors(), IsEmpty());

  // The second path enters scenes and then climbs two levels, so looking only at the start of a
  // path would not catch it. Unlike a missing file, a refused path logs an error.
  for (const char* bad : {"../secret.txt", "scenes/../../secret.txt", "/etc/passwd", ""}) {
    log.Clear();
    EXPECT_EQ(engine::FindContentFile(bad), std::nullopt) << bad;
    EXPECT_EQ(log.Errors().size(), 1u) << bad;
  }
}

}  // namespace
