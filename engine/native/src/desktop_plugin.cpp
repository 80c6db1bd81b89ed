/*
 * Answers the bridge's calls by class and method name: a call changes the card and banner state in
 * screens_, hands an address to options_.opener, or queues a message to the receiver object. Later
 * results come from Tick, which a LateUpdate handler runs each frame: it closes cards and sends
 * the message for each one closed. A render overlay draws the same screens_ state. The constructor
 * settles the options first; Install then makes the shared object that the frame handler depends
 * on.
 */
#include "engine/native/desktop_plugin.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/native/bridge.h"
#include "engine/native/device.h"
#include "engine/native/messages.h"
#include "engine/native/stand_in_view.h"
#include "engine/render/render_pass.h"
#include "engine/time.h"
#include "engine/world.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine::native {

namespace {

// A touch stays listed in the frame it ends, so Ended and Canceled count as already up; otherwise
// the capture would be held longer than the press.
bool AnyPointerDown() {
  for (int b = 0; b < 3; ++b)
    if (Input::GetMouseButton(b)) return true;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const TouchPhase phase = Input::GetTouch(i).phase;
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return true;
  }
  return false;
}

// Counts only presses that begin this frame, so a finger still held from earlier cannot close a
// card.
bool TappedThisFrame() {
  if (Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < Input::TouchCount(); ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
  return false;
}

// The string argument at `index`, or null with a log line.
const std::string* StringArg(const NativeCall& call, size_t index) {
  const std::string* s = call.Arg<std::string>(index);
  if (!s) LogWarning("stand-in {}: argument {} should be a string", call.Describe(), index + 1);
  return s;
}

}  // namespace

// Only the exact value "1" turns placeholders on; an unset variable gives null, which must be
// tested before the string_view is built.
DesktopPluginOptions DesktopPluginOptions::ForThisProcess() {
  DesktopPluginOptions options;
  options.headless = RunningHeadless();
  const char* placeholders = std::getenv("HP_PLACEHOLDER_ADS");
  options.placeholderAds = placeholders && std::string_view(placeholders) == "1";
  return options;
}

// Replaces the "0 or null means ask" options with real values once, so the other methods can read
// options_ directly.
DesktopPlugin::DesktopPlugin(DesktopPluginOptions options) : options_(std::move(options)) {
  if (options_.dpi <= 0) options_.dpi = DisplayDpi();
  if (options_.versionCode <= 0) options_.versionCode = VersionCode();
  if (options_.headless) options_.introSeconds = 0;
  if (!options_.opener) {
    if (options_.headless) {
      options_.opener = [](const std::string& url) {
        Log("headless: not starting a browser for {}", url);
        // Reporting success keeps Open from logging "not opened" in headless runs.
        return true;
      };
    } else {
      options_.opener = OpenWithSystemHandler;
    }
  }
}

DesktopPlugin::~DesktopPlugin() {
  if (capturing_) Input::SetPointerCaptured(false);
  // The handler id belongs to the world that issued it, so it is removed only while that
  // generation is current. The overlay outlives worlds and needs no such check.
  if (handler_ && handlerGeneration_ == World::Generation()) World::RemovePhaseHandler(handler_);
  if (overlay_) RenderPass::RemoveOverlay(overlay_);
}

std::shared_ptr<DesktopPlugin> DesktopPlugin::Install(DesktopPluginOptions options) {
  auto plugin = std::make_shared<DesktopPlugin>(std::move(options));
  Bridge::Register(kUtilClass, plugin);
  Bridge::Register(kAdManagerClass, plugin);
  // Must follow make_shared: weak_from_this is empty until a shared_ptr owns the object.
  plugin->EnsureFrameWork();
  // The overlay holds a weak reference; a shared one would keep the plug-in alive, and the
  // destructor that removes the overlay would never run.
  std::weak_ptr<DesktopPlugin> self = plugin;
  plugin->overlay_ = RenderPass::AddOverlay(kStandInOverlayOrder, [self](Painter& painter) {
    if (auto p = self.lock()) DrawStandInScreens(p->Screens(), painter);
  });
  return plugin;
}

