// The desktop stand-in of the plug-in: its answers, its placeholder advertising and intro, and
// the pages it opens. Frames are the headless 1/30 s steps; taps are injected input.
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/device.h"
#include "engine/native/stand_in_view.h"
#include "engine/render/painter.h"
#include "engine/time.h"
#include "native_fixture.h"
#include "receiver.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::native;
using nativetest::MessageReceiver;

namespace {

// Each test starts with a fresh world and input and a game object that receives the plug-in's
// messages into a journal. Tests call Install themselves, because they differ in its options, then
// make calls through `util` or `ads` and compare what Step returns.
class DesktopPluginTest : public nativetest::NativeTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the world, so it must run before the receiver object is created below.
    // The journal is reached through static functions and outlives a test, which is why it is
    // cleared separately.
    NativeTest::SetUp();
    MessageReceiver::Register();
    MessageReceiver::Journal().clear();
    Input::Reset();
    Input::Install();
    Time::SetTimeScale(1);
    GameObject::Create("AndroidManager")->AddComponent<MessageReceiver>();
  }
  void TearDown() override {
    // The plug-in is let go first, while the world and the bridge it was installed into still
    // stand. Its opener also points back at this fixture.
    plugin.reset();
    Input::Reset();
    // The time scale is global, and one test sets it to 0; left so, it would carry over into
    // whatever runs next.
    Time::SetTimeScale(1);
    NativeTest::TearDown();
  }

  // May be called more than once in a test, as the loops over dpi and time scale do. Each call
  // replaces `plugin` and fetches `util` and `ads` again.
  void Install(bool headless = true, float dpi = 160, bool placeholders = true) {
    DesktopPluginOptions options;
    options.headless = headless;
    options.placeholderAds = placeholders;
    options.dpi = dpi;
    options.versionCode = 123;
    options.appIdentifier = "com.vorlin.hospital";
    options.companyPage = "https://maker.example/apps";
    // Records the address instead of opening a browser, and reports success.
    options.opener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    plugin = DesktopPlugin::Install(options);
    util = JavaClass(kUtilClass).GetInstance();
    ads = JavaClass(kAdManagerClass).GetInstance();
  }
  static std::string Step(int frames = 1) {
    // Returns the messages of all the frames it ran, joined together, and leaves the journal
    // empty. An empty result from Step(88) therefore means silence in every one of those frames.
    World::StepFrames(frames);
    return MessageReceiver::TakeJournal();
  }
  // Frames until a card closes, with the journal of that frame; -1 when it does not within max.
  int FramesUntil(const std::string& message, int max, std::string* journal = nullptr) {
    // Counting starts at 1, so a card that closes in the very next frame gives 1. Step empties the
    // journal each time, so messages from frames before the match are discarded.
    for (int i = 1; i <= max; ++i) {
      std::string j = Step();
      if (j.find(message) != std::string::npos) {
        if (journal) *journal = j;
        return i;
      }
    }
    return -1;
  }

  std::shared_ptr<DesktopPlugin> plugin;
  JavaObject util, ads;
  std::vector<std::string> opened;
};

