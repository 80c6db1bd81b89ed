// The popup chain the promotion client runs on the lobby's first visit: a forced update, else the
// due event popups one at a time, then at most one cross-promotion popup.
#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/native/web_address.h"
#include "engine/platform/application.h"
#include "engine/prefs.h"
#include "engine/render/sprite.h"
#include "frontend/server/game_promotion_popups.h"
#include "frontend/server/server_manager_v2.h"
#include "frontend/server/server_settings.h"

#include <algorithm>
#include <charconv>

namespace Vorlin::Module::Server {
namespace {

engine::Prefs& Prefs() { return engine::Prefs::Shared(); }

// A stored decimal, or `fallback` (with a log line) when it is not one.
std::optional<int64_t> StoredInt64(const std::string& key) {
  // Absent and unreadable values both give nullopt, so callers have one case to handle. The whole
  // text must be the number: "12a" or " 12" is refused, and so is a value beyond 64 bits.
  if (!Prefs().HasKey(key)) return std::nullopt;
  const std::string text = Prefs().GetString(key);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::LogWarning("preference \"{}\" = \"{}\" is not a number; it counts as absent", key, SafeLogText(text));
    return std::nullopt;
  }
  return value;
}

// Event keys go into preference names: a short safe alphabet only.
bool IsSafeKey(std::string_view key) {
  // An empty key would add nothing to the preference prefix, so events without one would share the
  // same stored times.
  if (key.empty() || key.size() > 64) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
  });
}

// "1.2.3" -> {1, 2, 3}; two to four non-negative integer parts.
std::optional<std::vector<int64_t>> ParseVersion(std::string_view text) {
  std::vector<int64_t> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Refuses empty parts as well as trailing text and overflow, so "1..2", "1.2." and "1.2b" give
    // nullopt.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // A single number such as "5" is not taken as a version.
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

// Part by part; a missing part counts lower than any present one.
bool VersionLower(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  for (size_t i = 0; i < 4; ++i) {
    const bool hasA = i < a.size(), hasB = i < b.size();
    if (!hasA && !hasB) return false;
    // One version has run out of parts while the rest was equal: 1.2 is lower than 1.2.0. Parts
    // compare as numbers, so 1.9 is lower than 1.10.
    if (hasA != hasB) return !hasA;
    if (a[i] != b[i]) return a[i] < b[i];
  }
  return false;
}

// Outside links open with the system's handler, and only web addresses.
void OpenWebLink(const std::string& url) {
  if (!engine::native::IsWebAddress(url)) {
    engine::LogWarning("not opened: \"{}\" is not an http or https address", SafeLogText(url));
    return;
  }
  engine::Application::OpenUrl(url);
}

}  // namespace

// Popups already set in popups_ are kept; otherwise the game's own are made on first use.
// Callbacks reach this without a client object.
PromotionPopups& ServerManagerV2::ChosenPopups() {
  if (!popups_) popups_ = std::make_shared<GamePromotionPopups>();
  return *popups_;
}

void ServerManagerV2::RaiseDone() { AllOrderedResponseDone.Invoke(); }

// A native result of 0 or less counts as unknown and falls back to the settings.
int ServerManagerV2::InstalledVersionCode() const {
  const int native = Native::NativeManager::NativeBridge()->GetVersionCode();
  return native > 0 ? native : ServerSettings::Current().versionCode;
}

// Empty text means there is no page to open: the host is not set, the package name is not a store
// identifier, or the result is not a web address.
std::string ServerManagerV2::StorePageUrl() const {
  const std::string& host = ServerSettings::Current().storeWebHost;
  if (host.empty() || !engine::native::IsStoreIdentifier(PackageName())) return {};
  const std::string url = host + "/store/apps/details?id=" + engine::native::PercentEncode(PackageName());
  return engine::native::IsWebAddress(url) ? url : std::string();
}