void DesktopPlugin::EnsureFrameWork() {
  const uint64_t generation = World::Generation();
  // Cheap enough for every call: it does something only the first time and after the world's
  // generation changes.
  if (handler_ && handlerGeneration_ == generation) return;
  std::weak_ptr<DesktopPlugin> self = weak_from_this();
  if (self.expired()) return;  // not shared: the owner ticks it
  handlerGeneration_ = generation;
  handler_ = World::AddPhaseHandler(Phase::LateUpdate, [self] {
    if (auto plugin = self.lock()) plugin->Tick(Time::UnscaledDeltaTime(), TappedThisFrame(), Time::FrameCount());
  });
}

int DesktopPlugin::BannerPixelHeight() const {
  if (!options_.placeholderAds) return 0;
  // 50 dp at 240 dpi is 50 * 240 / 160 = 75 pixels.
  return int(std::lround(options_.bannerDp * options_.dpi / 160.0f));
}

// Call after any change to the cards. A held pointer only prolongs a capture and never starts one,
// so a press on the game itself is not taken. An invisible card does not capture either.
void DesktopPlugin::UpdateCapture() {
  Card top{};
  const bool shown = screens_.TopCard(top) && screens_.State(top).visible;
  // Held on after the card closes until the closing press is let go: its release is the card's.
  const bool capture = shown || (capturing_ && AnyPointerDown());
  if (capture == capturing_) return;
  capturing_ = capture;
  Input::SetPointerCaptured(capture);
}

void DesktopPlugin::Send(const char* method, std::string argument) {
  NativeMessages::Send(options_.receiver, method, std::move(argument));
}

std::optional<Boxed> DesktopPlugin::Call(const NativeCall& call) {
  EnsureFrameWork();
  if (call.isStatic) {
    // The token carries the class that was asked for, which lets one object serve both classes:
    // later calls are routed by that name.
    if (call.method == "getInstance") return Boxed{InstanceToken{call.className}};
    return std::nullopt;
  }
  if (call.className == kUtilClass) return CallUtil(call);
  if (call.className == kAdManagerClass) return CallAds(call);
  return std::nullopt;
}

// nullopt is kept for unknown names. A known method with a bad argument logs and still returns an
// empty Boxed, so the bridge does not report it as missing.
std::optional<Boxed> DesktopPlugin::CallUtil(const NativeCall& call) {
  const std::string& m = call.method;
  if (m == "init") return Boxed{};
  if (m == "getVersion") return Boxed{options_.versionCode};
  if (m == "getContury") return Boxed{CountryCode()};
  if (m == "isWifiConnected") return Boxed{true};
  if (m == "showIntroVideo") {
    // A second request while the card is up does not restart its time, and only one
    // OnIntroVideoFinished follows.
    if (screens_.Open(Card::Intro, options_.introSeconds, Time::FrameCount())) {
      UpdateCapture();
      Log("stand-in: intro card for {} s (a tap skips it)", options_.introSeconds);
    } else {
      LogWarning("stand-in: the intro is already showing");
    }
    return Boxed{};
  }
  if (m == "openWebView" || m == "openWebAppView" || m == "showYoutube") {
    if (const std::string* url = StringArg(call, 0)) Open(call, *url);
    return Boxed{};
  }
  if (m == "showYoutubeChannel") {
    if (const std::string* name = StringArg(call, 0)) {
      if (name->empty())
        LogWarning("stand-in {}: no channel name", call.Describe());
      else
        Open(call, options_.channelPage + PercentEncode(*name));
    }
    return Boxed{};
  }
  if (m == "moreApp") {
    OpenStorePage(call, StringArg(call, 0));
    return Boxed{};
  }
  if (m == "showAppPage") {
    // With no arguments this app's own identifier is used; a first argument that is not a string
    // gives null, which OpenStorePage ignores.
    OpenStorePage(call, call.args.empty() ? &options_.appIdentifier : StringArg(call, 0));
    return Boxed{};
  }
  if (m == "showCompanyPage") {
    if (options_.companyPage.empty())
      LogWarning("stand-in {}: no company page configured", call.Describe());
    else
      Open(call, options_.companyPage);
    return Boxed{};
  }
  if (m == "setLocalPush") {
    if (const std::string* json = StringArg(call, 0)) {
      // accept only checks the syntax and does not throw on malformed text.
      if (nlohmann::json::accept(*json))
        Log("stand-in: a desktop has no local notifications; would schedule {}", *json);
      else
        LogWarning("stand-in: local notification is not JSON: {}", *json);
    }
    return Boxed{};
  }
  if (m == "openSetting") {
    Log("stand-in: no device settings to open on a desktop");
    return Boxed{};
  }
  return std::nullopt;
}

