/*
 * Decides whether enough time has passed since the last interstitial request, and passes ad
 * requests on to the native bridge. ShowInterstitialAds stores a new time without checking the old
 * one, so callers ask ShouldWatchInterstitial first. Both read the time through NowTicks, which a
 * clock given to SetClock overrides.
 */
#include "core/native/admob_controller.h"

#include "core/native/constant.h"
#include "core/native/native_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/prefs.h"

#include <chrono>
#include <ctime>
#include <string>
#include <utility>

using Vorlin::Module::Native::Constant;
using Vorlin::Module::Native::NativeManager;

namespace {

// Built on first use, so the slot exists however early SetClock or NowTicks is called.
AdmobController::Clock& ClockSlot() {
  static AdmobController::Clock clock;
  return clock;
}

}  // namespace

int64_t LocalTicksNow() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const int64_t seconds = duration_cast<std::chrono::seconds>(now).count();
  const int64_t nanos = duration_cast<nanoseconds>(now).count() - seconds * 1'000'000'000;
  const std::time_t t = std::time_t(seconds);
  std::tm local{};
  // If the conversion to local time fails, the offset is 0 and the result is UTC.
  const int64_t offset = localtime_r(&t, &local) ? int64_t(local.tm_gmtoff) : 0;
  return LocalTicks(seconds, nanos, offset);
}

void AdmobController::SetClock(Clock clock) { ClockSlot() = std::move(clock); }

int64_t AdmobController::NowTicks() {
  const Clock& clock = ClockSlot();
  return clock ? clock() : LocalTicksNow();
}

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
  if (__builtin_sub_overflow(NowTicks(), *last, &elapsed)) return *last < 0;  // absurdly far apart
  // Whole seconds count: 119.9 s gives 119 and refuses, 120.0 s allows. A stored time ahead of the
  // clock gives a negative result and refuses too.
  return elapsed / kTicksPerSecond >= int64_t(Constant::Admob::INTERSTITIAL_DELAY_TIME);
}

void AdmobController::ShowInterstitialAds() {
  NativeManager::NativeBridge()->InterstitialAd("on");
  engine::Prefs::Shared().SetString(LAST_INTERSTITIAL_TIME, std::to_string(NowTicks()));
}

void AdmobController::ShowBannerAds() { NativeManager::NativeBridge()->BannerAd("on"); }

void AdmobController::HideBannerAds() { NativeManager::NativeBridge()->BannerAd("off"); }
