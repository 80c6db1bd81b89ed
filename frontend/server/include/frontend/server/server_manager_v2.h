#pragma once
// ServerManagerV2: the client of the maker's promotion server. Created once per process (after
// consent), it sends the start-up request at its creation and keeps the reply; it sends the show,
// click and event logs, fetches remote pictures through WebTextureCacheV2 and publishes the two
// link pictures of the lobby. Requests are form-encoded POSTs with a 5 s connect and 10 s total
// time-out and a 256 KiB reply cap; any failure (no host configured, transport error, time-out,
// non-2xx status, a body that is not a JSON object) is answered with none.
#include "core/persistent_singleton.h"
#include "engine/event.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "frontend/server/promotion_popups.h"
#include "frontend/server/records.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture;
class Sprite;
}

namespace Vorlin::Module::Server {

class ServerManagerV2 : public PersistentSingleton<ServerManagerV2> {
 public:
  enum class EImageType { moreImageType = 0, youtubeImageType = 1 };

  const std::string OTHER_V2_URL = "/rpc/mobile/other/main/init/v2/";
  const std::string AD_SHOW_LOG_V2_URL = "/rpc/mobile/advertise/show/";
  const std::string AD_CLICK_LOG_V2_URL = "/rpc/mobile/advertise/click/";
  const std::string AD_EVENT_LOG_V2_URL = "/rpc/mobile/advertise/event/";

  // Creates the client (and so sends the start-up request) only once the privacy policy has been
  // accepted; true when the client exists afterwards.
  static bool CreateIfConsented();

  const std::optional<InitResponse>& initResponse() const { return initResponse_; }
  // The start-up request has finished, with or without a reply.
  bool IsInitFinished() const { return initFinished_; }

  engine::Event<> AllOrderedResponseDone;
  bool ShowLog = false;
  bool isPopupOnece = false;
  std::array<std::shared_ptr<engine::Sprite>, 2> moreInfoSprite;
  engine::Event<EImageType> infoSpriteEvent;

  template <class T>
  using Reply = std::function<void(std::optional<T>)>;

  void InitRequest(Reply<InitResponse> callback);
  void LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                      Reply<LogResponse> callback);
  void LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                       Reply<LogResponse> callback);
  void LogEventRequest(const std::string& eventName, const std::string& type, Reply<LogResponse> callback);

  // POSTs `form` to SERVER() + url and answers with the parsed record or none.
  template <class T>
  void RequestToServer(const std::string& url, const engine::HttpFields& form, Reply<T> responseFromServer);
  // With the start-up form.
  template <class T>
  void RequestToServer(const std::string& url, Reply<T> responseFromServer) {
    RequestToServer<T>(url, StartupForm(), std::move(responseFromServer));
  }

  void DownloadTexture(const std::string& url, std::function<void(std::shared_ptr<engine::Texture>)> downloadResult);
  void DownloadSprite(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> downloadResult);

  void init() {}

  // ---- the popup chain after the start-up reply, once per process (the lobby's first visit) ----
  static constexpr const char* AFFILIATE_RESET_TIME_KEY = "affilate_reset_time_key_";
  static constexpr const char* AFFILIATE_LAST_SHOW_TIME = "affilate_last_show_time_";
  static constexpr const char* NOTICE_TIME_KEY = "NOTICE_TIME_KEY";
  static constexpr const char* POPUP_RESET_TIME_KEY = "POPUP_RESET_TIME_KEY";
  static constexpr const char* VORLIN_POPUP_SHOW_IDX_KEY = "VORLIN_POPUP_SHOW_IDX_KEY";

  // The popups the chain opens: the game's popup module unless a test puts others in.
  static void SetPopups(std::shared_ptr<PromotionPopups> popups) { popups_ = std::move(popups); }

  // The lobby's first visit: creates the client when consent is stored and starts the chain;
  // onDone runs once when the chain is through (never after a forced update). Without consent
  // nothing is sent and onDone runs at once; so it does when the chain ran already.
  static void StartChainForLobby(std::function<void()> onDone);
  // Starts the chain unless it ran already in this process. AllOrderedResponseDone is raised when
  // it is through (not after a forced update).
  void InitNotice();
  bool IsForceUpdate(const InitResponse& initRes) const;
  void OpenForceUpdatePopup();
  void InitAffiliate();
  std::vector<AffiliateEvent> GetShowAffiliateList();
  engine::Routine CShowAffiliatePopup(std::vector<AffiliateEvent> list);
  void InitFrontAd();
  bool IsShowNoticePopup() const;
  int64_t GetPassedTimeSecFromShowNotice() const;
  void CheckPopUpResetTime();
  std::vector<PopupList> GetValidVorlinAppPopupList() const;
  std::optional<PopupList> GetProperPopupInfo(std::vector<PopupList> list);
  void ShowVorlinAppPopup(const PopupList& popup);
  // The installed build number: the native side's, or the configured one where it has none.
  int InstalledVersionCode() const;
  // The store's web page of this app, or "" when no store host or no valid identifier is set.
  std::string StorePageUrl() const;

  std::string PackageName() const;
  std::string AppVersion() const;
  std::string OS() const { return "android"; }
  // The base address requests go to: the development server in development builds.
  std::string SERVER() const;

  // The protocol's request options (time-outs, reply cap), from the client's defaults.
  static engine::HttpOptions ProtocolOptions();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::HttpFields StartupForm() const;
  std::string LanguageName() const;
  void SendForm(const std::string& url, const engine::HttpFields& form,
                std::function<void(const std::string* body)> onBody);
  void OnInitResponse(std::optional<InitResponse> response, Reply<InitResponse> callback);
  void LoadLinkPicture(const std::string& url, EImageType type);

  engine::Routine CChain();
  static PromotionPopups& ChosenPopups();
  void RaiseDone();

  static inline std::shared_ptr<PromotionPopups> popups_;
  std::optional<InitResponse> initResponse_;
  bool initFinished_ = false;
  std::vector<engine::HttpRequestHandle> pending_;
};

template <class T>
void ServerManagerV2::RequestToServer(const std::string& url, const engine::HttpFields& form,
                                      Reply<T> responseFromServer) {
  SendForm(url, form, [responseFromServer = std::move(responseFromServer)](const std::string* body) {
    std::optional<T> record;
    if (body) {
      record = T::Parse(*body);
      if (!record) engine::LogError("<color=red>Error :</color> the reply is not a JSON object of the expected shape");
    }
    if (responseFromServer) responseFromServer(std::move(record));
  });
}

}  // namespace Vorlin::Module::Server
