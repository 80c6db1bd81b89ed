#include "frontend/lobby/lobby_util.h"

#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/platform/application.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/intro/legal_pages.h"
#include "frontend/lobby/setting_panel.h"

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

// Both links need the promotion server's start-up reply, which this build has not got: with no
// reply they do nothing.
void LobbyUtil::GotoMoreAppV2() { engine::Log("LobbyUtil: no start-up reply, no featured app"); }
void LobbyUtil::GotoYoutube() { engine::Log("LobbyUtil: no start-up reply, no video channel"); }
void LobbyUtil::GotoMoreApp() { engine::Log("SeerverManager is not loaded"); }