TEST_F(DesktopPluginTest, InitIsAnsweredWithOnInitAdmob) {
  Install();
  util.Call("init", CurrentActivity());
  ads.Call("init", CurrentActivity(), false);
  // The answer is not delivered inside the call. It arrives with the next frame, so game code must
  // not expect it on return.
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
  EXPECT_EQ(Step(), "OnInitAdmob(ready)@Messages");
  EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(DesktopPluginTest, AddBannerReportsFiftyDensityPixelsAtTheScreensDpi) {
  struct Case {
    float dpi;
    int pixels;
  };
  // A density-independent pixel is one pixel at 160 dpi, so the height is 50 * dpi / 160: 100 at
  // 320 dpi, 75 at 240 and 30 at 96.
  for (const Case c : {Case{160, 50}, Case{320, 100}, Case{240, 75}, Case{96, 30}}) {
    SCOPED_TRACE(c.dpi);
    Install(true, c.dpi);
    ads.Call("addBanner", "banner-unit");
    const std::string h = std::to_string(c.pixels);
    EXPECT_EQ(Step(), "OnSuccessAddBanner(" + h + ")@Messages BannerHeight(" + h + ")@Messages");
    EXPECT_TRUE(plugin->Screens().BannerState().visible);
    EXPECT_EQ(plugin->Screens().BannerState().pixelHeight, c.pixels);
  }
  // A new plug-in has no banner left over from the loop, so the visibility check below reads the
  // effect of this call alone.
  Install();
  ads.Call("addBanner", "");
  EXPECT_EQ(Step(), "OnFailedAddBanner(no banner unit)@Messages");
  EXPECT_FALSE(plugin->Screens().BannerState().visible);
}

TEST_F(DesktopPluginTest, TheBannerShowsAndHidesAtTheEdgeTheCallNames) {
  Install();
  ads.Call("showBannerView");
  EXPECT_FALSE(plugin->Screens().BannerState().visible);  // nothing added yet
  EXPECT_TRUE(log.Has("no banner was added")) << log.All();

  ads.Call("addBanner", "banner-unit");
  // Adding a banner already shows it, at the bottom unless a call names another edge.
  EXPECT_EQ(plugin->Screens().BannerState().edge, BannerEdge::Bottom);
  ads.Call("hideBannerView");
  EXPECT_FALSE(plugin->Screens().BannerState().visible);
  ads.Call("showBannerView", "top");
  EXPECT_TRUE(plugin->Screens().BannerState().visible);
  EXPECT_EQ(plugin->Screens().BannerState().edge, BannerEdge::Top);
  ads.Call("showBannerView");  // keeps the edge it had
  EXPECT_EQ(plugin->Screens().BannerState().edge, BannerEdge::Top);
}

// 3 s of unscaled time is 90 headless frames, counted from the frame after the call; a frozen
// game clock does not hold the advertisement open.
TEST_F(DesktopPluginTest, TheInterstitialClosesAfterItsTimeThenSaysSo) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    Install();
    Time::SetTimeScale(timeScale);
    ads.Call("loadInterstitial", "ad-unit");
    ads.Call("showInterstitial", "ad-unit");
    ads.Call("showInterstitial", "ad-unit");  // already up: ignored
    EXPECT_EQ(Step(), "OpenInterstitial(ad-unit)@Messages");
    // One frame for the opening message, 88 silent ones and the closing frame make the 90. A timer
    // off by one frame in either direction fails here or two lines below.
    EXPECT_EQ(Step(88), "");
    EXPECT_TRUE(plugin->Screens().IsOpen(Card::Interstitial));
    EXPECT_EQ(Step(), "ClosedInterstitial(closed)@Messages");
    EXPECT_FALSE(plugin->Screens().IsOpen(Card::Interstitial));
    EXPECT_EQ(log.Count("already showing"), 1) << log.All();
    // The recorder lives for the whole test. Without this, the second pass would count two
    // "already showing" lines.
    log.Clear();
  }
}

TEST_F(DesktopPluginTest, ATapClosesTheInterstitialButNotTheTapThatAskedForIt) {
  Install();
  // The game asks for the advertisement in answer to a press, in that press's frame.
  World::AddPhaseHandler(Phase::Update, [this] {
    // The button still reads as down while the card opens, so the press that asks and the card it
    // brings up share a frame. That overlap is what this test is about.
    if (Input::GetMouseButtonDown(0) && !plugin->Screens().IsOpen(Card::Interstitial))
      ads.Call("showInterstitial", "ad-unit");
  });
  Input::PressMouse({100, 100});
  EXPECT_EQ(Step(), "OpenInterstitial(ad-unit)@Messages");
  Input::ReleaseMouse();
  // Neither the release nor the frames after it close the card. Only six frames have run by now,
  // far short of the 90 of its timer, so the close below can come from the finger alone.
  EXPECT_EQ(Step(5), "");
  EXPECT_TRUE(plugin->Screens().IsOpen(Card::Interstitial));

  Input::BeginTouch(0, {10, 10});  // a finger closes it as well as the mouse
  EXPECT_EQ(Step(), "ClosedInterstitial(closed)@Messages");
}

