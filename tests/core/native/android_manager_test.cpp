#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/native/constant.h"
#include "core/native/push_data.h"
#include "engine/game_object.h"
#include "engine/native/desktop_plugin.h"
#include "engine/object.h"
#include "native_fixture.h"

namespace nativetest {
namespace {

using engine::GameObject;
using engine::native::FakePlugin;
using engine::native::NativeMessages;

// The transcript joins calls with a bar in the order they were made, so this also fixes the
// sequence: both objects are fetched before either is initialised.
constexpr const char* kConnect =
    "Util.getInstance()|AdmobManager.getInstance()|Util.init(<activity>)|AdmobManager.init(<activity>, "
    "false)";

TEST_F(NativeTest, FirstUseCreatesOnePersistentReceiverThatConnectsAtOnce) {
  auto* bridge = NativeManager::NativeBridge();
  GameObject* receiver = GameObject::Find("AndroidManager");
  ASSERT_NE(receiver, nullptr);
  EXPECT_TRUE(receiver->IsPersistent());
  EXPECT_EQ(receiver->GetComponent<AndroidManager>(), bridge);
  EXPECT_EQ(NativeManager::NativeEvent()->gameObject(), receiver);
  EXPECT_EQ(fake->Transcript(), kConnect);

  EXPECT_EQ(NativeManager::NativeBridge(), bridge);
  // One connection makes two init calls, one on each plug-in object, so 2 is the count for a
  // single connect; a second connect would make it 4.
  EXPECT_EQ(fake->CountOf("init"), 2) << "a second use connects again";
}

TEST_F(NativeTest, ReceiverDestroyedIsCreatedAgainOnNextUse) {
  GameObject* first = NativeManager::NativeEvent()->gameObject();
  engine::Destroy(first);
  // The frame lets the destruction finish, so that the next use finds no receiver and makes a new
  // one.
  world.RunFrames(1);
  GameObject* second = NativeManager::NativeEvent()->gameObject();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(NativeManager::NativeBridge(), second->GetComponent<AndroidManager>());
  // Counting one class only gives one init per receiver, so 2 means that the new receiver
  // connected as well.
  EXPECT_EQ(fake->CountOf("init", AndroidManager::ADMOB_MANAGER_CLASS), 2);
}

// The plug-in answers "init" with OnInitAdmob; the answer adds the banner and loads an
// interstitial, with the configured units in release builds and the test units otherwise.
TEST_F(NativeTest, ReadyNetworkAddsBannerThenLoadsInterstitialWithTheRightUnits) {
  using Vorlin::Module::Native::Constant;
  const std::string testBanner = Constant::AosAdmob::BANNER_ID_FOR_TEST;
  const std::string testInterstitial = Constant::AosAdmob::INTERSTITIAL_FOR_TEST;
  // If a test unit were empty, the cases could not tell falling back to it from passing on an
  // empty configured unit.
  ASSERT_FALSE(testBanner.empty());
  ASSERT_FALSE(testInterstitial.empty());
  // Banner and interstitial fall back separately: in the third case the configured banner is kept
  // while the empty interstitial gets its test unit. A development build takes the test units even
  // when both are configured.
  struct Case {
    bool development;
    std::string banner, interstitial;
    std::string wantBanner, wantInterstitial;
  } cases[] = {
      {false, "banner-unit", "interstitial-unit", "banner-unit", "interstitial-unit"},
      {false, "", "", testBanner, testInterstitial},
      {false, "banner-unit", "", "banner-unit", testInterstitial},
      {true, "banner-unit", "interstitial-unit", testBanner, testInterstitial},
  };
  // Scripted once for the whole loop. ClearCalls must drop only the recorded calls and keep this
  // answer, since every case's new receiver waits for it.
  fake->On("init", AndroidManager::ADMOB_MANAGER_CLASS).Sends("AndroidManager", "OnInitAdmob", "ready");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "development " << c.development << ", banner \"" << c.banner
                                      << "\", interstitial \"" << c.interstitial << "\"");
    NativeManager::SetDevelopmentBuild(c.development);
    NativeManager::BANNER_ID = c.banner;
    NativeManager::INTERSTITIAL_ID = c.interstitial;
    // The banner is added in reply to init, and init is sent only when a receiver connects. Each
    // case therefore needs a new receiver, made after the units above are set.
    if (auto* old = GameObject::Find("AndroidManager")) engine::Destroy(old);
    world.RunFrames(1);
    // Cleared once the old receiver is gone, so that the transcript holds the new connection and
    // nothing else.
    fake->ClearCalls();
    world.Log().Clear();