std::optional<Boxed> DesktopPlugin::CallAds(const NativeCall& call) {
  const std::string& m = call.method;
  if (m == "init") {
    Send("OnInitAdmob", "ready");
    return Boxed{};
  }
  if (m == "addBanner") {
    const std::string* unit = StringArg(call, 0);
    // A failed add leaves bannerAdded_ as it was, so a banner added earlier can still be shown.
    if (!unit || unit->empty()) {
      Send("OnFailedAddBanner", "no banner unit");
      return Boxed{};
    }
    bannerAdded_ = true;
    const int height = BannerPixelHeight();
    screens_.ShowBanner(height, BannerEdge::Bottom);
    // Both messages carry the height in pixels as decimal text, "0" without placeholders.
    Send("OnSuccessAddBanner", std::to_string(height));
    Send("BannerHeight", std::to_string(height));
    return Boxed{};
  }
  if (m == "showBannerView") {
    if (!bannerAdded_) {
      LogWarning("stand-in {}: no banner was added", call.Describe());
      return Boxed{};
    }
    BannerEdge edge = screens_.BannerState().edge;
    // Any string but "top" means the bottom edge; without a string the banner keeps its last edge.
    if (const std::string* where = call.Arg<std::string>(0)) edge = *where == "top" ? BannerEdge::Top : BannerEdge::Bottom;
    screens_.ShowBanner(BannerPixelHeight(), edge);
    return Boxed{};
  }
  if (m == "hideBannerView") {
    // bannerAdded_ stays set, so showBannerView works again without another addBanner.
    screens_.HideBanner();
    return Boxed{};
  }
  if (m == "loadInterstitial") return Boxed{};  // the stand-in always has one ready
  if (m == "showInterstitial") {
    const std::string* unit = call.Arg<std::string>(0);
    // Nothing to show: it opens and closes again on the next frame, drawing nothing.
    const bool placeholder = options_.placeholderAds;
    // A refused open sends no OpenInterstitial, which keeps each opening message paired with one
    // closing message.
    if (!screens_.Open(Card::Interstitial, placeholder ? options_.interstitialSeconds : 0, Time::FrameCount(),
                       placeholder)) {
      LogWarning("stand-in: an advertisement is already showing");
      return Boxed{};
    }
    UpdateCapture();
    Send("OpenInterstitial", unit ? *unit : std::string());
    return Boxed{};
  }
  return std::nullopt;
}

void DesktopPlugin::Open(const NativeCall& call, const std::string& url) {
  if (!OpenWebAddress(url, options_.opener)) LogWarning("stand-in {}: not opened", call.Describe());
}

void DesktopPlugin::OpenStorePage(const NativeCall& call, const std::string* identifier) {
  // StringArg has already logged the null case.
  if (!identifier) return;
  // The identifier is appended without encoding, so this check is what keeps characters such as
  // "&" or "/" out of the address.
  if (!IsStoreIdentifier(*identifier)) {
    LogWarning("stand-in {}: \"{}\" is not a store identifier", call.Describe(), *identifier);
    return;
  }
  Open(call, options_.storePage + *identifier);
}

void DesktopPlugin::Tick(float unscaledDelta, bool tapped, int frame) {
  const StandInScreens::Closed closed = screens_.Tick(unscaledDelta, tapped, frame);
  for (int i = 0; i < closed.count; ++i) {
    if (closed.cards[i] == Card::Interstitial) Send("ClosedInterstitial", "closed");
    if (closed.cards[i] == Card::Intro) Send("OnIntroVideoFinished");
  }
  // Runs after the cards have ticked because it reads their new state: if the closing tap is still
  // down the capture stays, and a later Tick releases it.
  UpdateCapture();
}

}  // namespace engine::native