TEST_F(DesktopPluginTest, TheIntroEndsOnTheNextFrameWhenHeadless) {
  Install(true);
  util.Call("showIntroVideo");
  EXPECT_EQ(MessageReceiver::TakeJournal(), "");
  EXPECT_EQ(Step(), "OnIntroVideoFinished()@Messages");
  // The finish is reported once and not repeated on later frames.
  EXPECT_EQ(Step(), "");
}

TEST_F(DesktopPluginTest, TheIntroCardLastsTwoSecondsInAWindowAndATapSkipsIt) {
  Install(false);
  util.Call("showIntroVideo");
  std::string journal;
  // Two seconds at 1/30 s a frame is 60 frames. The limit of 100 leaves room for a late close to
  // be reported as a wrong number rather than as -1.
  EXPECT_EQ(FramesUntil("OnIntroVideoFinished", 100, &journal), 60);
  EXPECT_EQ(journal, "OnIntroVideoFinished()@Messages");

  util.Call("showIntroVideo");
  // Ten frames is well inside the card's 60, so it is the press that ends it.
  Step(10);
  Input::PressMouse({5, 5});
  EXPECT_EQ(Step(), "OnIntroVideoFinished()@Messages");
  EXPECT_TRUE(opened.empty());
}

TEST_F(DesktopPluginTest, ATapClosesOnlyTheTopCard) {
  // Not headless, because a headless intro would finish on the next frame and leave no card under
  // the advertisement.
  Install(false);
  util.Call("showIntroVideo");
  Step();
  // A press that asks for the advertisement over the intro closes neither.
  World::AddPhaseHandler(Phase::Update, [this, asked = false]() mutable {
    if (asked || !Input::GetMouseButtonDown(0)) return;
    asked = true;
    ads.Call("showInterstitial", "ad-unit");
  });
  Input::PressMouse({5, 5});
  EXPECT_EQ(Step(), "OpenInterstitial(ad-unit)@Messages");
  EXPECT_TRUE(plugin->Screens().IsOpen(Card::Intro));
  // The button must be let go and a frame must pass between taps: a second press while it is held
  // does not count as a new one.
  Input::ReleaseMouse();
  Step();
  Input::PressMouse({5, 5});
  EXPECT_EQ(Step(), "ClosedInterstitial(closed)@Messages");
  EXPECT_TRUE(plugin->Screens().IsOpen(Card::Intro));
  Input::ReleaseMouse();
  Step();
  // With the advertisement gone the intro is the top card, so this third press reaches it.
  Input::PressMouse({5, 5});
  EXPECT_EQ(Step(), "OnIntroVideoFinished()@Messages");
}

// Without the development setting a desktop answers as a network with nothing to show: a banner
// of height 0 that draws nothing, an interstitial that closes on the next frame.
TEST_F(DesktopPluginTest, WithoutPlaceholdersTheAdsAreEmptyButStillAnswer) {
  Install(false, 160, false);
  ads.Call("addBanner", "banner-unit");
  // The request still succeeds, so game code waiting for an answer goes on; it just gets a height
  // of 0 to lay out around.
  EXPECT_EQ(Step(), "OnSuccessAddBanner(0)@Messages BannerHeight(0)@Messages");
  ads.Call("showBannerView", "top");
  EXPECT_EQ(plugin->Screens().BannerState().pixelHeight, 0);

  ads.Call("showInterstitial", "ad-unit");
  EXPECT_FALSE(plugin->CapturesPointers()) << "nothing drawn, nothing to hold the pointer";
  // Asked for between frames: the next frame is the one that closes it, after the opening.
  EXPECT_EQ(Step(), "OpenInterstitial(ad-unit)@Messages ClosedInterstitial(closed)@Messages");
  EXPECT_FALSE(plugin->Screens().IsOpen(Card::Interstitial));

  // Nothing of it reaches the picture, in the frame it is open either.
  ads.Call("showInterstitial", "ad-unit");
  auto painter = Painter::CreateOffscreen(64, 48);
  ASSERT_TRUE(painter);
  painter->Clear(Color::FromBytes(10, 200, 30));
  DrawStandInScreens(plugin->Screens(), *painter);
  const Image picture = painter->ReadPixels();
  // Every pixel must keep the colour the painter was cleared to. ASSERT stops at the first
  // difference instead of reporting up to 64 * 48 of them.
  for (const Rgba8 p : picture.pixels) ASSERT_EQ(p, (Rgba8{10, 200, 30, 255}));
  Step(2);
}

