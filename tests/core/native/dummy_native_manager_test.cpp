/*
 * Checks the bridge replacement that needs no plug-in: its calls write to the log, web addresses
 * go through a replaceable opener, and its banner sizes are worked out from the screen. The tests
 * pass an opener that records addresses in a vector instead of starting a browser, so what was let
 * through can be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/native/dummy_native_manager.h"
#include "engine/game_object.h"
#include "native_fixture.h"

namespace nativetest {
namespace {

DummyNativeManager* MakeDummy(std::vector<std::string>& opened) {
  auto* dummy = engine::GameObject::Create("Dummy")->AddComponent<DummyNativeManager>();
  // The opener keeps a reference to opened, so the vector must outlive any call that opens an
  // address.
  dummy->urlOpener = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  return dummy;
}

TEST_F(NativeTest, DummyLogsEachCallAndClosesItsInterstitialAtOnce) {
  std::vector<std::string> opened;
  DummyNativeManager& dummy = *MakeDummy(opened);
  EXPECT_TRUE(world.Log().Contains("DummyNativeManager Awake()"));
  EXPECT_TRUE(world.Log().Contains("DummyNativeManager Init()"));

  int closed = 0;
  dummy.InterstitialAd("on", [&] { ++closed; });
  // The callback has already run with no frame in between, unlike AndroidManager, which waits for
  // the close message.
  EXPECT_EQ(closed, 1);
  dummy.MoreApp("com.maker.apps");
  dummy.BannerAd("on");
  dummy.PopupApp("com.maker.game");
  dummy.ShowIntroVideo();
  EXPECT_EQ(dummy.GetVersionCode(), 0);
  for (const char* line :
       {"DummyNativeManager - InterstitialAd() on", "DummyNativeManager - MoreApp() com.maker.apps",
        "DummyNativeManager - BannerAd() on", "DummyNativeManager - PopupApp(com.maker.game)",
        "DummyNativeManager - ShowIntroVideo()"})
    EXPECT_TRUE(world.Log().Contains(line)) << line;
  EXPECT_EQ(fake->Calls().size(), 0u) << "the dummy never reaches a plug-in";
}

// Only web addresses reach the system's handler, handed over unchanged.
TEST_F(NativeTest, DummyOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  DummyNativeManager& dummy = *MakeDummy(opened);
  // A web scheme is needed but is not enough: the row with $( and blanks is refused although it
  // starts with https, while a semicolon passes.
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.com/page?a=1&b=2", true},
      {"http://example.com", true},
      {"https://example.com/;ls", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;end", false},
      {"https://example.com/$(rm -rf ~)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    for (bool video : {false, true}) {
      opened.clear();
      if (video)
        dummy.ShowYoutube(c.url);
      else
        dummy.OpenWebView(c.url);
      EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
  }
  opened.clear();
  dummy.OpenWebAppView("https://example.com");
  EXPECT_TRUE(opened.empty()) << "the in-app view only logs";
}

// The made-up bar is a tenth of the screen height; a 16:9 picture fitted to the width.
TEST_F(NativeTest, DummyBannerMathFollowsTheScreenShape) {
  // At 1280x960 the picture is 1280 * 9 / 16 = 720 high, which leaves (960 - 720) / 2 = 120 above
  // and below it. The bar is a tenth of the 720, so its 72 lies within the 120 and the world
  // height is held at 0. At 1280x720 no black bar covers it, and 72 / 720 * 7.2 gives 0.72.
  struct Case {
    int width, height;
    bool bars;
    float blackBar, pixel, worldHeight;
  } cases[] = {
      {1280, 720, true, 0, 72, 0.72f},         // exactly 16:9
      {2560, 1080, false, 0, 108, 0.72f},      // wider than 16:9
      {1280, 960, true, 120, 72, 0},           // 4:3: the bar lies inside the black bar
      {1000, 1800, true, 618.75f, 56.25f, 0},  // upright phone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    std::vector<std::string> opened;
    DummyNativeManager& dummy = *MakeDummy(opened);
    EXPECT_EQ(dummy.IsWidthBlackBar(), c.bars);
    EXPECT_FLOAT_EQ(dummy.GetBlackBarPixel(), c.blackBar);
    EXPECT_FLOAT_EQ(dummy.GetBannerPixel(), c.pixel);
    EXPECT_NEAR(dummy.GetBannerHeight(), c.worldHeight, 1e-5f);
  }
}

}  // namespace
}  // namespace nativetest