    Bridge();
    EXPECT_EQ(fake->CountOf("addBanner"), 0) << "nothing is added before the network is ready";
    world.RunFrames(1);
    EXPECT_EQ(fake->Transcript(), std::string(kConnect) + "|AdmobManager.addBanner(\"" + c.wantBanner +
                                      "\")|AdmobManager.loadInterstitial(\"" + c.wantInterstitial + "\")");
    // The log line appears only when the test unit is used, so it is expected once or not at all
    // depending on the case.
    EXPECT_EQ(world.Log().Count("Test Banner Id"), c.wantBanner == testBanner ? 1 : 0);
    EXPECT_EQ(world.Log().Count("Test Interstitial Id"), 0) << "loading names no test unit";

    fake->ClearCalls();
    // Showing names its unit again, and it must be the one that was loaded. Here, unlike on
    // loading, use of the test unit is logged.
    Bridge()->InterstitialAd("on");
    EXPECT_EQ(fake->Transcript(), "AdmobManager.showInterstitial(\"" + c.wantInterstitial + "\")");
    EXPECT_EQ(world.Log().Count("Test Interstitial Id"), c.wantInterstitial == testInterstitial ? 1 : 0);
  }
}

TEST_F(NativeTest, CallsReachThePlugInWithTheirNamesAndArguments) {
  // The push data is compared as text, so field order and number format count: the 60 and 0 passed
  // below come out as 60.0 and 0.0.
  const std::string push =
      R"({"key":"k","title":"t","contents":"c","duration":60.0,"renewTime":0.0,"isTest":false})";
  // An empty transcript means that nothing may reach the plug-in. The mode strings match in lower
  // case only, so "ON", "On" and "" do nothing, and "off" does nothing for an interstitial.
  struct Case {
    const char* what;
    std::function<void(AndroidManager&)> call;
    std::string transcript;
  } cases[] = {
      {"MoreApp", [](AndroidManager& m) { m.MoreApp("com.maker.apps"); },
       R"(Util.moreApp("com.maker.apps"))"},
      {"ShowAppPage(id)", [](AndroidManager& m) { m.ShowAppPage("com.maker.game"); },
       R"(Util.showAppPage("com.maker.game"))"},
      {"ShowAppPage()", [](AndroidManager& m) { m.ShowAppPage(); }, "Util.showAppPage()"},
      {"BannerAd on", [](AndroidManager& m) { m.BannerAd("on"); }, "AdmobManager.showBannerView()"},
      {"BannerAd off", [](AndroidManager& m) { m.BannerAd("off"); }, "AdmobManager.hideBannerView()"},
      {"BannerAd ON", [](AndroidManager& m) { m.BannerAd("ON"); }, ""},
      {"BannerAd empty", [](AndroidManager& m) { m.BannerAd(""); }, ""},
      {"InterstitialAd on", [](AndroidManager& m) { m.InterstitialAd("on"); },
       R"(AdmobManager.showInterstitial("interstitial-unit"))"},
      {"InterstitialAd off", [](AndroidManager& m) { m.InterstitialAd("off"); }, ""},
      {"InterstitialAd On with callback", [](AndroidManager& m) { m.InterstitialAd("On", [] {}); }, ""},
      {"OpenWebView", [](AndroidManager& m) { m.OpenWebView("https://example.com/a?b=c"); },
       R"(Util.openWebView("https://example.com/a?b=c"))"},
      {"OpenWebAppView", [](AndroidManager& m) { m.OpenWebAppView("https://example.com/app"); },
       R"(Util.openWebAppView("https://example.com/app"))"},
      {"ShowYoutube", [](AndroidManager& m) { m.ShowYoutube("https://example.com/v"); },
       R"(Util.showYoutube("https://example.com/v"))"},
      {"ShowIntroVideo", [](AndroidManager& m) { m.ShowIntroVideo(); }, "Util.showIntroVideo()"},
      {"SetLocalPush", [](AndroidManager& m) { m.SetLocalPush("k", "t", "c", 60, 0, false); },
       "Util.setLocalPush(\"" + push + "\")"},
      {"ShowCompanyPage", [](AndroidManager& m) { m.ShowCompanyPage(); }, "Util.showCompanyPage()"},
      {"ShowYoutubeChannel", [](AndroidManager& m) { m.ShowYoutubeChannel("hospital"); },
       R"(Util.showYoutubeChannel("hospital"))"},
      {"OpenSetting", [](AndroidManager& m) { m.OpenSetting(); }, "Util.openSetting()"},
  };
  // The bridge connects here, ahead of the loop, so the connection's own calls are cleared before
  // the first case is compared.
  AndroidManager& manager = *Bridge();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake->ClearCalls();
    c.call(manager);
    EXPECT_EQ(fake->Transcript(), c.transcript);
  }
  EXPECT_TRUE(world.Log().Contains("Json Data >> " + push));
  EXPECT_FALSE(world.Log().HasErrors()) << world.Log().Dump();
}

TEST_F(NativeTest, ResultsComeFromThePlugIn) {
  fake->On("getVersion").Returns(42);
  // Plug-in methods are found by name, so this string must keep the spelling the bridge calls. The
  // explicit std::string makes the answer a string object; a bare literal would be a char pointer.
  fake->On("getContury").Returns(std::string("KR"));
  fake->On("isWifiConnected").Returns(true);
  AndroidManager& manager = *Bridge();
  EXPECT_EQ(manager.GetVersionCode(), 42);
  // Both version getters read the same plug-in method, getVersion.
  EXPECT_EQ(manager.GetVersion(), 42);
  EXPECT_EQ(manager.GetCountry(), "KR");
  EXPECT_TRUE(manager.IsWifiConnected());
  EXPECT_TRUE(world.Log().Contains("version : 42"));
}

// Every operation with the plug-in's objects missing: nothing reaches a plug-in, nothing crashes,
// the defaults come back, and the four calls that need the Util object say so.
void ExpectEveryCallIsANoOp(harness::HeadlessWorld& world, FakePlugin& fake) {
  AndroidManager& m = *dynamic_cast<AndroidManager*>(NativeManager::NativeBridge());
  // With no object to call, even the connection's init must be left out.
  EXPECT_EQ(fake.CountOf("init"), 0);
  world.Log().Clear();
  bool closed = false;
  m.MoreApp("com.maker.apps");
  m.ShowAppPage("com.maker.game");
  m.ShowAppPage();
  m.BannerAd("on");
  m.BannerAd("off");
  m.InterstitialAd("on");
  m.InterstitialAd("on", [&] { closed = true; });
  m.OpenWebView("https://example.com");
  m.OpenWebAppView("https://example.com");
  m.ShowYoutube("https://example.com");
  m.SetLocalPush("k", "t", "c", 1, 2, true);
  m.ShowCompanyPage();
  m.ShowYoutubeChannel("hospital");
  m.OpenSetting();
  EXPECT_EQ(m.GetVersionCode(), 0);
  EXPECT_EQ(m.GetVersion(), 0);
  // The fallback country is a fixed text and not an empty string, so callers cannot detect a
  // missing plug-in by testing for empty.
  EXPECT_EQ(m.GetCountry(), "AOS");
  EXPECT_FALSE(m.IsWifiConnected());
  EXPECT_EQ(m.GetBannerHeight(), 0);
  EXPECT_EQ(m.GetBannerPixel(), 0);
  // Counted over everything called since the log was cleared, so this also checks that the
  // remaining calls fail quietly.
  EXPECT_EQ(world.Log().Count("_utilInstance is Null", engine::LogLevel::Error), 3);
  m.ShowIntroVideo();
  // ShowIntroVideo comes last so that its own error can be counted apart from the other three.
  EXPECT_EQ(world.Log().Count("_utilInstance is Null", engine::LogLevel::Error), 4);
  // Asking for the objects is the one contact allowed. With no plug-in registered the fake is not
  // reached, so the list is empty and the loop checks nothing.
  for (const auto& call : fake.Calls()) EXPECT_EQ(call.method, "getInstance");
  // No advertisement was shown, so the close callback must not run as though one had been closed.
  EXPECT_FALSE(closed);
}

TEST_F(NativeTest, PlugInWithoutObjectsTurnsCallsIntoNoOps) {
  // Here the plug-in is registered but yields no objects; the next test removes the plug-in
  // itself. Both must end in the same defaults.
  fake->WithoutInstance();
  NativeManager::NativeBridge();
  // Read before the helper runs, because the helper clears the log.
  EXPECT_TRUE(world.Log().Contains("_admobManagerInstance == null"));
  ExpectEveryCallIsANoOp(world, *fake);
}

TEST_F(NativeTest, NoPlugInRegisteredTurnsCallsIntoNoOps) {
  engine::native::Bridge::Clear();
  NativeManager::NativeBridge();
  EXPECT_TRUE(world.Log().Contains("_admobManagerInstance == null"));
  ExpectEveryCallIsANoOp(world, *fake);
}

// With no plug-in there is no video to wait for: the intro hears of its end on the next frame.
TEST_F(NativeTest, IntroWithoutPlugInStillEndsOnTheNextFrame) {
  fake->WithoutInstance();
  int ended = 0;
  // A game that waits for the intro's end before going on would hang without this event, so the
  // bridge supplies it when no video can play.
  NativeManager::NativeEvent()->AddIntroVideoListener([&] { ++ended; });
  NativeManager::NativeBridge()->ShowIntroVideo();
  EXPECT_EQ(ended, 0) << "never inside the call";
  world.RunFrames(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(NativeTest, IntroVideoEndReachesItsListenersUntilTheyGo) {
  fake->On("showIntroVideo").Sends("AndroidManager", "OnIntroVideoFinished");
  auto* hub = NativeManager::NativeEvent();
  GameObject* intro = GameObject::Create("Intro");
  int plain = 0, owned = 0;
  // Two ways of leaving are compared: this listener is removed by its id, the next is tied to the
  // Intro object and goes when that object is destroyed.
  const engine::ListenerId id = hub->AddIntroVideoListener([&] { ++plain; });
  hub->AddIntroVideoListener([&] { ++owned; }, intro);

  NativeManager::NativeBridge()->ShowIntroVideo();
  // The sum checks both counters at once: the answer has not been delivered yet, so neither
  // listener may have run.
  EXPECT_EQ(plain + owned, 0);
  world.RunFrames(1);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(owned, 1);

  hub->RemoveIntroVideoListener(id);
  engine::Destroy(intro);
  NativeManager::NativeBridge()->ShowIntroVideo();
  // One frame was enough for the message above, so two give a leftover listener ample time to show
  // itself.
  world.RunFrames(2);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(owned, 1);
}

// Each of the plug-in's messages reaches the receiver by its method name and says what it got.
TEST_F(NativeTest, EveryMessageReachesTheReceiverByName) {
  // The receiver must exist before messages are delivered to it by name.
  Bridge();
  struct Case {
    const char* method;
    const char* argument;
    const char* line;
  } cases[] = {
      {"OnInitAdmob", "ready", "AddBannerAd() Call native android-method addBanner"},
      {"OnSuccessAddBanner", "50", "OnSuccessAddBanner => bannerHeight : 50"},
      {"BannerHeight", "50", "BannerHeight() Called by native android"},
      {"OnFailedAddBanner", "no fill", "OnFailedAddBanner => msg : no fill"},
      {"OnAdBannerOpen", "50", "OnAdBannerOpen => bannerHeight : 50"},
      {"OnAdBannerClicked", "tap", "OnAdBannerClicked => msg : tap"},
      {"OnAdBannerClosed", "gone", "OnAdBannerClosed => msg : gone"},
      {"OpenInterstitial", "shown", "OpenInterstitial() Called by native ios :shown"},
      {"ClosedInterstitial", "closed", "ClosedInterstitial() Called by native android :closed"},
      {"ClosedFrontAd", "front", "ClosedFrontAd() Called by native ios :front"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The cases share one receiver and one log, so clearing keeps a line from an earlier message
    // from satisfying this one.
    world.Log().Clear();
    Deliver(c.method, c.argument);
    EXPECT_TRUE(world.Log().Contains(c.line)) << world.Log().Dump(engine::LogLevel::Info);
    EXPECT_FALSE(world.Log().HasErrors()) << world.Log().Dump();
  }
  int ended = 0;
  NativeManager::NativeEvent()->AddIntroVideoListener([&] { ++ended; });
  // The plug-in passes an argument with the message, so a handler that takes none must still be
  // found by its name and run without an error.
  Deliver("OnIntroVideoFinished", "an argument it does not need");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(world.Log().HasErrors()) << world.Log().Dump();
}

TEST_F(NativeTest, BannerHeightFollowsTheMessagesAndKeepsItsValueOnBadNumbers) {
  // The expected world heights depend on this screen size, where one pixel comes to 0.004 units:
  // 180 gives 0.72, 90 gives 0.36 and 45 gives 0.18.
  engine::Screen::SetSize(1000, 1800);
  AndroidManager& m = *Bridge();
  struct Step {
    const char* method;
    const char* argument;
    float pixels;
    float worldHeight;
  } steps[] = {
      {"OnSuccessAddBanner", "180", 180, 0.72f},
      {"OnFailedAddBanner", "no fill", 0, 0},
      {"OnAdBannerOpen", "90", 90, 0.36f},
      {"BannerHeight", "abc", 90, 0.36f},
      {"BannerHeight", "12.5", 90, 0.36f},
      {"BannerHeight", "", 90, 0.36f},
      {"BannerHeight", "99999999999", 90, 0.36f},
      {"BannerHeight", " 45 ", 45, 0.18f},
      {"BannerHeight", "-30", -30, 0},
  };
  EXPECT_EQ(m.GetBannerPixel(), 0);
  EXPECT_EQ(m.GetBannerHeight(), 0);
  // The steps build on each other. The 90 expected after each bad number is the value
  // OnAdBannerOpen left: letters, a fraction, empty text and a number too large for 32 bits all
  // leave it alone. Spaces around 45 are accepted. A negative number is kept as pixels, but its
  // world height is held at 0.
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.method << "(\"" << s.argument << "\")");
    Deliver(s.method, s.argument);
    EXPECT_EQ(m.GetBannerPixel(), s.pixels);
    EXPECT_NEAR(m.GetBannerHeight(), s.worldHeight, 1e-5f);
  }
}

TEST_F(NativeTest, InterstitialCloseCallbackRunsOnceForTheRequestThatKeptIt) {
  // The fake answers a show request with a close message, which arrives on the next frame; that is
  // why the callback has not run right after the call.
  fake->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial", "closed");
  AndroidManager& m = *Bridge();
  int closed = 0;
  m.InterstitialAd("on", [&] { ++closed; });
  EXPECT_EQ(closed, 0);
  world.RunFrames(1);
  EXPECT_EQ(closed, 1);
  world.Log().Clear();
  // The callback was dropped when it ran, so a second close finds none and only logs.
  Deliver("ClosedInterstitial", "again");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(world.Log().Contains("_interstitialAdClosed event null"));
}

TEST_F(NativeTest, LaterInterstitialRequestReplacesTheKeptCallback) {
  AndroidManager& m = *Bridge();
  int replaced = 0, kept = 0, ignored = 0;
  m.InterstitialAd("on", [&] { ++replaced; });
  m.InterstitialAd("on", [&] { ++kept; });
  // A request that shows nothing must not touch the kept callback: "off" neither stores its own
  // nor clears the one before it.
  m.InterstitialAd("off", [&] { ++ignored; });
  Deliver("ClosedInterstitial", "closed");
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(ignored, 0);

  // A request made from inside the callback keeps its own callback for the next close.
  int inner = 0;
  // The kept callback has to be taken out before it is run. Clearing it afterwards would also wipe
  // out the one the inner request has just stored, and the second close would leave the count at
  // 0.
  m.InterstitialAd("on", [&] { m.InterstitialAd("on", [&] { ++inner; }); });
  Deliver("ClosedInterstitial", "closed");
  EXPECT_EQ(inner, 0);
  Deliver("ClosedInterstitial", "closed");
  EXPECT_EQ(inner, 1);
}

// The whole flow against the engine's desktop stand-in of the plug-in.
TEST_F(NativeTest, DesktopStandInAnswersLikeThePlugIn) {
  engine::native::Bridge::Clear();
  engine::native::DesktopPluginOptions options;
  options.headless = true;
  options.placeholderAds = true;  // the placeholder banner and card, so there is a height to report
  options.dpi = 320;
  // Kept well below the five-second limit given to RunUntil further down, so the advertisement
  // closes in time.
  options.interstitialSeconds = 1;
  auto standIn = engine::native::DesktopPlugin::Install(options);
  AndroidManager& m = *Bridge();
  // Two messages have to come through in turn: the ready answer, which makes the bridge add the
  // banner, and then the banner's height.
  world.RunFrames(2);
  EXPECT_EQ(m.GetBannerPixel(), float(standIn->BannerPixelHeight()));
  EXPECT_GT(m.GetBannerHeight(), 0);

  bool introEnded = false, adClosed = false;
  NativeManager::NativeEvent()->AddIntroVideoListener([&] { introEnded = true; });
  m.ShowIntroVideo();
  EXPECT_TRUE(world.RunUntil([&] { return introEnded; }, 5, "the intro's end"));
  m.InterstitialAd("on", [&] { adClosed = true; });
  EXPECT_TRUE(world.RunUntil([&] { return adClosed; }, 5, "the advertisement's close"));
  EXPECT_FALSE(world.Log().HasErrors()) << world.Log().Dump();
}

}  // namespace
}  // namespace nativetest