TEST_F(DesktopPluginTest, DevelopmentSettingTurnsThePlaceholdersOn) {
  // The variable may already be set where the tests run, so it is removed before the default is
  // read.
  unsetenv("HP_PLACEHOLDER_ADS");
  EXPECT_FALSE(DesktopPluginOptions::ForThisProcess().placeholderAds);
  setenv("HP_PLACEHOLDER_ADS", "1", 1);
  EXPECT_TRUE(DesktopPluginOptions::ForThisProcess().placeholderAds);
  // The value counts, not just the presence of the variable: "0" means off.
  setenv("HP_PLACEHOLDER_ADS", "0", 1);
  EXPECT_FALSE(DesktopPluginOptions::ForThisProcess().placeholderAds);
  unsetenv("HP_PLACEHOLDER_ADS");
}

// A full-screen card takes every touch: the press that closes it, and its release, count as over
// UI, so the game under it never picks what lies beneath.
TEST_F(DesktopPluginTest, ACardHoldsThePointersUntilTheTapThatClosesItIsLetGo) {
  struct Case {
    const char* name;
    bool touch;
  };
  for (const Case c : {Case{"mouse", false}, Case{"finger", true}}) {
    SCOPED_TRACE(c.name);
    Install(false);
    std::vector<std::string> seen;
    // Stands in for the game: it notes, for every press and release it sees, whether the pointer
    // counted as over UI at that moment. `touch` is copied, while `seen` is held by reference and
    // must outlive the handler's use.
    World::AddPhaseHandler(Phase::Update, [&seen, touch = c.touch] {
      const bool press = touch ? Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began
                               : Input::GetMouseButtonDown(0);
      const bool release = touch ? Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended
                                 : Input::GetMouseButtonUp(0);
      const int id = touch ? 0 : Input::kMousePointerId;
      if (press) seen.push_back(Input::IsPointerOverUI(id) ? "press:card" : "press:game");
      if (release) seen.push_back(Input::IsPointerOverUI(id) ? "release:card" : "release:game");
    });
    ads.Call("showInterstitial", "ad-unit");
    // Captured as soon as the call returns, before any frame has run.
    EXPECT_TRUE(Input::IsPointerCaptured());
    Step(3);
    if (c.touch) Input::BeginTouch(0, {50, 50}); else Input::PressMouse({50, 50});
    EXPECT_EQ(Step(), "ClosedInterstitial(closed)@Messages");
    // The card has closed but the pointer is still down. Giving up the capture now would hand the
    // coming release to the game without its press.
    EXPECT_TRUE(Input::IsPointerCaptured()) << "still held";
    Step(2);
    if (c.touch) Input::EndTouch(0, {50, 50}); else Input::ReleaseMouse({50, 50});
    Step();
    // The frame of the release still read as "release:card"; the capture ends by the close of that
    // frame, so the second tap belongs to the game from its press on.
    EXPECT_FALSE(Input::IsPointerCaptured());
    if (c.touch) Input::BeginTouch(0, {50, 50}); else Input::PressMouse({50, 50});
    Step();
    if (c.touch) Input::EndTouch(0, {50, 50}); else Input::ReleaseMouse({50, 50});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press:card", "release:card", "press:game", "release:game"}));
    plugin.reset();
    // The handler refers to this pass's `seen`, which is about to go out of scope, so the world it
    // was added to is reset first. Input and the receiver then have to be set up again for the
    // next pass.
    World::Reset();
    Input::Reset();
    Input::Install();
    GameObject::Create("AndroidManager")->AddComponent<MessageReceiver>();
  }
}

TEST_F(DesktopPluginTest, TheCardsKeepWorkingInANewWorld) {
  Install();
  // The reset takes the receiver with it, so it is created again below. The plug-in is
  // deliberately not installed again: the same `ads` handle has to work, with the same 90 frames.
  World::Reset();
  Input::Install();
  GameObject::Create("AndroidManager")->AddComponent<MessageReceiver>();
  ads.Call("showInterstitial", "ad-unit");
  EXPECT_EQ(FramesUntil("ClosedInterstitial", 200), 90);
}

