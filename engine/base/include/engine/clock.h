#pragma once
// Clock: the wall clock, as the device's calendar reads it, with a seam for tests.
//
// UTC is Unix time (seconds or milliseconds since 1970-01-01 00:00 UTC); local time is the same
// instant plus the zone's offset from UTC at that instant. Game time (engine/time.h) is another
// thing: it stops with the pause and stretches with the time scale; this one never does.
//
// Tests replace the reading with a source of their own, or with a still clock that only moves
// when they step it (by seconds or whole days), so intervals of hours and days run in an instant.
#include <cstdint>
#include <functional>

namespace engine {

struct WallReading {
  int64_t unixNanoseconds = 0;
  int64_t utcOffsetSeconds = 0;  // east of Greenwich is positive
};

class Clock {
 public:
  static constexpr int64_t kSecondsPerDay = 86'400;

  static WallReading Now();
  static int64_t UnixSeconds();       // rounded down
  static int64_t UnixMilliseconds();  // rounded down
  static int64_t UtcOffsetSeconds();
  // Seconds since 1970-01-01 00:00 on the local calendar (UTC seconds plus the offset).
  static int64_t LocalUnixSeconds();

  // ---- tests ----
  using Source = std::function<WallReading()>;
  // Every reading comes from the source; null puts back the system clock.
  static void SetSource(Source source);
  // A still clock at that instant and offset, moved only by the calls below.
  static void SetFixed(int64_t unixMilliseconds, int64_t utcOffsetSeconds = 0);
  // Steps the still clock (negative goes back); a log line and nothing else without one.
  static void AdvanceMilliseconds(int64_t milliseconds);
  static void AdvanceSeconds(double seconds);
  static void AdvanceDays(int days);
  static void SetUtcOffsetSeconds(int64_t seconds);
  static bool IsFixed();
  static bool UsesSystem();
  // The system clock again.
  static void Reset() { SetSource(nullptr); }

  // The system's reading (what Now() gives without a source).
  static WallReading SystemNow();
};

}  // namespace engine
