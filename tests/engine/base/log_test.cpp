/*
 * Checks tag handling, sinks and run-time format strings of the logger. Where a test logs, it
 * turns the console off first and on again at the end, because that switch outlives the test.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, TagsAreStrippedOrTurnedIntoTerminalColours) {
  struct Case { const char* in; const char* stripped; };
  const Case cases[] = {
      {"<color=blue>request</color> sent", "request sent"},
      {"<b>bold</b> and <i>it</i>", "bold and it"},
      {"a < b and <color=red", "a < b and <color=red"},  // not a tag: kept as text
      {"정의되지않은 ETool : {0}", "정의되지않은 ETool : {0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::log::StripTags(c.in), c.stripped) << c.in;
  // Code 31 sets red, the closing tag gives 39 for the default colour, and a final 0 resets the
  // terminal.
  EXPECT_EQ(engine::log::TagsToAnsi("<color=red>x</color>"), "\x1b[31mx\x1b[39m\x1b[0m");
}

TEST(Log, SinksSeeEveryLineWithItsLevel) {
  std::vector<std::pair<engine::LogLevel, std::string>> seen;
  engine::log::SetConsoleEnabled(false);
  // The lambda holds seen by reference, so the sink must be removed before seen goes away.
  int id = engine::log::AddSink([&](engine::LogLevel l, std::string_view t) { seen.emplace_back(l, t); });
  engine::LogError("failed {}", 7);
  engine::Log("plain");
  engine::log::RemoveSink(id);
  engine::Log("after removal");
  engine::log::SetConsoleEnabled(true);
  // Two lines, not three: the one logged after RemoveSink must not arrive.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, engine::LogLevel::Error);
  EXPECT_EQ(seen[0].second, "failed 7");
  EXPECT_EQ(seen[1].second, "plain");
}

TEST(Log, RuntimeFormatWithPositionalArgumentsAndBadFormats) {
  EXPECT_EQ(engine::Format("{0}_scale_loop", 42), "42_scale_loop");
  EXPECT_EQ(engine::Format("{1} then {0}", "a", "b"), "b then a");
  engine::log::SetConsoleEnabled(false);
  EXPECT_EQ(engine::Format("{0} {1}", 1), "{0} {1}");  // missing argument: logged, not thrown
  engine::log::SetConsoleEnabled(true);
}

}  // namespace