void ServerManagerV2::StartChainForLobby(std::function<void()> onDone) {
  // The order of the tests matters: Instance() is used only once a client is known to exist. With
  // no client, or with the chain already started, the lobby goes on at once.
  if (!CreateIfConsented() || Instance()->isPopupOnece) {
    if (onDone) onDone();
    return;
  }
  ServerManagerV2* client = Instance();
  // The event can be raised again later, and the shared flag limits onDone to one call.
  auto fired = std::make_shared<bool>(false);
  client->AllOrderedResponseDone.AddListener(
      [onDone = std::move(onDone), fired] {
        if (*fired) return;
        *fired = true;
        if (onDone) onDone();
      },
      client);
  // Starts the chain only after the listener is in place, so its end cannot be missed.
  client->InitNotice();
}

void ServerManagerV2::InitNotice() {
  if (isPopupOnece) return;
  // Set before the routine starts, so that a second call cannot start another chain.
  isPopupOnece = true;
  StartRoutine(CChain());
}

engine::Routine ServerManagerV2::CChain() {
  // Every request ends (time-outs), so this wait ends too.
  auto finished = [this] { return initFinished_; };
  if (!initFinished_) co_await engine::WaitUntil(finished);
  // Without a reply there is nothing to show, but the lobby still has to be released.
  if (!initResponse_) {
    RaiseDone();
    co_return;
  }
  if (IsForceUpdate(*initResponse_)) {
    // AllOrderedResponseDone is not raised on this path: the lobby stays held because the game is
    // about to quit.
    OpenForceUpdatePopup();
    co_return;
  }
  InitAffiliate();
}

bool ServerManagerV2::IsForceUpdate(const InitResponse& initRes) const {
  if (!initRes.status_info) return false;
  const int serverCode = initRes.status_info->version_code;
  // A build number the store could never have is no reason to lock the game.
  if (serverCode <= 0 || serverCode > 1'000'000'000) {
    // 0 is passed over silently; other values out of range leave a log line. Either way the dotted
    // versions are not compared.
    if (serverCode != 0) engine::LogWarning("promotion reply: version_code {} ignored", serverCode);
    return false;
  }
  const bool buildTest = InstalledVersionCode() < serverCode;
  const auto app = ParseVersion(AppVersion());
  const auto server = ParseVersion(initRes.status_info->version);
  // Either test is enough. With 1.4.0 on both sides, installed build 30 against server build 31
  // still forces the update. If either version cannot be read, the build numbers decide alone.
  if (app && server) return VersionLower(*app, *server) || buildTest;
  return buildTest;
}

void ServerManagerV2::OpenForceUpdatePopup() {
  GameManager::SetApplicationQuit(true);
  const std::string store = StorePageUrl();
  // Whatever closes it, the store page opens and the game quits: the back key is dead by now.
  auto leave = [store] {
    if (!store.empty()) OpenWebLink(store);
    engine::Application::Quit();
  };
  // The popup gets a copy of leave, so it can still be called here. Without a popup the store
  // opens and the game quits at once.
  if (!ChosenPopups().OpenForceUpdate(leave)) {
    engine::LogError("the forced-update popup could not be opened");
    leave();
  }
}

void ServerManagerV2::InitAffiliate() {
  auto list = GetShowAffiliateList();
  if (list.empty()) InitFrontAd();
  else StartRoutine(CShowAffiliatePopup(std::move(list)));
}

