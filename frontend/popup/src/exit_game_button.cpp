#include "frontend/popup/exit_game_button.h"

#include "core/game_manager.h"
#include "core/input/input_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "frontend/popup/back_key.h"
#include "frontend/popup/popup_controller.h"
#include "scene/flow/scene_change_fade.h"
#include "scene/flow/e_scene.h"

using Vorlin::Module::Input::InputManager;

void ExitGameButton::OnStart() {
  if (auto* button = GetComponent<engine::ui::Button>())
    button->onClick.AddListener([this] { OnButtonClicked(); }, this);
}

void ExitGameButton::OnButtonClicked() {
  if (popup_ || leaving_) return;
  GameManager::Instance()->Pause();
  if (InputManager* input = InputManager::Instance()) input->CancelInputTarget();
  Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
  if (!popup) {
    // Nothing to ask with: the game goes on.
    GameManager::Instance()->Resume();
    return;
  }
  popup_ = popup;
  popup->onPopupDestroyed.AddListener([] { GameManager::Instance()->Resume(); }, this);
  popup->SetButtonAction(0, [self = engine::Ref<ExitGameButton>(this)] {
    if (ExitGameButton* button = self.Get()) button->GoToLobby();
  });
  popup->SetButtonAction(1, [] { VorlinExtensionMethod::PlaySoundKey("ui_click"); });
}

void ExitGameButton::GoToLobby() {
  VorlinExtensionMethod::PlaySoundKey("ui_click");
  const std::string lobby = SceneName(EScene::Lobby);
  if (!engine::Resources::FindScene(lobby)) {
    // Better to stay in the game than to fade to black over a scene that cannot load.
    engine::LogError("the scene \"{}\" does not exist; the game stays where it is", lobby);
    return;
  }
  leaving_ = true;
  if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(false);
  if (auto* key = GetComponent<BackKey>()) key->SetEnabled(false);
  // The load happens even when a fade the scene had asked for earlier replaces this one.
  FadeOutThenLoad(lobby, FADE_TIME);
}

void ExitGameButton::Reflect(engine::TypeBuilder<ExitGameButton>& t) {
  t.Method("OnButtonClicked", &ExitGameButton::OnButtonClicked);
}
