#pragma once
// INativeMessageBridge: the platform services the game asks the native side for. Calls return
// at once; what the native side reports later arrives through NativeEvent.
#include <functional>
#include <string>

namespace Vorlin::Module::Native {

class INativeMessageBridge {
 public:
  virtual ~INativeMessageBridge() = default;

  // The maker's page of other apps.
  virtual void MoreApp(const std::string& identifier) = 0;
  // The store page of the app with that identifier.
  virtual void ShowAppPage(const std::string& identifier) = 0;
  // "on" shows the banner, "off" hides it; any other text does nothing.
  virtual void BannerAd(const std::string& action) = 0;
  // "on" shows an interstitial; any other text does nothing.
  virtual void InterstitialAd(const std::string& action) = 0;
  // As above; onClosed runs once when that interstitial closes.
  virtual void InterstitialAd(const std::string& action, std::function<void()> onClosed) = 0;
  // The banner's height in world units (0 or more).
  virtual float GetBannerHeight() = 0;
  // The banner's height in screen pixels.
  virtual float GetBannerPixel() = 0;
  virtual void OpenWebView(const std::string& url) = 0;
  virtual void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                            float duration, float renewTime, bool isTest) = 0;
  virtual int GetVersionCode() = 0;
  virtual void ShowYoutube(const std::string& url) = 0;
  virtual void OpenWebAppView(const std::string& url) = 0;
  // Its end is reported through NativeEvent's intro-video listeners.
  virtual void ShowIntroVideo() = 0;
};

}  // namespace Vorlin::Module::Native
