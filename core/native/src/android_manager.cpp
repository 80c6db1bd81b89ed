/*
 * Forwards the game's requests to two Java singletons and turns the messages they send back into a
 * stored height, a callback or an event. OnCreate fetches both objects and initialises them; the
 * answer OnInitAdmob then adds the banner and loads an interstitial, ahead of later show requests.
 * The banner height comes in through messages only and is kept in _bannerPixelHeight, which the
 * height getters read. Reflect registers the handlers under the names by which messages reach
 * them.
 */
#include "core/native/android_manager.h"

#include "core/native/constant.h"
#include "core/native/native_manager.h"
#include "core/native/push_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/messages.h"
#include "engine/number_text.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <utility>

namespace Vorlin::Module::Native {

using engine::Log;
using engine::LogError;
using engine::native::CurrentActivity;
using engine::native::JavaClass;

// The activity is fetched before the two init calls because both pass it on. A singleton that
// can't be had leaves its handle empty, and the methods test the handle before calling through it,
// so creation completes without the plug-in.
void AndroidManager::OnCreate() {
  Log("AndroidManager Awake()");
  Log("AndroidManager Init()");
  _mainActivity = CurrentActivity();
  _utilInstance = JavaClass(UTIL_CLASS).GetInstance();
  _admobManagerInstance = JavaClass(ADMOB_MANAGER_CLASS).GetInstance();
  if (!_admobManagerInstance) Log("_admobManagerInstance == null");
  UtilInit();
  AdmobInit();
}

void AndroidManager::UtilInit() {
  if (!_utilInstance) return;
  Log("UtilInit() Call native android-method Init");
  _utilInstance.Call("init", _mainActivity);
}

void AndroidManager::AdmobInit() {
  if (!_admobManagerInstance) return;
  Log("AdmobInit() Call android-native method Init");
  // The plug-in answers OnInitAdmob once the network is ready.
  _admobManagerInstance.Call("init", _mainActivity, false);
}

// ---- advertising ----

std::string AndroidManager::BannerUnit(bool logTest) const {
  // A development build takes the test unit even when a real one is configured, so testing does
  // not request ads on the live unit. InterstitialUnit follows the same rule.
  if (NativeManager::BANNER_ID.empty() || NativeManager::IsDevelopmentBuild()) {
    if (logTest) Log("Test Banner Id");
    return Constant::AosAdmob::BANNER_ID_FOR_TEST;
  }
  return NativeManager::BANNER_ID;
}

std::string AndroidManager::InterstitialUnit(bool logTest) const {
  if (NativeManager::INTERSTITIAL_ID.empty() || NativeManager::IsDevelopmentBuild()) {
    if (logTest) Log("Test Interstitial Id");
    return Constant::AosAdmob::INTERSTITIAL_FOR_TEST;
  }
  return NativeManager::INTERSTITIAL_ID;
}

void AndroidManager::AddBannerAd() {
  Log("AddBannerAd() Call native android-method addBanner");
  if (!_admobManagerInstance) return;
  const std::string unit = BannerUnit(true);
  Log("Banner Id : {}", unit);
  _admobManagerInstance.Call("addBanner", unit);
}

void AndroidManager::LoadInterstitialAd() {
  // This logs the configured identifier, while the later line logs the unit really sent. The two
  // differ in development builds and when no identifier is set.
  Log("LoadInterstitialAd() Call native android-method loadInterstitial : {}",
      NativeManager::INTERSTITIAL_ID);
  if (!_admobManagerInstance) return;
  const std::string unit = InterstitialUnit(false);
  Log("Interstitial Id : {}", unit);
  _admobManagerInstance.Call("loadInterstitial", unit);
}

// Picks the unit by the same rule as LoadInterstitialAd, so both name the same one as long as the
// identifier and the build flag don't change in between.
void AndroidManager::ShowInterstitialAd() {
  Log("ShowInterstitialAd() Call native android-method showInterstitial");
  if (!_admobManagerInstance) return;
  const std::string unit = InterstitialUnit(true);
  Log("Interstitial Id : {}", unit);
  _admobManagerInstance.Call("showInterstitial", unit);
}

void AndroidManager::ShowBannerAd() {
  Log("ShowBannerAd() Call native android-method ShowBannerAd");
  if (_admobManagerInstance) _admobManagerInstance.Call("showBannerView");
}

// Hiding does not touch _bannerPixelHeight, so the height getters go on reporting the banner's
// size while it is hidden.
void AndroidManager::HideBannerAd() {
  Log("HideBannerAd() Call native android-method HIdeBanner");
  if (_admobManagerInstance) _admobManagerInstance.Call("hideBannerView");
}

void AndroidManager::BannerAd(const std::string& action) {
  if (action == "on")
    ShowBannerAd();
  else if (action == "off")
    HideBannerAd();
}

void AndroidManager::InterstitialAd(const std::string& action) {
  if (action == "on") ShowInterstitialAd();
}

// The callback is stored before the ad is requested, so it is in place when the close message
// arrives. Any action but "on" leaves an earlier callback as it was.
void AndroidManager::InterstitialAd(const std::string& action, std::function<void()> onClosed) {
  if (action != "on") return;
  _interstitialAdClosed = std::move(onClosed);  // a later request replaces an earlier one
  ShowInterstitialAd();
}

// Scales screen pixels to the design height, then to world units. A 150-pixel banner on a
// 1080-high screen covers 720 * 150 / 1080 = 100 design pixels, which is 1 world unit at 100
// pixels per unit.
float AndroidManager::GetBannerOverlapedHeight(int bannerPixel) const {
  const float screenHeight = float(engine::Screen::Height());
  return float(Constant::Screen::HEIGHT) * float(bannerPixel) / screenHeight / Constant::Screen::PPU;
}

float AndroidManager::GetBannerHeight() {
  // BannerHeight stores whatever whole number it is sent, so a negative one is cut to 0 here;
  // GetBannerPixel returns it unchanged.
  return std::max(0.0f, GetBannerOverlapedHeight(_bannerPixelHeight));
}

float AndroidManager::GetBannerPixel() { return float(_bannerPixelHeight); }

// ---- pages, videos, notifications, device ----

void AndroidManager::MoreApp(const std::string& identifier) {
  if (!_utilInstance) {
    LogError("_utilInstance is Null");
    return;
  }
  _utilInstance.Call("moreApp", identifier);
}

void AndroidManager::ShowAppPage(const std::string& identifier) {
  if (!_utilInstance) {
    LogError("_utilInstance is Null");
    return;
  }
  _utilInstance.Call("showAppPage", identifier);
}

void AndroidManager::ShowAppPage() {
  if (_utilInstance) _utilInstance.Call("showAppPage");
}

void AndroidManager::OpenWebView(const std::string& url) {
  if (!_utilInstance) {
    LogError("_utilInstance is Null");
    return;
  }
  _utilInstance.Call("openWebView", url);
}

void AndroidManager::OpenWebAppView(const std::string& url) {
  if (_utilInstance) _utilInstance.Call("openWebAppView", url);
}

void AndroidManager::ShowYoutube(const std::string& url) {
  if (_utilInstance) _utilInstance.Call("showYoutube", url);
}

// With or without a plug-in object, the end is reported through OnIntroVideoFinished. The
// substitute message is queued rather than handled inside this call, so a listener added right
// after it still hears the end.
void AndroidManager::ShowIntroVideo() {
  if (!_utilInstance) {
    LogError("_utilInstance is Null");
    // No video will play, so none will finish: report the end between frames, or the intro
    // would wait for ever.
    engine::native::NativeMessages::Send(gameObject()->Name(), "OnIntroVideoFinished");
    return;
  }
  _utilInstance.Call("showIntroVideo");
}

void AndroidManager::SetLocalPush(const std::string& key, const std::string& title,
                                  const std::string& contents, float duration, float renewTime, bool isTest) {
  // The text is built and logged before the plug-in object is tested, so the log shows the
  // notification even when there is nothing to pass it to.
  const std::string json =
      Vorlin::Module::Core::PushData(key, title, contents, duration, renewTime, isTest).SaveToJson();
  Log("Json Data >> {}", json);
  if (_utilInstance) _utilInstance.Call("setLocalPush", json);
}

// Asks the same plug-in method as GetVersion, with the result logged.
int AndroidManager::GetVersionCode() {
  int version = 0;
  if (_utilInstance) {
    Log("GetVersionCode() Call native android-method getVersion");
    version = _utilInstance.CallInt("getVersion");
  }
  Log("version : {}", version);
  return version;
}

int AndroidManager::GetVersion() { return _utilInstance ? _utilInstance.CallInt("getVersion") : 0; }

std::string AndroidManager::GetCountry() {
  // The method is looked up by name at run time, so this spelling has to agree with the plug-in's.
  return _utilInstance ? _utilInstance.CallString("getContury") : "AOS";
}

void AndroidManager::ShowCompanyPage() {
  if (_utilInstance) _utilInstance.Call("showCompanyPage");
}

void AndroidManager::ShowYoutubeChannel(const std::string& channelName) {
  if (_utilInstance) _utilInstance.Call("showYoutubeChannel", channelName);
}

bool AndroidManager::IsWifiConnected() { return _utilInstance && _utilInstance.CallBool("isWifiConnected"); }

void AndroidManager::OpenSetting() {
  if (_utilInstance) _utilInstance.Call("openSetting");
}

// ---- messages ----

void AndroidManager::OnInitAdmob(const std::string&) {
  // Ad units are requested from here rather than from AdmobInit, because the network is ready only
  // once this message arrives.
  AddBannerAd();
  LoadInterstitialAd();
}

void AndroidManager::OnSuccessAddBanner(const std::string& bannerHeight) {
  Log("OnSuccessAddBanner => bannerHeight : {}", bannerHeight);
  BannerHeight(bannerHeight);
}

// Both a message of its own and the shared last step of the added, failed and opened messages.
// After "90" the height is 90; a following "abc" only logs a warning and leaves it at 90.
void AndroidManager::BannerHeight(const std::string& bannerHeight) {
  Log("BannerHeight() Called by native android");
  Log("Banner Height : {}", bannerHeight);
  if (std::optional<int> pixels = engine::ParseInt(bannerHeight)) {
    _bannerPixelHeight = *pixels;
  } else {
    engine::LogWarning("banner height \"{}\" is not a whole number; keeping {}", bannerHeight,
                       _bannerPixelHeight);
  }
}

void AndroidManager::OnFailedAddBanner(const std::string& message) {
  Log("OnFailedAddBanner => msg : {}", message);
  // Sent through the same path as a reported height, so a banner that failed to load takes up no
  // room: both height getters return 0 from then on.
  BannerHeight("0");
}

void AndroidManager::OnAdBannerOpen(const std::string& bannerHeight) {
  Log("OnAdBannerOpen => bannerHeight : {}", bannerHeight);
  BannerHeight(bannerHeight);
}

void AndroidManager::OnAdBannerClicked(const std::string& message) {
  Log("OnAdBannerClicked => msg : {}", message);
}

void AndroidManager::OnAdBannerClosed(const std::string& message) {
  Log("OnAdBannerClosed => msg : {}", message);
}

void AndroidManager::OpenInterstitial(const std::string& message) {
  Log("OpenInterstitial() Called by native ios :{}", message);
}

// Emptying the slot makes the callback run at most once per request; a second close message finds
// nothing there and only logs.
void AndroidManager::ClosedInterstitial(const std::string& message) {
  Log("ClosedInterstitial() Called by native android :{}", message);
  // Taken out before it runs, so a request made from inside it keeps its own callback.
  std::function<void()> closed = std::exchange(_interstitialAdClosed, nullptr);
  if (closed)
    closed();
  else
    Log("_interstitialAdClosed event null");
}

void AndroidManager::ClosedFrontAd(const std::string& message) {
  Log("ClosedFrontAd() Called by native ios :{}", message);
}

void AndroidManager::OnIntroVideoFinished() { introVideoEvent.Invoke(); }

void AndroidManager::Reflect(engine::TypeBuilder<AndroidManager>& t) {
  // Messages find their handler by these strings, so each must match the name the sender uses,
  // including the one ShowIntroVideo sends itself. Renaming a method in C++ is harmless as long as
  // its string stays the same.
  t.Base<NativeEvent>()
      .Method("OnInitAdmob", &AndroidManager::OnInitAdmob)
      .Method("OnSuccessAddBanner", &AndroidManager::OnSuccessAddBanner)
      .Method("BannerHeight", &AndroidManager::BannerHeight)
      .Method("OnFailedAddBanner", &AndroidManager::OnFailedAddBanner)
      .Method("OnAdBannerOpen", &AndroidManager::OnAdBannerOpen)
      .Method("OnAdBannerClicked", &AndroidManager::OnAdBannerClicked)
      .Method("OnAdBannerClosed", &AndroidManager::OnAdBannerClosed)
      .Method("OpenInterstitial", &AndroidManager::OpenInterstitial)
      .Method("ClosedInterstitial", &AndroidManager::ClosedInterstitial)
      .Method("ClosedFrontAd", &AndroidManager::ClosedFrontAd)
      .Method("OnIntroVideoFinished", &AndroidManager::OnIntroVideoFinished);
}

}  // namespace Vorlin::Module::Native
