/*
 * Holds two clients of the older licensor service and the parts that use them. The global
 * ServerManager loads in sequence: the reply picks one app to promote, its icon is fetched and
 * shrunk, then OnLoadComplete tells MoreAppUI to swap its images. The namespaced ServerManager is
 * a general client with callbacks for JSON and pictures, and SampleScene shows its use by
 * requesting the app list and then the first app's picture. Both clients send the same base form
 * and read their host from ServerSettings, and without a host they send no request.
 */
#include "frontend/server/older_clients.h"

#include "core/util/util.h"
#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/native/web_address.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "core/native/native_manager.h"
#include "frontend/server/server_settings.h"
#include "frontend/server/web_texture_cache.h"

namespace {

using Vorlin::Module::Server::SafeLogText;
using Vorlin::Module::Server::ServerSettings;

engine::HttpFields BaseForm() {
  return {{RpcParam::PACKAGE, ServerSettings::Current().packageName}, {RpcParam::OS, "android"}};
}

// A JSON member as the older service's text: strings as they are, other values as JSON.
std::string Text(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Tells whether a member carries content. Numbers and booleans count even when 0 or false, while
// null, "", [] and {} do not: {"a":0} gives true for "a", {"a":""} gives false. A tree that is not
// an object gives false, so a failed parse can be passed in.
bool NotEmpty(const nlohmann::json& o, const char* key) {
  if (!o.is_object() || !o.contains(key)) return false;
  const auto& v = o[key];
  return !v.is_null() && !(v.is_array() || v.is_object() || v.is_string()) ? true : !v.empty();
}

}  // namespace

// The path is appended with no separator, so the host must end in '/'. An empty host gives an
// empty address, which CLoadRpcMainInfo refuses before sending.
std::string RpcModule::INIT_MAIN_INFO() {
  const std::string& host = ServerSettings::Current().licensorHost;
  return host.empty() ? std::string() : host + "oscave_app/phpApp/init_packageApp_info.php";
}

void ServerManager::OnCreate() {
  PersistentSingleton<ServerManager>::OnCreate();
  // The base class may have destroyed this object. isLoaded belongs to the class, not to the
  // object, so such an object must not reset it.
  if (IsDestroyed()) return;
  isLoaded = false;
  moreAppIdentifier.clear();
  moreAppImgURL.clear();
}

bool ServerManager::GetInstallStatus(const std::string& package) const {
  return std::find(_install_list.begin(), _install_list.end(), package) != _install_list.end();
}

bool ServerManager::JsonDataContainsKey(const nlohmann::json& data, const std::string& key) {
  return data.is_object() && data.contains(key);
}

// The order matters: the first step fills moreAppImgURL, which the second one reads. Neither step
// reports failure, so OnLoadComplete means that loading has ended, not that there is a picture.
engine::Routine ServerManager::CLoadData() {
  co_await CLoadRpcMainInfo();
  co_await CLoadCacheImage();
  OnLoadComplete.Invoke();
  isLoaded = true;
}

engine::Routine ServerManager::CLoadRpcMainInfo() {
  const std::string address = RpcModule::INIT_MAIN_INFO();
  if (!engine::native::IsWebAddress(address)) {
    engine::LogError("{} RPC_ERROR -- no licensor host is configured", gameObject()->Name());
    co_return;
  }
  engine::HttpOptions options = engine::Http::Instance().DefaultOptions();
  // Caps the reply at 256 KiB.
  options.max_body_bytes = 256u << 10;
  engine::HttpRequestHandle handle = engine::Http::Instance().PostForm(address, BaseForm(), nullptr, options);
  auto done = [&handle] { return handle.Done(); };
  co_await engine::WaitUntil(done);
  const engine::HttpResponse& r = handle.Response();
  if (!r.ok) {
    engine::LogError("{} RPC_ERROR -- {}", gameObject()->Name(), SafeLogText(r.error));
    co_return;
  }
  // A body that is not JSON becomes a null value. The NotEmpty tests below then fail and nothing
  // is promoted.
  const nlohmann::json tree = engine::ParseJson(r.body, "licensor reply").value_or(nlohmann::json());
  engine::Log("{}\nRPC :: {}\nResult :: {}", gameObject()->Name(), SafeLogText(address), SafeLogText(tree.dump()));
  engine::Log("existKey : {}", JsonDataContainsKey(tree, MoreAppParser::Status::MAIN) ? "True" : "False");
  if (NotEmpty(tree, MoreAppParser::Base::MAIN)) {
    const auto& init = tree[MoreAppParser::Base::MAIN];
    const auto use = init.is_object() ? init.value(MoreAppParser::Base::USE_MORE_APP, nlohmann::json()) : nlohmann::json();
    // Accepts the number 1 or the text "1"; true, 2 or "01" leave the promotion off.
    useMoreApp = (use.is_number_integer() && use.get<int64_t>() == 1) || (use.is_string() && use.get<std::string>() == "1");
  }
  if (useMoreApp && NotEmpty(tree, MoreAppParser::MoreApp::MAIN) && tree[MoreAppParser::MoreApp::MAIN].is_array()) {
    for (const auto& app : tree[MoreAppParser::MoreApp::MAIN]) {
      if (!app.is_object()) continue;
      // A missing member reads as "". The picture address is the two texts joined as they are, so
      // "pics/" and "a.png" give "pics/a.png", and the first must bring its own '/'.
      More_Info info{Text(app.value(MoreAppParser::MoreApp::APP_ID, nlohmann::json(""))),
                     Text(app.value(MoreAppParser::MoreApp::APP_IMG_URL, nlohmann::json(""))) +
                         Text(app.value(MoreAppParser::MoreApp::APP_IMG_NAME, nlohmann::json("")))};
      // Takes the first app that is not installed and stops there. If all are installed, both
      // texts gain nothing and no picture is fetched for them.
      if (GetInstallStatus(info.packName)) continue;
      moreAppIdentifier += info.packName;
      moreAppImgURL += info.iconName;
      break;
    }
  }
}

engine::Routine ServerManager::CLoadCacheImage() {
  std::shared_ptr<engine::Texture> texture;
  bool answered = false;
  engine::Ref<ServerManager> self(this);
  // The cache answers at once for an empty or known address, otherwise in a later frame. The flag
  // covers both cases: the wait below is skipped if the answer is already in.
  WebTextureCache::Instance()->GetTexture(moreAppImgURL, [&texture, &answered](std::shared_ptr<engine::Texture> t) {
    texture = std::move(t);
    answered = true;
  });
  auto done = [&answered] { return answered; };
  if (!answered) co_await engine::WaitUntil(done);
  // No picture: MoreAppThumbsSprite keeps its value, and CLoadData still goes on to raise the
  // event.
  if (!texture) co_return;
  auto small = Util::Instance()->ResizeTexture(texture, {float(MOREAPP_ICON_SIZE), float(MOREAPP_ICON_SIZE)});
  if (small)
    MoreAppThumbsSprite = engine::Sprite::Create(small, engine::Rect{0, 0, float(MOREAPP_ICON_SIZE), float(MOREAPP_ICON_SIZE)},
                                                 {0.5f, 0.5f}, 100);
}

void MoreAppUI::Reflect(engine::TypeBuilder<MoreAppUI>& t) {
  t.Field("frontImage", &MoreAppUI::frontImage).Field("iconImage", &MoreAppUI::iconImage).Field("backImage", &MoreAppUI::backImage);
}

// Shows the back image until the load has ended. If that happened before this object started, the
// event will not come again, so SetImage runs directly.
void MoreAppUI::OnStart() {
  if (frontImage) frontImage->gameObject()->SetActive(false);
  if (backImage) backImage->gameObject()->SetActive(true);
  if (ServerManager::isLoaded) SetImage();
  else listener_ = ServerManager::OnLoadComplete.AddListener([this] { SetImage(); }, this);
}

void MoreAppUI::OnDestroy() {
  // OnLoadComplete is static and outlives this object; a listener left behind would call into a
  // destroyed one.
  if (listener_) ServerManager::OnLoadComplete.RemoveListener(listener_);
  listener_ = 0;
}

void MoreAppUI::SetImage() {
  if (!IsActiveAndEnabled()) return;
  if (iconImage) {
    iconImage->sprite = ServerManager::Instance()->MoreAppThumbsSprite;
    iconImage->gameObject()->SetActive(true);
  }
  if (frontImage) frontImage->gameObject()->SetActive(true);
  if (backImage) backImage->gameObject()->SetActive(false);
}

namespace Vorlin::Module::Server {

std::string ServerManager::DevURL() const {
  const std::string& host = ServerSettings::Current().licensorHost;
  return host.empty() ? std::string() : host + "oscave_app/phpApp/";
}
std::string ServerManager::RealURL() const { return DevURL(); }
// Both branches give the same base at present, since RealURL returns DevURL.
std::string ServerManager::ServerURL() const {
  return Native::NativeManager::IsDevelopmentBuild() ? DevURL() : RealURL();
}
std::string ServerManager::PackageName() const { return ServerSettings::Current().packageName; }

void ServerManager::RequestToServer(const std::string& url, JsonReply responseFromServer) {
  RequestToServer(url, nlohmann::json::object(), std::move(responseFromServer));
}

// Posts the base fields followed by the members of jsonData, with non-text values written as JSON:
// {"n":5} adds n=5. The callback runs only after a successful response; with no host or on an HTTP
// error there is just a log line, so a caller must not wait for it without a limit of its own. A
// successful response that is not JSON reaches the callback as null.
void ServerManager::RequestToServer(const std::string& url, const nlohmann::json& jsonData, JsonReply responseFromServer) {
  engine::HttpFields form = BaseForm();
  if (jsonData.is_object())
    for (const auto& [key, value] : jsonData.items()) form.emplace_back(key, Text(value));
  const std::string address = ServerURL() + url;
  engine::Log("{}", SafeLogText(address));
  // The base is tested separately because address also contains url and is not empty even without
  // a host.
  if (ServerURL().empty() || !engine::native::IsWebAddress(address)) {
    engine::LogError("<color=red>Error :</color> no licensor host is configured");
    return;
  }
  if (ShowLog) engine::Log("<color=blue>Request :</color> {}", SafeLogText(engine::FormUrlEncode(form)));
  engine::Ref<ServerManager> self(this);
  engine::HttpOptions options = engine::Http::Instance().DefaultOptions();
  options.max_body_bytes = 256u << 10;
  engine::Http::Instance().PostForm(
      address, form,
      [self, reply = std::move(responseFromServer)](const engine::HttpResponse& r) {
        // The reply can arrive after the client has been destroyed; it is then dropped without
        // calling the callback.
        if (!self) return;
        if (!r.ok) {
          engine::LogError("<color=red>Error :</color> {}", SafeLogText(r.error));
          return;
        }
        if (self->ShowLog) engine::Log("<color=green>Response :</color> {}", SafeLogText(r.body));
        const nlohmann::json tree = engine::ParseJson(r.body, "licensor reply").value_or(nlohmann::json());
        if (reply) reply(tree);
      },
      options);
}

// downloadResult may get null, at once for an empty address or later when no picture came. Only
// the log line in the answer depends on the client still existing.
void ServerManager::DownloadTexture(const std::string& imgURL,
                                    std::function<void(std::shared_ptr<engine::Texture>)> downloadResult) {
  if (ShowLog) engine::Log("<color=blue>GetTexture :</color> {}", SafeLogText(imgURL));
  if (imgURL.empty()) {
    if (downloadResult) downloadResult(nullptr);
    return;
  }
  engine::Ref<ServerManager> self(this);
  StartRoutine(WebTextureCache::Instance()->CGetTexture(
      imgURL, [self, imgURL, downloadResult = std::move(downloadResult)](bool used, std::shared_ptr<engine::Texture> t) {
        if (self && self->ShowLog)
          engine::Log("<color=green>{} :</color> {}", used ? "Cache" : "Download", SafeLogText(imgURL));
        if (downloadResult) downloadResult(std::move(t));
      }));
}

void SampleScene::Reflect(engine::TypeBuilder<SampleScene>& t) { t.Field("downloadImage", &SampleScene::downloadImage); }

void SampleScene::OnStart() {
  ServerManager* client = ServerManager::Instance();
  client->ShowLog = true;
  engine::Ref<SampleScene> self(this);
  // The raw client pointer is good inside the callback because RequestToServer checks that same
  // client before it calls the reply. The scene object may go earlier, hence the Ref.
  client->RequestToServer("init_packageApp_info.php", [self, client](const nlohmann::json& tree) {
    if (!self || !tree.is_object() || !tree.contains("moreApp") || !tree["moreApp"].is_array() || tree["moreApp"].empty())
      return;
    const auto& first = tree["moreApp"][0];
    if (!first.is_object()) return;
    const std::string url = Text(first.value("img_url", nlohmann::json(""))) + Text(first.value("img_name", nlohmann::json("")));
    client->DownloadTexture(url, [self](std::shared_ptr<engine::Texture> t) {
      if (self && self->downloadImage && t) self->downloadImage->sprite = engine::Sprite::Create(std::move(t));
    });
  });
}

}  // namespace Vorlin::Module::Server
