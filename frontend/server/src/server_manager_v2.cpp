#include "frontend/server/server_manager_v2.h"

#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "core/player_pref_keys.h"
#include "engine/log.h"
#include "engine/native/web_address.h"
#include "engine/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "frontend/server/server_settings.h"
#include "frontend/server/web_texture_cache.h"

#include <algorithm>
#include <chrono>

namespace Vorlin::Module::Server {

bool ServerManagerV2::CreateIfConsented() {
  if (engine::Prefs::Shared().GetInt(PlayerPrefKeys::PRIVACY_POLICY, 0) != 1) return IsExist();
  Instance()->init();
  return true;
}

void ServerManagerV2::OnCreate() {
  PersistentSingleton<ServerManagerV2>::OnCreate();
  if (IsDestroyed()) return;
  ShowLog = Native::NativeManager::IsDevelopmentBuild();
  InitRequest(nullptr);
}

void ServerManagerV2::OnDestroy() {
  for (auto& handle : pending_) handle.Cancel();
  pending_.clear();
}

std::string ServerManagerV2::PackageName() const { return ServerSettings::Current().packageName; }
std::string ServerManagerV2::AppVersion() const { return ServerSettings::Current().appVersion; }

std::string ServerManagerV2::SERVER() const {
  const ServerSettings& s = ServerSettings::Current();
  return Native::NativeManager::IsDevelopmentBuild() ? s.devServer : s.realServer;
}

std::string ServerManagerV2::LanguageName() const {
  return GameManager::Language() == ELanguage::English ? "english" : "korean";
}

engine::HttpOptions ServerManagerV2::ProtocolOptions() {
  engine::HttpOptions options = engine::Http::Instance().DefaultOptions();
  options.connect_timeout = std::min<std::chrono::milliseconds>(options.connect_timeout, std::chrono::seconds(5));
  options.timeout = std::min<std::chrono::milliseconds>(options.timeout, std::chrono::seconds(10));
  options.max_body_bytes = 256u << 10;
  options.max_redirects = std::min(options.max_redirects, 3);
  return options;
}

engine::HttpFields ServerManagerV2::StartupForm() const {
  return {{"package_name", PackageName()}, {"os", OS()}, {"language", LanguageName()}};
}

void ServerManagerV2::SendForm(const std::string& url, const engine::HttpFields& form,
                               std::function<void(const std::string* body)> onBody) {
  const std::string base = SERVER();
  const std::string address = base + url;
  if (base.empty() || !engine::native::IsWebAddress(address)) {
    engine::LogError("<color=red>Error :</color> no promotion server is configured; {} not sent", url);
    onBody(nullptr);
    return;
  }
  if (ShowLog)
    engine::Log("<color=blue>Request :</color> url:{}\n{}", SafeLogText(address),
                SafeLogText(engine::FormUrlEncode(form)));
  std::erase_if(pending_, [](const engine::HttpRequestHandle& h) { return h.Done(); });
  engine::Ref<ServerManagerV2> self(this);
  pending_.push_back(engine::Http::Instance().PostForm(
      address, form,
      [self, onBody = std::move(onBody)](const engine::HttpResponse& r) {
        if (!self) return;  // the client is gone; nobody is waiting
        if (!r.ok) {
          engine::LogError("<color=red>Error :</color> {}", SafeLogText(r.error));
          onBody(nullptr);
          return;
        }
        if (self->ShowLog) engine::Log("<color=green>Response :</color> {}", SafeLogText(r.body));
        onBody(&r.body);
      },
      ProtocolOptions()));
}

void ServerManagerV2::InitRequest(Reply<InitResponse> callback) {
  engine::Ref<ServerManagerV2> self(this);
  RequestToServer<InitResponse>(OTHER_V2_URL, [self, callback = std::move(callback)](std::optional<InitResponse> r) {
    if (self) self->OnInitResponse(std::move(r), callback);
  });
}

void ServerManagerV2::OnInitResponse(std::optional<InitResponse> response, Reply<InitResponse> callback) {
  initResponse_ = std::move(response);
  initFinished_ = true;
  if (initResponse_ && initResponse_->more_info && initResponse_->youtube_info) {
    if (!initResponse_->more_info->icon.empty())
      LoadLinkPicture(initResponse_->more_info->icon, EImageType::moreImageType);
    if (!initResponse_->youtube_info->img.empty())
      LoadLinkPicture(initResponse_->youtube_info->img, EImageType::youtubeImageType);
  }
  if (callback) callback(initResponse_);
}

void ServerManagerV2::LoadLinkPicture(const std::string& url, EImageType type) {
  engine::Ref<ServerManagerV2> self(this);
  WebTextureCacheV2::Instance()->GetTexture(url, [self, type](bool, std::shared_ptr<engine::Texture> texture) {
    if (!self || !texture) return;
    self->moreInfoSprite[size_t(type)] = engine::Sprite::Create(std::move(texture));
    self->infoSpriteEvent.Invoke(type);
  });
}

void ServerManagerV2::LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                                     Reply<LogResponse> callback) {
  RequestToServer<LogResponse>(AD_SHOW_LOG_V2_URL,
                               {{"package", PackageName()},
                                {"os", OS()},
                                {"country", LanguageName()},
                                {"home", std::to_string(home)},
                                {"list", std::to_string(list)},
                                {"banner", std::to_string(banner)},
                                {"popup", std::to_string(popup)},
                                {"popup_package", popupPackage}},
                               std::move(callback));
}