// Picks the events to show now, in the server's order. It also writes preferences: a changed
// fix_date is stored at once, so a second call would judge that event by its last showing instead.
std::vector<AffiliateEvent> ServerManagerV2::GetShowAffiliateList() {
  std::vector<AffiliateEvent> due;
  if (!initResponse_ || !initResponse_->event_info) return due;
  for (const AffiliateEvent& ev : *initResponse_->event_info) {
    if (!IsSafeKey(ev.tbl_key)) {
      engine::LogWarning("event \"{}\" skipped: its key is not of letters, digits, '_', '.' or '-'",
                         SafeLogText(ev.tbl_key));
      continue;
    }
    if (!engine::native::IsWebAddress(ev.event_link)) {
      engine::LogWarning("event \"{}\" skipped: its link \"{}\" is not an http or https address", ev.tbl_key,
                         SafeLogText(ev.event_link));
      continue;
    }
    const std::string resetKey = AFFILIATE_RESET_TIME_KEY + ev.tbl_key;
    const std::string lastKey = AFFILIATE_LAST_SHOW_TIME + ev.tbl_key;
    const std::string stamp = std::to_string(ev.fix_date);
    const int64_t now = engine::Clock::UnixMilliseconds();
    // A new fix_date restarts the event whatever its interval says. The last showing is deleted
    // too, so if the game quits before the event's turn, it is still due at the next start.
    if (stamp != Prefs().GetString(resetKey, "-1")) {
      Prefs().DeleteKey(lastKey);
      Prefs().SetString(resetKey, stamp);
      due.push_back(ev);
      continue;
    }
    // Never shown (the game quit before its turn came): due.
    const auto last = StoredInt64(lastKey);
    // Both times are in milliseconds. With an interval of 3600000 an event shown exactly an hour
    // ago is not due yet; one millisecond later it is.
    if (!last || now - *last > ev.interval) due.push_back(ev);
  }
  return due;
}

// Shows the events one after another: each pass starts the download, then waits until that popup
// is gone. Only after the last one does the chain move on to cross-promotion.
engine::Routine ServerManagerV2::CShowAffiliatePopup(std::vector<AffiliateEvent> list) {
  for (const AffiliateEvent& ev : list) {
    // Shared by this routine and the popup's callbacks. It must become true on failure too, or the
    // chain would wait forever.
    auto gone = std::make_shared<bool>(false);
    engine::Ref<ServerManagerV2> self(this);
    DownloadSprite(ev.img_url, [self, ev, gone](std::shared_ptr<engine::Sprite> sprite) {
      if (!self) return;
      self->LogEventRequest(ev.event_name, "show", [](auto) {});
      auto onButton = [self, ev] {
        if (!self) return;
        const std::string link = ev.event_link;
        ChosenPopups().ThroughParentalGate([link] { OpenWebLink(link); });
        ChosenPopups().DestroyTopPopup();
        self->LogEventRequest(ev.event_name, "click", [](auto) {});
      };
      if (!ChosenPopups().OpenAffiliate(sprite, ev.btn_text, onButton, [gone] { *gone = true; })) {
        engine::LogWarning("the popup of event \"{}\" could not be opened", ev.tbl_key);
        *gone = true;
      }
    });
    // Written as soon as the download is started, without waiting for the popup. Quitting while it
    // is open therefore still counts as a showing, while events later in the list keep their turn.
    Prefs().SetString(AFFILIATE_LAST_SHOW_TIME + ev.tbl_key, std::to_string(engine::Clock::UnixMilliseconds()));
    auto isGone = [&gone] { return *gone; };
    co_await engine::WaitUntil(isGone);
  }
  InitFrontAd();
}

void ServerManagerV2::InitFrontAd() {
  if (IsShowNoticePopup()) {
    // Must come before the choice below, since it may reset the index which that choice reads.
    CheckPopUpResetTime();
    if (auto entry = GetProperPopupInfo(GetValidVorlinAppPopupList())) {
      ShowVorlinAppPopup(*entry);
      // Starts the waiting period when the popup is requested, not when its picture arrives.
      Prefs().SetString(NOTICE_TIME_KEY, std::to_string(engine::Clock::UnixSeconds()));
      return;
    }
  }
  // Reached when the period has not passed or no entry is valid; otherwise ShowVorlinAppPopup
  // raises the event.
  RaiseDone();
}

int64_t ServerManagerV2::GetPassedTimeSecFromShowNotice() const {
  // A missing or unreadable time counts as 0, so the time passed is the whole Unix time and
  // exceeds any ordinary period.
  return engine::Clock::UnixSeconds() - StoredInt64(NOTICE_TIME_KEY).value_or(0);
}

