// The hospital-play command line: every flag, both value forms, and what is refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::CommandLine;
using app::ParseCommandLine;

namespace {

// Hands back what ParseCommandLine returned, where an empty optional means the arguments were
// refused. The error text is copied out only when a pointer is passed, so tests that expect
// success can leave it off.
std::optional<CommandLine> Parse(std::vector<std::string_view> args, std::string* error = nullptr) {
  std::string e;
  auto cl = ParseCommandLine(args, e);
  if (error) *error = e;
  return cl;
}

}  // namespace

TEST(CommandLine, DefaultsRunTheGameFromTheIntroInAWindowUntilClosed) {
  const auto cl = Parse({});
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  EXPECT_EQ(cl->frames, 0);
  EXPECT_EQ(cl->scene, "Video");
  EXPECT_TRUE(cl->screenshot.empty());
  EXPECT_TRUE(cl->content.empty());
  EXPECT_FALSE(cl->seed);
  EXPECT_FALSE(cl->help);
}

TEST(CommandLine, EveryFlagInBothValueForms) {
  // Both rows must parse to the same result: the first gives each value as its own argument, the
  // second joins it with "=". The space in the path survives because an argument is one element
  // and is not split again. 4294967295 is the largest 32-bit unsigned value.
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"--headless", "--frames", "300", "--scene", "Lobby", "--screenshot", "/tmp/a b.png", "--content",
            "/data/content", "--seed", "4294967295"},
           {"--headless", "--frames=300", "--scene=Lobby", "--screenshot=/tmp/a b.png", "--content=/data/content",
            "--seed=4294967295"}}) {
    const auto cl = Parse(args);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 300);
    EXPECT_EQ(cl->scene, "Lobby");
    EXPECT_EQ(cl->screenshot, "/tmp/a b.png");
    EXPECT_EQ(cl->content, "/data/content");
    EXPECT_EQ(cl->seed, 4294967295u);
  }
  EXPECT_TRUE(Parse({"--help"})->help);
  EXPECT_TRUE(Parse({"-h"})->help);
  // A seed of 0 is a real seed: the optional holds 0, where no --seed at all leaves it empty.
  EXPECT_EQ(Parse({"--seed", "0"})->seed, 0u);
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string_view> args;
    const char* mention;  // the error names this
  };
  // Seeds are bounded at both ends: -1 is below the range and 4294967296 is one past the top, so
  // neither may wrap round to a valid seed. "12x" checks that digits followed by other text are
  // refused as a whole.
  const std::vector<Case> cases = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "at least 1"},
      {{"--frames", "-5"}, "at least 1, not \"-5\""},
      {{"--frames", "12x"}, "12x"},
      {{"--frames", "99999999999"}, "99999999999"},
      {{"--seed", "-1"}, "not \"-1\""},
      {{"--seed", "4294967296"}, "4294967296"},
      {{"--scene", "--headless"}, "--scene needs a value"},  // a flag is not taken as the value
      {{"--scene="}, "--scene needs a value"},
      {{"--headless=yes"}, "takes no value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"Demo"}, "unknown option \"Demo\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.mention;
    // The mention is searched for anywhere in the error, so the wording around it may change.
    EXPECT_NE(error.find(c.mention), std::string::npos) << "error was: " << error;
  }
}

TEST(CommandLine, UsageNamesEveryFlag) {
  const std::string usage = app::UsageText();
  for (const char* flag : {"--headless", "--frames", "--scene", "--screenshot", "--content", "--seed", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}
