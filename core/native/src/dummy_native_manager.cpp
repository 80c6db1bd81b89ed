/*
 * Answers the native calls without a platform layer: most only write a log line, while web links
 * go through OpenUrl to an opener picked on first use. The rest simulates a banner a tenth of the
 * screen high and converts its size to the design layout. IsWidthBlackBar picks the formula,
 * ContentHeight supplies the scaled picture height, and GetBannerHeight and GetBannerPixel feed
 * the simulated height in.
 */
#include "core/native/dummy_native_manager.h"

#include "core/native/constant.h"
#include "engine/log.h"
#include "engine/native/device.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::Log;
using Vorlin::Module::Native::Constant;

// Rounds to the nearest pixel, so a height of 1334 gives 133. Computed once here, while the
// methods below read the current screen size on each call.
DummyNativeManager::DummyNativeManager()
    : _testBlackBarHeight(int(std::lround(engine::Screen::Height() * 0.1))) {}

void DummyNativeManager::OnCreate() {
  Log("DummyNativeManager Awake()");
  Log("DummyNativeManager Init()");
}

void DummyNativeManager::OpenUrl(const std::string& url) {
  // An opener that is already set is kept. Otherwise the first call chooses one, and later calls
  // reuse it without asking about headless mode again.
  if (!urlOpener) {
    urlOpener = engine::native::RunningHeadless()
                    ? engine::native::UrlOpener([](const std::string& address) {
                        Log("headless: not starting a browser for {}", address);
                        return true;
                      })
                    : engine::native::UrlOpener(engine::native::OpenWithSystemHandler);
  }
  engine::native::OpenWebAddress(url, urlOpener);
}

void DummyNativeManager::MoreApp(const std::string& identifier) {
  Log("DummyNativeManager - MoreApp() {}", identifier);
}

void DummyNativeManager::ShowAppPage(const std::string& identifier) {
  Log("DummyNativeManager - ShowAppPage() {}", identifier);
}

void DummyNativeManager::BannerAd(const std::string& action) {
  Log("DummyNativeManager - BannerAd() {}", action);
}

void DummyNativeManager::InterstitialAd(const std::string& action) {
  Log("DummyNativeManager - InterstitialAd() {}", action);
}

void DummyNativeManager::InterstitialAd(const std::string& action, std::function<void()> onClosed) {
  Log("DummyNativeManager - InterstitialAd() {}", action);
  // Runs before this call returns. The test matters because calling an empty std::function throws.
  if (onClosed) onClosed();
}

void DummyNativeManager::OpenWebView(const std::string& url) {
  Log("DummyNativeManager - OpenWebView() {}", url);
  OpenUrl(url);
}

void DummyNativeManager::ShowYoutube(const std::string& url) {
  Log("DummyNativeManager - ShowYoutube({})", url);
  OpenUrl(url);
}

void DummyNativeManager::OpenWebAppView(const std::string& url) {
  Log("DummyNativeManager - OpenWebAppView({})", url);
}

void DummyNativeManager::PopupApp(const std::string& appId) {
  Log("DummyNativeManager - PopupApp({})", appId);
}

void DummyNativeManager::SetLocalPush(const std::string&, const std::string&, const std::string&, float,
                                      float, bool) {
  Log("DummyNativeManager - SetLocalPush()");
}

void DummyNativeManager::ShowIntroVideo() { Log("DummyNativeManager - ShowIntroVideo()"); }

// Pixel height of the design picture once its width fills the screen.
float DummyNativeManager::ContentHeight() const {
  return float(Constant::Screen::HEIGHT) / float(Constant::Screen::WIDTH) * float(engine::Screen::Width());
}

// True when the screen is at least as tall in proportion as the design; an exact match counts,
// with bars of height 0.
bool DummyNativeManager::IsWidthBlackBar() const {
  return float(engine::Screen::Height()) / float(engine::Screen::Width()) >=
         float(Constant::Screen::HEIGHT) / float(Constant::Screen::WIDTH);
}

// Height of one bar, the spare height being split evenly: screen 2400 and content 1920 give 240.
float DummyNativeManager::GetBlackBarPixel() const {
  return IsWidthBlackBar() ? (float(engine::Screen::Height()) - ContentHeight()) / 2 : 0.0f;
}

float DummyNativeManager::GetBannerPixelHeight(float bannerPixel) const {
  if (!IsWidthBlackBar()) return bannerPixel;
  return ContentHeight() * bannerPixel / float(engine::Screen::Height());
}

float DummyNativeManager::GetBannerOverlapedHeight(float bannerPixel) const {
  const float screenHeight = float(engine::Screen::Height());
  // Without bars, the banner's share of the screen is the same share of the design height, then
  // divided by PPU.
  if (!IsWidthBlackBar())
    return float(Constant::Screen::HEIGHT) * bannerPixel / screenHeight / Constant::Screen::PPU;
  // With screen 2000, content 1920 and banner 200, the banner scales to 192; less one bar of 40,
  // 152 remain, which HEIGHT / c converts to design units.
  const float c = ContentHeight();
  return (float(Constant::Screen::HEIGHT) / c) * (c * bannerPixel / screenHeight - (screenHeight - c) / 2) /
         Constant::Screen::PPU;
}

// The overlap goes negative when the bar is taller than the scaled banner (192 - 240 = -48), so it
// is clamped to 0.
float DummyNativeManager::GetBannerHeight() {
  return std::max(0.0f, GetBannerOverlapedHeight(float(_testBlackBarHeight)));
}

float DummyNativeManager::GetBannerPixel() { return GetBannerPixelHeight(float(_testBlackBarHeight)); }

void DummyNativeManager::Reflect(engine::TypeBuilder<DummyNativeManager>& t) {
  t.Base<Vorlin::Module::Native::NativeEvent>();
}
