#pragma once
// DummyNativeManager: a stand-in bridge that only logs, for running without the plug-in.
// Nothing in the game creates it. Web pages and videos open with the system's handler (web
// addresses only); the interstitial's close callback runs at once; the intro video never ends.
// The banner is a made-up bar of a tenth of the screen height.
#include "core/native/native_event.h"
#include "core/native/native_message_bridge.h"
#include "engine/native/web_address.h"
#include "engine/reflect.h"

#include <functional>
#include <string>

class DummyNativeManager : public Vorlin::Module::Native::NativeEvent,
                           public Vorlin::Module::Native::INativeMessageBridge {
 public:
  DummyNativeManager();

  void MoreApp(const std::string& identifier) override;
  void ShowAppPage(const std::string& identifier) override;
  void BannerAd(const std::string& action) override;
  void InterstitialAd(const std::string& action) override;
  void InterstitialAd(const std::string& action, std::function<void()> onClosed) override;
  float GetBannerHeight() override;
  float GetBannerPixel() override;
  void OpenWebView(const std::string& url) override;
  void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                    float duration, float renewTime, bool isTest) override;
  int GetVersionCode() override { return 0; }
  void ShowYoutube(const std::string& url) override;
  void OpenWebAppView(const std::string& url) override;
  void ShowIntroVideo() override;
  void PopupApp(const std::string& appId);

  // A 16:9 picture fitted to the screen's width leaves bars above and below (the screen is at
  // most 16:9 wide).
  bool IsWidthBlackBar() const;
  float GetBlackBarPixel() const;
  float GetBannerPixelHeight(float bannerPixel) const;
  float GetBannerOverlapedHeight(float bannerPixel) const;

  // What opens web addresses; null: the system's handler (a log line only in headless runs).
  engine::native::UrlOpener urlOpener;

  static void Reflect(engine::TypeBuilder<DummyNativeManager>& t);

 protected:
  void OnCreate() override;

 private:
  void OpenUrl(const std::string& url);
  // The 16:9 content's height when fitted to the screen's width, in pixels.
  float ContentHeight() const;

  int _testBlackBarHeight;
};
