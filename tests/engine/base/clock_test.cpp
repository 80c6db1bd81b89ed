/*
 * Checks the wall clock in its three modes: reading the operating system, standing still at a set
 * instant until it is advanced, and asking a function supplied by the caller. Readings come as UTC
 * milliseconds, UTC seconds and local seconds, where local is UTC plus an offset. The mode is
 * static state shared by the whole process, so the fixture puts the system clock back after each
 * test.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using engine::Clock;

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::Reset(); }
};

TEST_F(ClockTest, SystemReadingMatchesTheOperatingSystem) {
  ASSERT_TRUE(Clock::UsesSystem());
  // The clock's readings are bracketed by two of the system's own, so the test holds even if a
  // second ticks over in between.
  const std::time_t before = std::time(nullptr);
  const int64_t seconds = Clock::UnixSeconds();
  const int64_t ms = Clock::UnixMilliseconds();
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);
  EXPECT_GE(ms / 1000, before);
  EXPECT_LE(ms / 1000, after);
  std::tm local{};
  localtime_r(&after, &local);
  EXPECT_EQ(Clock::UtcOffsetSeconds(), local.tm_gmtoff);
}

// The promotion intervals are UTC milliseconds and days; the advertising stamp is local time.
TEST_F(ClockTest, StillClockStepsBySecondsAndDays) {
  const int64_t start = 1'700'000'000'123;  // 2023-11-14 22:13:20.123 UTC
  Clock::SetFixed(start, 9 * 3600);
  EXPECT_TRUE(Clock::IsFixed());
  // The steps add up, so their order matters and each expectation includes the earlier ones. For
  // example, 123 ms plus 877 ms makes a whole second, and 23 h plus one day is 47 h, which two
  // days back turns into -1 h.
  struct Step {
    enum { Ms, Seconds, Days } kind;
    double amount;
    int64_t expectMs;
  } steps[] = {
      {Step::Ms, 0, start},
      {Step::Ms, 877, start + 877},
      {Step::Seconds, 23 * 3600.0, start + 877 + 23 * 3'600'000},
      {Step::Seconds, 0.0015, start + 877 + 23 * 3'600'000 + 1},  // 1.5 ms: floor to whole ms
      {Step::Days, 1, start + 877 + 47 * 3'600'000 + 1},
      {Step::Days, -2, start + 877 - 1 * 3'600'000 + 1},
  };
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::Ms: Clock::AdvanceMilliseconds(int64_t(s.amount)); break;
      case Step::Seconds: Clock::AdvanceSeconds(s.amount); break;
      case Step::Days: Clock::AdvanceDays(int(s.amount)); break;
    }
    EXPECT_EQ(Clock::UnixMilliseconds(), s.expectMs) << s.amount;
    EXPECT_EQ(Clock::UnixSeconds(), s.expectMs / 1000);
    EXPECT_EQ(Clock::LocalUnixSeconds(), s.expectMs / 1000 + 9 * 3600);
  }
  Clock::SetUtcOffsetSeconds(-5 * 3600);
  EXPECT_EQ(Clock::LocalUnixSeconds(), Clock::UnixSeconds() - 5 * 3600);
}

// Times before 1970 still round down, so a second never reads twice.
TEST_F(ClockTest, BeforeTheEpochRoundsDown) {
  // Cutting towards zero would put -1 ms in second 0, making that second almost twice as long.
  // Rounding down puts -1000 to -1 ms in second -1.
  Clock::SetFixed(-1, 0);
  EXPECT_EQ(Clock::UnixMilliseconds(), -1);
  EXPECT_EQ(Clock::UnixSeconds(), -1);
  Clock::SetFixed(-1000, 0);
  EXPECT_EQ(Clock::UnixSeconds(), -1);
}

TEST_F(ClockTest, SourceTakesOverAndResetGoesBackToTheSystem) {
  int64_t ns = 5'000'000'000;
  // The lambda holds ns by reference and is asked again at each reading, so changing ns moves the
  // clock. The second member is the UTC offset in seconds.
  Clock::SetSource([&] { return engine::WallReading{ns, 3600}; });
  EXPECT_FALSE(Clock::IsFixed());
  EXPECT_EQ(Clock::UnixSeconds(), 5);
  ns += 2'500'000'000;
  EXPECT_EQ(Clock::UnixMilliseconds(), 7500);
  EXPECT_EQ(Clock::LocalUnixSeconds(), 7 + 3600);
  // Stepping needs the still clock; a source of the test's own stays untouched.
  Clock::AdvanceDays(1);
  EXPECT_EQ(Clock::UnixMilliseconds(), 7500);
  Clock::Reset();
  EXPECT_TRUE(Clock::UsesSystem());
  EXPECT_GT(Clock::UnixSeconds(), 1'600'000'000);
}

}  // namespace
