#pragma once
// LobbyUtil: the lobby's actions that other screens share: the settings panel, the privacy
// page, the exit popup and the links out of the game.
#include <memory>

#include "engine/ref.h"
#include "engine/resources.h"

class Popup;
class SettingPanel;

class LobbyUtil {
 public:
  static constexpr const char* SETTINGS_TEMPLATE = "Settings";

  // A new settings panel from the "Settings" template (loaded once and kept); null when the
  // template is missing.
  static SettingPanel* OpenSettingUI();
  static void OpenPrivacy();
  static void OpenExitAppPopup();
  static void GotoMoreAppV2();
  static void GotoYoutube();
  static void GotoMoreApp();

  static inline std::shared_ptr<const engine::Template> settingTemplate;

 private:
  static inline engine::Ref<Popup> exitPopup_;
};
