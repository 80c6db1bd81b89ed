#pragma once
// The desktop stand-in of the maker's plug-in: it answers the calls of the two plug-in classes
// the game uses and sends back the messages a phone would, to the object "AndroidManager".
//
//   Util:          init, getVersion, getContury, isWifiConnected, showIntroVideo, openWebView,
//                  openWebAppView, showYoutube, showYoutubeChannel, moreApp, showAppPage,
//                  showCompanyPage, setLocalPush, openSetting
//   AdmobManager:  init, addBanner, showBannerView, hideBannerView, loadInterstitial,
//                  showInterstitial
//
// A desktop has no advertising network, so by default the stand-in answers as one with nothing to
// show: the banner is added with height 0 and draws nothing, and an interstitial opens and closes
// again on the next frame, so the game's policy, its stamp and the fades around it still run.
// With placeholderAds (the development setting HP_PLACEHOLDER_ADS=1) it shows placeholders for
// checking layouts instead: a grey banner strip, and a full-screen card that closes on a tap or
// after a few seconds. The intro video is a short title card.
//
// While a card is drawn it takes every touch, as a phone's full-screen screen does: pointers count
// as over UI (Input::SetPointerCaptured) from its opening until every button and finger is up
// after it closed, so the tap that closes it never reaches the game underneath. Web pages open with the
// system's handler (http and https only); store identifiers become the store's web page. In
// headless runs nothing opens a browser and the intro ends on the next frame.
#include "engine/native/plugin.h"
#include "engine/native/stand_in_screens.h"
#include "engine/native/web_address.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::native {

inline constexpr const char* kUtilClass = "com.vorlin.plugin.Util";
inline constexpr const char* kAdManagerClass = "com.vorlin.plugin.AdmobManager";

struct DesktopPluginOptions {
  std::string receiver = "AndroidManager";  // the object the plug-in's messages go to
  bool headless = false;
  bool placeholderAds = false;      // placeholder banner and card instead of "nothing to show"
  float bannerDp = 50;              // the placeholder banner's height in density-independent pixels
  float dpi = 0;                    // 0: the display's (DisplayDpi)
  float interstitialSeconds = 3;
  float introSeconds = 2;           // headless runs use 0: the intro ends on the next frame
  UrlOpener opener;                 // null: the system's handler; headless runs only log
  std::string storePage = "https://play.google.com/store/apps/details?id=";  // + identifier
  std::string appIdentifier;        // this app, for "showAppPage" without an identifier
  std::string companyPage;          // the maker's page, for "showCompanyPage"
  std::string channelPage = "https://www.youtube.com/@";  // + channel name
  int versionCode = 0;              // 0: the build's (VersionCode)

  // Headless when SDL video is not running or runs a dummy or off-screen driver; placeholder
  // advertising when the environment sets HP_PLACEHOLDER_ADS=1.
  static DesktopPluginOptions ForThisProcess();
};

class DesktopPlugin : public Plugin, public std::enable_shared_from_this<DesktopPlugin> {
 public:
  explicit DesktopPlugin(DesktopPluginOptions options);
  ~DesktopPlugin() override;
  DesktopPlugin(const DesktopPlugin&) = delete;
  DesktopPlugin& operator=(const DesktopPlugin&) = delete;

  std::optional<Boxed> Call(const NativeCall& call) override;

  // One frame of the screens: counts the cards' time, takes a tap, sends what closed.
  void Tick(float unscaledDelta, bool tapped, int frame);

  const StandInScreens& Screens() const { return screens_; }
  const DesktopPluginOptions& Options() const { return options_; }
  // The banner's height in pixels: 0 without placeholder advertising.
  int BannerPixelHeight() const;
  // Whether it holds the pointers now (a card showing, or a press on one not yet let go).
  bool CapturesPointers() const { return capturing_; }

  // Registers a stand-in for both plug-in classes, with its frame work in the current world
  // (again after World::Reset, on its next call). Returns it.
  static std::shared_ptr<DesktopPlugin> Install(DesktopPluginOptions options = DesktopPluginOptions::ForThisProcess());

 private:
  std::optional<Boxed> CallUtil(const NativeCall& call);
  std::optional<Boxed> CallAds(const NativeCall& call);
  void Send(const char* method, std::string argument = {});
  void Open(const NativeCall& call, const std::string& url);
  void OpenStorePage(const NativeCall& call, const std::string* identifier);
  void EnsureFrameWork();
  void UpdateCapture();

  DesktopPluginOptions options_;
  StandInScreens screens_;
  bool bannerAdded_ = false;
  bool capturing_ = false;
  // The frame handler lives in one world; it is added again in the next one. The overlay is
  // the render pass's and outlives worlds.
  uint64_t handlerGeneration_ = 0;
  uint64_t handler_ = 0;
  uint64_t overlay_ = 0;
};

}  // namespace engine::native
