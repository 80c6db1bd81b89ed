// The stand-in's screens as drawn over the world: where the banner sits, and that the cards
// cover the screen. Pixels are read from the byte-stable software renderer.
#include "engine/native/desktop_plugin.h"
#include "engine/native/stand_in_view.h"
#include "engine/render/image.h"
#include "engine/render/render_pass.h"
#include "native_fixture.h"

using namespace engine;
using namespace engine::native;

namespace {

constexpr Rgba8 kBanner{236, 236, 236, 255};
constexpr Rgba8 kCardWhite{250, 250, 250, 255};
constexpr Rgba8 kIntroBlue{120, 190, 230, 255};
constexpr int kWidth = 320, kHeight = 180;

class StandInViewTest : public nativetest::NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    DesktopPluginOptions options;
    // A window's timing keeps the intro open; when headless it would end on the next frame.
    options.headless = false;
    options.dpi = 160;  // 50 pixels of banner
    options.placeholderAds = true;
    options.opener = [](const std::string&) { return true; };
    plugin = DesktopPlugin::Install(options);
    ads = JavaClass(kAdManagerClass).GetInstance();
  }
  void TearDown() override {
    plugin.reset();
    NativeTest::TearDown();
  }
  // Samples every seventh pixel of a row. That is enough to tell a strip across the full width
  // from a partial one, but it does not prove that each pixel matches.
  static bool RowIs(const Image& image, int y, Rgba8 color) {
    for (int x = 0; x < image.width; x += 7)
      if (!(image.At(x, y) == color)) return false;
    return true;
  }

  std::shared_ptr<DesktopPlugin> plugin;
  JavaObject ads;
};

TEST_F(StandInViewTest, TheBannerStripSitsOnTheEdgeItWasShownAt) {
  ads.Call("addBanner", "unit");
  Image bottom = RenderWorldToImage(kWidth, kHeight);
  // A banner of 50 pixels in a height of 180 covers rows 130 to 179. Row 179 and row 132 lie
  // inside it and row 128 just above, so the checks bracket its upper edge within a few pixels.
  EXPECT_TRUE(RowIs(bottom, kHeight - 1, kBanner));
  EXPECT_TRUE(RowIs(bottom, kHeight - 48, kBanner));
  EXPECT_FALSE(RowIs(bottom, kHeight - 52, kBanner));
  EXPECT_FALSE(RowIs(bottom, 0, kBanner));

  ads.Call("showBannerView", "top");
  Image top = RenderWorldToImage(kWidth, kHeight);
  EXPECT_TRUE(RowIs(top, 0, kBanner));
  EXPECT_FALSE(RowIs(top, kHeight - 1, kBanner));

  ads.Call("hideBannerView");
  Image hidden = RenderWorldToImage(kWidth, kHeight);
  EXPECT_FALSE(RowIs(hidden, 0, kBanner));
}

TEST_F(StandInViewTest, CardsCoverTheScreenWithTheAdvertisementOnTop) {
  JavaClass(kUtilClass).GetInstance().Call("showIntroVideo");
  Image intro = RenderWorldToImage(kWidth, kHeight);
  EXPECT_EQ(intro.At(3, 3), kIntroBlue);
  // Opposite corners, so a card that stops short of either side is noticed.
  EXPECT_EQ(intro.At(kWidth - 3, kHeight - 3), kIntroBlue);

  ads.Call("showInterstitial", "unit");
  Image ad = RenderWorldToImage(kWidth, kHeight);
  EXPECT_EQ(ad.At(kWidth / 5 + 4, kHeight / 4 + 4), kCardWhite);  // the card's corner, clear of its text
  const Rgba8 shaded = ad.At(3, 3);                                   // the intro, darkened by the shade
  // The intro's blue is 230 unshaded, so below 80 means the shade takes away about two thirds of
  // it.
  EXPECT_LT(int(shaded.b), 80);
  EXPECT_NE(shaded, kIntroBlue);
}

TEST_F(StandInViewTest, NothingIsDrawnOnceThePluginIsGone) {
  ads.Call("addBanner", "unit");
  // Both holds on the plug-in are released here, the fixture's pointer and the bridge's
  // registration, before the world is drawn again.
  plugin.reset();
  Bridge::Clear();
  Image image = RenderWorldToImage(kWidth, kHeight);
  EXPECT_FALSE(RowIs(image, kHeight - 1, kBanner));
}

}  // namespace
