/*
 * Spaces interstitials by comparing the local clock with a stored request time, and hands banner
 * and interstitial requests to the native bridge. ShowInterstitialAds does not test the spacing
 * itself, so a caller has to ask ShouldWatchInterstitial first.
 */
#include "core/native/admob_controller.h"

#include "core/native/constant.h"
#include "core/native/native_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/prefs.h"

#include <string>
#include <utility>

using Vorlin::Module::Native::Constant;
using Vorlin::Module::Native::NativeManager;

int64_t LocalTicksNow() {
  const engine::WallReading now = engine::Clock::Now();
  const int64_t seconds = engine::Clock::UnixSeconds();
  // If a second passes between the two clock reads, the remainder turns negative and the sum still
  // gives the first reading's time.
  return LocalTicks(seconds, now.unixNanoseconds - seconds * 1'000'000'000, now.utcOffsetSeconds);
}

int64_t AdmobController::NowTicks() { return LocalTicksNow(); }

bool AdmobController::ShouldWatchInterstitial() {
  const std::string stored = engine::Prefs::Shared().GetString(LAST_INTERSTITIAL_TIME);
  if (stored.empty()) return true;
  const std::optional<int64_t> last = engine::ParseInt64(stored);
  if (!last) {
    // Counts as no request at all; the next request writes a good value over it.
    engine::LogWarning("{} \"{}\" is not a tick count; taken as no interstitial yet", LAST_INTERSTITIAL_TIME,
                       stored);
    return true;
  }
  int64_t elapsed = 0;
  // With a positive clock value, only a hugely negative stored time overflows; that lies long ago,
  // hence true.
  if (__builtin_sub_overflow(NowTicks(), *last, &elapsed)) return *last < 0;  // absurdly far apart
  // Division drops the fraction: 119.9 s counts as 119 and is refused.
  return elapsed / kTicksPerSecond >= int64_t(Constant::Admob::INTERSTITIAL_DELAY_TIME);
}

void AdmobController::ShowInterstitialAds() {
  NativeManager::NativeBridge()->InterstitialAd("on");
  // Written without waiting for the ad to open, so a failed request also starts the delay.
  engine::Prefs::Shared().SetString(LAST_INTERSTITIAL_TIME, std::to_string(NowTicks()));
}

void AdmobController::ShowBannerAds() { NativeManager::NativeBridge()->BannerAd("on"); }

void AdmobController::HideBannerAds() { NativeManager::NativeBridge()->BannerAd("off"); }