void ServerManagerV2::LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                                      Reply<LogResponse> callback) {
  RequestToServer<LogResponse>(AD_CLICK_LOG_V2_URL,
                               {{"package", PackageName()},
                                {"os", OS()},
                                {"country", LanguageName()},
                                {"home", std::to_string(home)},
                                {"list", std::to_string(list)},
                                {"banner", std::to_string(banner)},
                                {"popup", std::to_string(popup)},
                                {"click_package", clickPackage}},
                               std::move(callback));
}

void ServerManagerV2::LogEventRequest(const std::string& eventName, const std::string& type,
                                      Reply<LogResponse> callback) {
  RequestToServer<LogResponse>(
      AD_EVENT_LOG_V2_URL,
      {{"package", PackageName()}, {"os", OS()}, {"country", LanguageName()}, {"type", type}, {"event_name", eventName}},
      std::move(callback));
}

void ServerManagerV2::DownloadTexture(const std::string& url,
                                      std::function<void(std::shared_ptr<engine::Texture>)> downloadResult) {
  if (ShowLog) engine::Log("<color=blue>GetTexture :</color> {}", SafeLogText(url));
  if (url.empty()) {
    if (downloadResult) downloadResult(nullptr);
    return;
  }
  engine::Ref<ServerManagerV2> self(this);
  StartRoutine(WebTextureCacheV2::Instance()->CGetTexture(
      url, [self, url, downloadResult = std::move(downloadResult)](bool usedCache,
                                                                  std::shared_ptr<engine::Texture> texture) {
        if (self && self->ShowLog)
          engine::Log("<color=green>{} :</color> {}", usedCache ? "Cache" : "Download", SafeLogText(url));
        if (downloadResult) downloadResult(std::move(texture));
      }));
}

void ServerManagerV2::DownloadSprite(const std::string& url,
                                     std::function<void(std::shared_ptr<engine::Sprite>)> downloadResult) {
  // The texture that came back is turned into the sprite directly: asking the cache again after a
  // failed download would start a second one.
  DownloadTexture(url, [downloadResult = std::move(downloadResult)](std::shared_ptr<engine::Texture> texture) {
    if (downloadResult) downloadResult(texture ? engine::Sprite::Create(std::move(texture)) : nullptr);
  });
}

}  // namespace Vorlin::Module::Server
