#include "frontend/lobby/lobby_util.h"

#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native/web_address.h"
#include "engine/platform/application.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/intro/legal_pages.h"
#include "frontend/lobby/setting_panel.h"
#include "frontend/server/older_clients.h"
#include "frontend/server/server_manager_v2.h"

using Vorlin::Module::Native::NativeManager;

SettingPanel* LobbyUtil::OpenSettingUI() {
  if (!settingTemplate) settingTemplate = engine::Resources::LoadTemplate(SETTINGS_TEMPLATE);
  if (!settingTemplate) {
    engine::LogError("LobbyUtil: there is no \"{}\" template", SETTINGS_TEMPLATE);
    return nullptr;
  }
  engine::GameObject* obj = engine::Instantiate(settingTemplate);
  SettingPanel* panel = obj ? obj->GetComponentInChildren<SettingPanel>(true) : nullptr;
  if (!panel) engine::LogError("LobbyUtil: the \"{}\" template has no SettingPanel", SETTINGS_TEMPLATE);
  return panel;
}

void LobbyUtil::OpenPrivacy() {
  const std::string url = LegalPages::PrivacyUrl(GameManager::Language());
  LeaveGameThroughGate([url] { NativeManager::NativeBridge()->OpenWebView(url); });
}

// One question at a time: a second one (the close button and the back key in one frame) would
// pause twice and leave the game stopped once both are gone.
void LobbyUtil::OpenExitAppPopup() {
  if (exitPopup_) return;
  GameManager::Instance()->Pause();
  Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
  if (!popup) {
    GameManager::Instance()->Resume();
    return;
  }
  exitPopup_ = popup;
  popup->SetButtonAction(0, [] { engine::Application::Quit(); });
  popup->onPopupDestroyed.AddListener([] { GameManager::Instance()->Resume(); });
}

// Both links need the promotion server's start-up reply; without one (no server configured, no
// network) they do nothing. What the server names is checked before it leaves the game.
void LobbyUtil::GotoMoreAppV2() {
  using Vorlin::Module::Server::ServerManagerV2;
  const auto* reply = ServerManagerV2::IsExist() ? &ServerManagerV2::Instance()->initResponse() : nullptr;
  if (!reply || !*reply || !(*reply)->more_info || !engine::native::IsStoreIdentifier((*reply)->more_info->package)) {
    engine::Log("LobbyUtil: no start-up reply, no featured app");
    return;
  }
  const std::string package = (*reply)->more_info->package;
  LeaveGameThroughGate([package] {
    NativeManager::NativeBridge()->MoreApp(package);
    if (ServerManagerV2::IsExist()) ServerManagerV2::Instance()->LogClickRequest(1, 0, 0, 0, package, [](auto) {});
  });
}

void LobbyUtil::GotoYoutube() {
  using Vorlin::Module::Server::ServerManagerV2;
  const auto* reply = ServerManagerV2::IsExist() ? &ServerManagerV2::Instance()->initResponse() : nullptr;
  if (!reply || !*reply || !(*reply)->youtube_info || !engine::native::IsWebAddress((*reply)->youtube_info->link)) {
    engine::Log("LobbyUtil: no start-up reply, no video channel");
    return;
  }
  const std::string link = (*reply)->youtube_info->link;
  LeaveGameThroughGate([link] {
    if (ServerManagerV2::IsExist()) ServerManagerV2::Instance()->LogClickRequest(1, 0, 0, 0, "youtube", [](auto) {});
    NativeManager::NativeBridge()->ShowYoutube(link);
  });
}

void LobbyUtil::GotoMoreApp() {
  if (!ServerManager::isLoaded) {
    engine::Log("SeerverManager is not loaded");
    return;
  }
  const std::string id = ServerManager::Instance()->moreAppIdentifier;
  if (id.empty()) return;
  LeaveGameThroughGate([id] { NativeManager::NativeBridge()->MoreApp(id); });
}
