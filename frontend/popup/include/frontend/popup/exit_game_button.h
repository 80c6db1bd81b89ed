#pragma once
// ExitGameButton: the in-game exit button of the department scenes. A click pauses the game and
// asks through the "game_quit" popup whether to go back to the lobby; closing the popup either way
// resumes the game, so the fade to the lobby runs at normal speed.
//
// A click while its popup is open, or once the exit has been confirmed, does nothing; confirming
// also takes the button's back-key entry away, so the back key cannot ask again during the fade.
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/ref.h"

class Popup;

class ExitGameButton : public engine::Component {
 public:
  static constexpr float FADE_TIME = 1.0f;

  void OnButtonClicked();
  bool IsAsking() const { return static_cast<bool>(popup_); }
  bool IsLeaving() const { return leaving_; }

  static void Reflect(engine::TypeBuilder<ExitGameButton>& t);

 protected:
  void OnStart() override;

 private:
  void GoToLobby();
  engine::Ref<Popup> popup_;
  bool leaving_ = false;
};
