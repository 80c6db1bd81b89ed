#pragma once
// SettingPanel: sound and music switches, the language list and the privacy page. The opener
// sets onClosed; Close runs it once and removes the panel.
#include <functional>

#include "core/game_manager.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class OnOffSwitch;

class SettingPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> darkBtn;
  engine::Ref<engine::ui::Button> soundBtn;
  engine::Ref<engine::ui::Button> bgmBtn;
  engine::Ref<engine::ui::Button> languageBtn;
  engine::Ref<engine::ui::Button> privacyBtn;
  engine::Ref<engine::GameObject> languageObj;
  engine::Ref<engine::ui::Text> languageText;
  engine::Ref<OnOffSwitch> soundSwitch;
  engine::Ref<OnOffSwitch> bgmSwitch;

  std::function<void()> onClosed;

  void OnButtonClicked(engine::ui::Button* btn);
  void TryChangeLanguage(ELanguage language);
  void UpdateUI();
  void UpdateLanguage(ELanguage language);
  void Close();

  static void Reflect(engine::TypeBuilder<SettingPanel>& t);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId languageListener_ = 0;
  bool closed_ = false;
};
