/*
 * Ties three reflected types to registry names, including the row type of Lobby's narration list.
 */
#include "frontend/lobby/lobby_types.h"

#include "frontend/lobby/lobby.h"
#include "frontend/lobby/setting_panel.h"

void RegisterLobbyTypes() {
  engine::Registry::Register<Lobby::SceneNarration>("Lobby.SceneNarration");
  engine::Registry::Register<Lobby>("Lobby");
  engine::Registry::Register<SettingPanel>("SettingPanel");
}
