#pragma once
// AndroidManager: the bridge on top of the maker's plug-in. It calls the plug-in's two
// singletons, com.vorlin.plugin.Util and com.vorlin.plugin.AdmobManager, by method name, and
// receives their answers as messages sent to its object ("AndroidManager") by method name.
//
// Without a plug-in object most calls do nothing; the version is 0, the country "AOS" and wifi
// false. The pages and the intro video log "_utilInstance is Null" instead (the intro then
// reports its end on the next frame, as there is nothing to wait for).
#include "core/native/native_event.h"
#include "core/native/native_message_bridge.h"
#include "engine/native/bridge.h"
#include "engine/reflect.h"

#include <functional>
#include <string>

namespace Vorlin::Module::Native {

class AndroidManager : public NativeEvent, public INativeMessageBridge {
 public:
  static constexpr const char* UTIL_CLASS = "com.vorlin.plugin.Util";
  static constexpr const char* ADMOB_MANAGER_CLASS = "com.vorlin.plugin.AdmobManager";

  // ---- INativeMessageBridge ----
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
  int GetVersionCode() override;
  void ShowYoutube(const std::string& url) override;
  void OpenWebAppView(const std::string& url) override;
  void ShowIntroVideo() override;

  // ---- further plug-in calls ----
  int GetVersion();
  std::string GetCountry();
  void ShowCompanyPage();
  void ShowAppPage();  // this app's own page
  void ShowYoutubeChannel(const std::string& channelName);
  bool IsWifiConnected();
  void OpenSetting();
  float GetBlackBarPixel() const { return 0; }
  bool IsWidthBlackBar() const { return false; }
  // The world height a banner of that many pixels covers on the 720-high design screen.
  float GetBannerOverlapedHeight(int bannerPixel) const;
  float GetBannerPixelHeight(float bannerPixel) const { return bannerPixel; }

  // ---- messages from the plug-in (one string argument each) ----
  void OnInitAdmob(const std::string& message);
  void OnSuccessAddBanner(const std::string& bannerHeight);
  void BannerHeight(const std::string& bannerHeight);
  void OnFailedAddBanner(const std::string& message);
  void OnAdBannerOpen(const std::string& bannerHeight);
  void OnAdBannerClicked(const std::string& message);
  void OnAdBannerClosed(const std::string& message);
  void OpenInterstitial(const std::string& message);
  void ClosedInterstitial(const std::string& message);
  void ClosedFrontAd(const std::string& message);
  void OnIntroVideoFinished();

  static void Reflect(engine::TypeBuilder<AndroidManager>& t);

 protected:
  void OnCreate() override;

 private:
  void UtilInit();
  void AdmobInit();
  void AddBannerAd();
  void LoadInterstitialAd();
  void ShowInterstitialAd();
  void ShowBannerAd();
  void HideBannerAd();
  // The configured unit, or the network's test unit in development builds or when none is set.
  std::string BannerUnit(bool logTest) const;
  std::string InterstitialUnit(bool logTest) const;

  int _bannerPixelHeight = 0;
  engine::native::JavaObject _mainActivity;
  engine::native::JavaObject _utilInstance;
  engine::native::JavaObject _admobManagerInstance;
  std::function<void()> _interstitialAdClosed;
};

}  // namespace Vorlin::Module::Native
