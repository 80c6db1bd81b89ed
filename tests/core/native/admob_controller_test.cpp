/*
 * Checks the 120-second spacing between interstitial requests and the component that turns an
 * action type into an advertisement call. ShowInterstitialAds writes the current ticks to the
 * preferences and asks the bridge, while ShouldWatchInterstitial compares that stamp with the
 * clock; the two are separate, so a caller asks the second before using the first. Policy time
 * comes from the fixture's now, which the tests move by hand, and the fake plug-in's transcript
 * shows what was asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "core/native/ads_setter.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "native_fixture.h"

namespace nativetest {
namespace {

using engine::Prefs;

std::string Stamp() { return Prefs::Shared().GetString(AdmobController::LAST_INTERSTITIAL_TIME); }

TEST(LocalTicks, CountHundredsOfNanosecondsFromYearOne) {
  // The offset is added as seconds, and nanoseconds are cut down to whole ticks: 999,999,999 / 100
  // gives 9,999,999, so the last row stays one tick short of two seconds.
  struct Case {
    int64_t unixSeconds, nanoseconds, offset;
    int64_t ticks;
  } cases[] = {
      {0, 0, 0, 621355968000000000},
      {946684800, 0, 0, 630822816000000000},  // 2000-01-01
      {0, 0, 9 * 3600, 621355968000000000 + 9 * 3600 * kTicksPerSecond},
      {0, 0, -5 * 3600, 621355968000000000 - 5 * 3600 * kTicksPerSecond},
      {1, 999'999'999, 0, 621355968000000000 + kTicksPerSecond + 9'999'999},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalTicks(c.unixSeconds, c.nanoseconds, c.offset), c.ticks) << c.unixSeconds;

  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const int64_t expected = LocalTicks(t, 0, local.tm_gmtoff);
  EXPECT_NEAR(double(LocalTicksNow() - expected), 0.0, 2.0 * kTicksPerSecond) << "the local wall clock";
}

TEST_F(NativeTest, FirstLaunchLetsTheFirstInterstitialThrough) {
  EXPECT_FALSE(Prefs::Shared().HasKey(AdmobController::LAST_INTERSTITIAL_TIME));
  EXPECT_TRUE(AdmobController::ShouldWatchInterstitial());
}

TEST_F(NativeTest, RequestStoresItsTimeAsDecimalTicksAndAsksTheBridge) {
  // Bridge() is called early so that the connection calls can be cleared; otherwise they would
  // stand in front of the request in the transcript.
  Bridge();
  fake->ClearCalls();
  AdmobController::ShowInterstitialAds();
  EXPECT_EQ(fake->Transcript(), R"(AdmobManager.showInterstitial("interstitial-unit"))");
  EXPECT_EQ(Stamp(), std::to_string(now));
}

// Seconds after a request, whole seconds counted (119.99 is 119), and a clock set back.
TEST_F(NativeTest, InterstitialsAreSpacedByAtLeast120WholeSeconds) {
  struct Case {
    double after;
    bool due;
  } cases[] = {
      {0, false},    {60, false},  {119.9, false}, {119.99, false}, {120, true},
      {120.5, true}, {3600, true}, {-5, false},    {-200, false},
  };
  const int64_t start = now;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // Rewinding now before the request gives each row the same stamp, so the row before leaves
    // nothing behind. With -200 the difference is negative and has to count as too soon, though
    // its size is over 120.
    now = start;
    AdmobController::ShowInterstitialAds();
    AdvanceSeconds(c.after);
    EXPECT_EQ(AdmobController::ShouldWatchInterstitial(), c.due);
  }
}

TEST_F(NativeTest, TwoIntroStepsSixtySecondsApartShowOneInterstitial) {
  Bridge();
  fake->ClearCalls();
  // The first step asks at 0 s and is let through, the second asks at 60 s and is refused, and the
  // last advance brings the clock to 120 s.
  for (int step = 0; step < 2; ++step) {
    if (AdmobController::ShouldWatchInterstitial()) AdmobController::ShowInterstitialAds();
    AdvanceSeconds(60);
  }
  EXPECT_EQ(fake->CountOf("showInterstitial"), 1);
  EXPECT_TRUE(AdmobController::ShouldWatchInterstitial()) << "120 s after the first";
}

// The stamp is in the preference file, so a new process (preferences read back from disk, a
// fresh world) still waits out the 120 s.
TEST_F(NativeTest, StampSurvivesARestart) {
  AdmobController::ShowInterstitialAds();
  engine::World::Reset();
  Prefs::SetDirectory(prefsDir);
  world.RunFrames(1);
  AdvanceSeconds(30);
  EXPECT_FALSE(AdmobController::ShouldWatchInterstitial());
  AdvanceSeconds(90);
  EXPECT_TRUE(AdmobController::ShouldWatchInterstitial());
}

// A stored time that is not a tick count is taken as none, and the next request writes over it.
// Numbers that parse stay in force, even absurd ones (far future: blocked; far past: due).
TEST_F(NativeTest, CorruptStampCountsAsAbsentAndIsOverwritten) {
  // The twenty-digit number does not fit in int64_t and so fails to parse. The lowest int64_t does
  // parse, but now minus it is beyond the int64_t range, and a wrapped difference would look like
  // a future stamp; the row wants it due.
  struct Case {
    const char* stored;
    bool due;
    bool warns;
  } cases[] = {
      {"abc", true, true},
      {"12.5", true, true},
      {"0x10", true, true},
      {"1e5", true, true},
      {"99999999999999999999", true, true},
      {"-9223372036854775808", true, false},
      {"0", true, false},
      {"3155378975999999999", false, false},  // the last tick of year 9999
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs::Shared().SetString(AdmobController::LAST_INTERSTITIAL_TIME, c.stored);
    world.Log().Clear();
    EXPECT_EQ(AdmobController::ShouldWatchInterstitial(), c.due);
    EXPECT_EQ(world.Log().Count(c.stored, engine::LogLevel::Warning), c.warns ? 1 : 0);
    if (!c.due) continue;
    AdmobController::ShowInterstitialAds();
    EXPECT_EQ(Stamp(), std::to_string(now));
    EXPECT_FALSE(AdmobController::ShouldWatchInterstitial());
  }
}

TEST_F(NativeTest, AdsSetterActsOnceOnItsFirstFrame) {
  struct Case {
    EAdSetterActionType type;
    bool recentRequest;
    std::string transcript;
  } cases[] = {
      {EAdSetterActionType::ShowBanner, false, "AdmobManager.showBannerView()"},
      {EAdSetterActionType::HideBanner, false, "AdmobManager.hideBannerView()"},
      {EAdSetterActionType::ShowInterstitial, false, R"(AdmobManager.showInterstitial("interstitial-unit"))"},
      {EAdSetterActionType::ShowInterstitial, true, ""},
      {EAdSetterActionType(7), false, ""},
  };
  Bridge();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.type) << (c.recentRequest ? " after a recent request" : ""));
    Prefs::Shared().DeleteKey(AdmobController::LAST_INTERSTITIAL_TIME);
    if (c.recentRequest) {
      AdmobController::ShowInterstitialAds();
      AdvanceSeconds(10);
    }
    fake->ClearCalls();
    engine::GameObject* holder = engine::GameObject::Create("Ads");
    // The type is set after AddComponent and still takes effect, as the component acts on its
    // first frame. Running three frames then shows that it does not repeat the call.
    holder->AddComponent<AdsSetter>()->type = c.type;
    EXPECT_EQ(fake->Transcript(), "") << "nothing before its first frame";
    world.RunFrames(3);
    EXPECT_EQ(fake->Transcript(), c.transcript);
    engine::Destroy(holder);
  }
}

}  // namespace
}  // namespace nativetest