TEST_F(DesktopPluginTest, FactsComeBackAsTheirKinds) {
  Install();
  EXPECT_EQ(util.CallInt("getVersion"), 123);
  EXPECT_TRUE(util.CallBool("isWifiConnected"));
  EXPECT_EQ(util.CallString("getContury"), CountryCode());
  // Checked before the unknown calls below, which do write lines.
  EXPECT_TRUE(log.Empty()) << log.All();

  // An unknown method does not fail the caller: it logs a line and answers with the zero of the
  // kind asked for.
  EXPECT_EQ(util.CallInt("noSuchMethod"), 0);
  EXPECT_EQ(ads.CallInt("getVersion"), 0);  // the version is Util's, not the advertising manager's
  EXPECT_EQ(log.Count("has no method"), 2) << log.All();
}

TEST_F(DesktopPluginTest, PagesOpenOnlyForWebAddressesAndStoreIdentifiers) {
  Install(false);
  struct Case {
    const char* method;
    std::vector<Boxed> args;
    const char* opens;  // null: nothing opens
  };
  const std::string store = "https://play.google.com/store/apps/details?id=";
  // An argument of the wrong kind, or none where an address is needed, opens nothing. showAppPage
  // without an argument falls back to the application's own identifier from the options. A channel
  // name is percent-encoded into the path, so "Kids TV/#1" becomes Kids%20TV%2F%231 and its slash
  // and hash do not split the address.
  const Case cases[] = {
      {"openWebView", {std::string("https://maker.example/privacy")}, "https://maker.example/privacy"},
      {"openWebAppView", {std::string("http://maker.example/app?x=1;y")}, "http://maker.example/app?x=1;y"},
      {"showYoutube", {std::string("https://video.example/watch?v=1")}, "https://video.example/watch?v=1"},
      {"openWebView", {std::string("javascript:alert(document.cookie)")}, nullptr},
      {"showYoutube", {std::string("file:///home/user/.ssh/id_rsa")}, nullptr},
      {"openWebView", {42}, nullptr},
      {"openWebView", {}, nullptr},
      {"showAppPage", {std::string("com.maker.puzzle")}, "com.maker.puzzle"},
      {"showAppPage", {}, "com.vorlin.hospital"},
      {"moreApp", {std::string("com.maker.other")}, "com.maker.other"},
      {"showAppPage", {std::string("com.maker.puzzle&referrer=x")}, nullptr},
      {"moreApp", {std::string("https://evil.example")}, nullptr},
      {"showYoutubeChannel", {std::string("Kids TV/#1")}, "https://www.youtube.com/@Kids%20TV%2F%231"},
      {"showYoutubeChannel", {std::string("")}, nullptr},
      {"showCompanyPage", {}, "https://maker.example/apps"},
  };
  for (const Case& c : cases) {
    opened.clear();
    // Built by hand rather than through `util`, so that the argument list, including an empty one,
    // can come from the table.
    NativeCall call{kUtilClass, c.method, c.args};
    SCOPED_TRACE(call.Describe());
    EXPECT_EQ(plugin->Call(call), Boxed{});
    if (!c.opens) {
      EXPECT_TRUE(opened.empty());
    } else {
      ASSERT_EQ(opened.size(), 1u);
      // An expected value that starts with "http" is the whole address; anything else is an
      // identifier that belongs after the store's prefix.
      const std::string expected = std::string(c.opens).starts_with("http") ? c.opens : store + c.opens;
      EXPECT_EQ(opened[0], expected);
    }
  }
}

TEST_F(DesktopPluginTest, NotificationsAndSettingsOnlyLog) {
  Install();
  const std::string push =
      R"({"key":"k","title":"t","contents":"c","duration":60.0,"renewTime":0.0,"isTest":false})";
  util.Call("setLocalPush", push);
  util.Call("setLocalPush", "{not json");
  util.Call("openSetting");
  // The payload is logged whole and once, so the malformed second call must not repeat it; that
  // one has its own line.
  EXPECT_EQ(log.Count(push), 1) << log.All();
  EXPECT_EQ(log.Count("not JSON"), 1) << log.All();
  EXPECT_EQ(log.Count("no device settings"), 1) << log.All();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Step(), "");
}

}  // namespace