bool ServerManagerV2::IsShowNoticePopup() const {
  if (!initResponse_) return false;
  // popup_period is in hours: 24 means more than 86400 seconds must have passed. Widening before
  // the multiplication keeps large periods from overflowing an int.
  return GetPassedTimeSecFromShowNotice() > int64_t(initResponse_->popup_period) * 3600;
}

std::vector<PopupList> ServerManagerV2::GetValidVorlinAppPopupList() const {
  std::vector<PopupList> valid;
  if (!initResponse_ || !initResponse_->popup_list) return valid;
  for (const PopupList& p : *initResponse_->popup_list) {
    // The app does not advertise itself, and an entry without a package has no page to open.
    if (p.package.empty() || p.package == PackageName()) continue;
    if (!engine::native::IsStoreIdentifier(p.package)) {
      engine::LogWarning("cross-promotion entry skipped: \"{}\" is not an app identifier", SafeLogText(p.package));
      continue;
    }
    valid.push_back(p);
  }
  return valid;
}

void ServerManagerV2::CheckPopUpResetTime() {
  const auto valid = GetValidVorlinAppPopupList();
  if (valid.empty()) return;
  // The first valid entry in the server's order stands for the whole list; a new fix_date there
  // makes the rotation start again from the first entry.
  const std::string stamp = std::to_string(valid.front().fix_date);
  if (stamp != Prefs().GetString(POPUP_RESET_TIME_KEY, "-1")) {
    Prefs().DeleteKey(VORLIN_POPUP_SHOW_IDX_KEY);
    Prefs().SetString(POPUP_RESET_TIME_KEY, stamp);
  }
}

// Rotates through the list by view_order, one entry per call; the stable sort keeps the server's
// order for equal values. With three entries the stored index goes 1, 2, 3, and the next call
// finds 3 out of range and starts again at 0. The same test handles a list that has become
// shorter.
std::optional<PopupList> ServerManagerV2::GetProperPopupInfo(std::vector<PopupList> list) {
  if (list.empty()) return std::nullopt;
  std::stable_sort(list.begin(), list.end(), [](const PopupList& a, const PopupList& b) { return a.view_order < b.view_order; });
  int idx = Prefs().GetInt(VORLIN_POPUP_SHOW_IDX_KEY, 0);
  if (idx < 0 || size_t(idx) >= list.size()) idx = 0;
  Prefs().SetInt(VORLIN_POPUP_SHOW_IDX_KEY, idx + 1);
  return list[size_t(idx)];
}

void ServerManagerV2::ShowVorlinAppPopup(const PopupList& popup) {
  const std::string package = popup.package;
  const std::string picture = popup.img_url + popup.img;
  const std::string title = popup.img_text;
  LogShowRequest(0, 0, 0, 1, package, [](auto) {});
  engine::Log("{} >> PopUp PackageName : {} , Img URL : {} , PopupTitle : {}", gameObject()->Name(), SafeLogText(package),
              SafeLogText(picture), SafeLogText(title));
  engine::Ref<ServerManagerV2> self(this);
  DownloadSprite(picture, [self, package, title](std::shared_ptr<engine::Sprite> sprite) {
    if (!self) return;
    // The lobby is released once the download has answered, before the popup opens, so unlike the
    // event popups this one is not waited for.
    self->RaiseDone();
    const std::string button = GameManager::Language() == ELanguage::English ? "Go to Store" : "앱스토어 가기";
    auto onButton = [self, package] {
      if (!self) return;
      self->LogClickRequest(0, 0, 0, 1, package, [](auto) {});
      ChosenPopups().ThroughParentalGate([package] { Native::NativeManager::NativeBridge()->ShowAppPage(package); });
      ChosenPopups().DestroyTopPopup();
    };
    if (!ChosenPopups().OpenAdvertisement(sprite, title, button, onButton))
      engine::LogWarning("the cross-promotion popup of \"{}\" could not be opened", package);
  });
}

}  // namespace Vorlin::Module::Server
