#include "frontend/lobby/lobby_util.h"

#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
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

void LobbyUtil::OpenExitAppPopup() {
  // THE EXIT POPUP ("game_quit": pause, button 0 quits, resume when it goes) opens here once the
  // popup module is in the game.
  engine::Log("LobbyUtil: the exit popup is not in this build yet");
}

// Both links need the promotion server's start-up reply, which this build has not got: with no
// reply they do nothing.
void LobbyUtil::GotoMoreAppV2() { engine::Log("LobbyUtil: no start-up reply, no featured app"); }
void LobbyUtil::GotoYoutube() { engine::Log("LobbyUtil: no start-up reply, no video channel"); }
void LobbyUtil::GotoMoreApp() { engine::Log("SeerverManager is not loaded"); }
