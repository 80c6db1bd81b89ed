#pragma once
// The licensor's older cross-promotion clients. Nothing in the game starts them: ServerManager
// stays unloaded, so the lobby's older more-app button keeps its back image and only logs. Their
// host is configuration (HP_LICENSOR_HOST, empty by default); without one nothing is sent.
#include "core/persistent_singleton.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
namespace ui {
class Image;
}
}

struct RpcModule {
  // The licensor's script that lists its apps.
  static std::string INIT_MAIN_INFO();
};

struct RpcParam {
  static constexpr const char* PACKAGE = "package";
  static constexpr const char* OS = "os";
};

// Keys of the older service's reply.
struct MoreAppParser {
  struct Status {
    static constexpr const char* MAIN = "init";
    static constexpr const char* TBL_KEY = "tbl_key";
    static constexpr const char* USE_YOUTUBE = "use_youtube";
    static constexpr const char* USE_MORE_APP = "use_more_app";
    static constexpr const char* USE_MULTI_LAN = "use_multi_lan";
    static constexpr const char* USE_POPUP = "use_popup";
  };
  struct Base {
    static constexpr const char* MAIN = "init";
    static constexpr const char* USE_YOUTUBE = "use_youtube";
    static constexpr const char* USE_MORE_APP = "use_more_app";
    static constexpr const char* USE_MULTI_LAN = "use_multi_lan";
    static constexpr const char* USE_POPUP = "use_popup";
  };
  struct MoreApp {
    static constexpr const char* MAIN = "moreApp";
    static constexpr const char* MAIN_IOS = "moreAppIOS";
    static constexpr const char* APP_ID = "package_name";
    static constexpr const char* APP_NAME = "name";
    static constexpr const char* APP_IMG_URL = "img_url";
    static constexpr const char* APP_IMG_NAME = "img_name";
  };
  struct Popup {
    static constexpr const char* MAIN = "popup_list";
    static constexpr const char* APP_ID = "pack";
    static constexpr const char* APP_IMG_URL = "img_url";
    static constexpr const char* APP_IMG_KOR = "img_kor";
    static constexpr const char* APP_IMG_ENG = "img_eng";
    static constexpr const char* POPUP_PERIOD = "popup_period";
  };
  struct Youtube {
    static constexpr const char* MAIN = "youtube";
    static constexpr const char* NAME = "name";
    static constexpr const char* LINK = "youtube_link";
    static constexpr const char* ORG_IMG_URL = "origin_img_url";
    static constexpr const char* USED_CUSTOM_IMG = "use_thumb";
    static constexpr const char* CUSTOM_IMG_URL = "img_url";
    static constexpr const char* CUSTOM_IMG_NAME = "img_name";
  };
  struct Device {
    static constexpr const char* NETWORK = "isNetwork";
    static constexpr const char* PACKAGE_NAME = "packageName";
    static constexpr const char* BANNER_HEIGHT = "banner_height";
  };
};

class ServerManager : public PersistentSingleton<ServerManager> {
 public:
  struct More_Info {
    std::string packName;
    std::string iconName;
  };
  static constexpr int MOREAPP_ICON_SIZE = 94;

  static inline bool isLoaded = false;
  static inline engine::Event<> OnLoadComplete;

  std::string moreAppIdentifier;
  std::string moreAppImgURL;
  bool useMoreApp = false;
  std::shared_ptr<engine::Sprite> MoreAppThumbsSprite;
  std::vector<std::string> _install_list;

  engine::Routine CLoadData();
  engine::Routine CLoadRpcMainInfo();
  engine::Routine CLoadCacheImage();
  bool GetInstallStatus(const std::string& package) const;
  static bool JsonDataContainsKey(const nlohmann::json& data, const std::string& key);

 protected:
  void OnCreate() override;
};

// The older more-app button: its back image until the older client has loaded.
class MoreAppUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> frontImage;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Image> backImage;

  static void Reflect(engine::TypeBuilder<MoreAppUI>& t);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetImage();
  engine::ListenerId listener_ = 0;
};

namespace Vorlin::Module::Server {

// A small general client of the licensor's service; the caller is not answered after an error.
class ServerManager : public PersistentSingleton<ServerManager> {
 public:
  bool ShowLog = false;
  std::string DevURL() const;
  std::string RealURL() const;
  std::string ServerURL() const;
  std::string OS() const { return "android"; }
  std::string PackageName() const;
  static bool Exist() { return IsExist(); }

  using JsonReply = std::function<void(const nlohmann::json&)>;
  void RequestToServer(const std::string& url, JsonReply responseFromServer);
  // Adds a field per member of `jsonData`, with the value's text.
  void RequestToServer(const std::string& url, const nlohmann::json& jsonData, JsonReply responseFromServer);
  void DownloadTexture(const std::string& imgURL, std::function<void(std::shared_ptr<engine::Texture>)> downloadResult);
};

// Demonstration for a test scene: shows the first listed app's picture.
class SampleScene : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> downloadImage;  // shows the texture as a whole-texture sprite
  static void Reflect(engine::TypeBuilder<SampleScene>& t);

 protected:
  void OnStart() override;
};

}  // namespace Vorlin::Module::Server
