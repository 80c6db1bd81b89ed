#pragma once
// AdmobController: the advertising policy. Interstitials are asked for at natural pauses and
// let through at most every 120 s, across scene loads and restarts: the time of the last
// request is kept in the preferences as local 100-ns ticks since 0001-01-01, in decimal.
#include "engine/clock.h"

#include <cstdint>
#include <string_view>

class AdmobController {
 public:
  static constexpr std::string_view LAST_INTERSTITIAL_TIME = "last_interstitial_time";

  // True when an interstitial may be shown now: none was ever asked for, or the last one was
  // asked for at least 120 whole seconds ago. A stored time that does not read as a number
  // counts as none.
  static bool ShouldWatchInterstitial();
  // Asks the bridge for an interstitial and stores the time of the request.
  static void ShowInterstitialAds();
  static void ShowBannerAds();
  static void HideBannerAds();

  // The engine's wall clock (engine/clock.h) in local ticks; tests step that clock.
  static int64_t NowTicks();
};

// 100-ns ticks since 0001-01-01 of a local time given as Unix time and the UTC offset.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t LocalTicks(int64_t unixSeconds, int64_t nanoseconds, int64_t utcOffsetSeconds) {
  return kUnixEpochTicks + (unixSeconds + utcOffsetSeconds) * kTicksPerSecond + nanoseconds / 100;
}
// The engine clock's reading that gives those local ticks (tests that think in ticks).
constexpr engine::WallReading WallReadingOfLocalTicks(int64_t ticks, int64_t utcOffsetSeconds) {
  return {(ticks - kUnixEpochTicks - utcOffsetSeconds * kTicksPerSecond) * 100, utcOffsetSeconds};
}
// The local wall clock now, read through engine::Clock.
int64_t LocalTicksNow();
