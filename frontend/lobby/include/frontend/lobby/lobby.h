#pragma once
// Lobby: the game's home. It shows the main menu or the department page (a horizontal row with
// one button per department); a department button plays its narration, fades to black and
// loads the department behind the loading overlay. The page, the row's scroll position and
// whether the page was shown before live for the process, so coming back from a department
// reopens the row where it was left, with an interstitial chance and a fade-in.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/ref.h"
#include "scene/flow/e_scene.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class ScrollView;
class UIRaycaster;
}  // namespace ui
}  // namespace engine

class Lobby : public engine::Component {
 public:
  enum class ELobbyPage { MainMenu = 0, SelectGame = 1 };
  struct SceneNarration {
    EScene scene = EScene::Video;
    std::string key;
    static void Reflect(engine::TypeBuilder<SceneNarration>& t);
  };

  static constexpr float FADE_LOBBY_TO_GAME_TIME = 2.5f;
  static constexpr float CAMERA_WORK_TIME = 2.0f;  // each way
  static constexpr float INTERSTITIAL_WAIT = 2.0f;
  static constexpr float RETURN_FADE_TIME = 1.0f;

  // Process state, kept across scene loads.
  static inline ELobbyPage _page = ELobbyPage::MainMenu;
  static inline float _currentScrollHorizontalNormalize = 0;
  static inline bool _returnedFromGame = false;
  static inline bool _firstOpenSelectGame = true;
  // The start-up popup chain has been started in this process.
  static inline bool _popupChainStarted = false;

  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Button> moreAppButton;
  engine::Ref<engine::ui::Button> settingButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> moreAppV2Button;
  engine::Ref<engine::ui::Button> youtubeButton;
  engine::Ref<engine::GameObject> mainMenu;
  engine::Ref<engine::GameObject> selectGame;
  engine::Ref<engine::ui::UIRaycaster> contentCanvasRaycaster;
  engine::Ref<engine::ui::ScrollView> scroll;
  std::vector<SceneNarration> sceneNarrationKeyList;
  // The department buttons; each carries a ChangeScene naming its scene.
  std::vector<engine::Ref<engine::ui::Button>> gameButtons;

  void OpenMainMenu();
  void OpenSelectGame();
  void StartGame(engine::GameObject* obj);
  void ScrollEvent();
  void OpenSettings();
  void OpenExitAppPopup();
  void GotoMoreAppV2();
  void GotoYoutube();
  void GotoMoreApp();

  void SetTouchEnability(bool isEnable);
  void CameraWork();
  void CameraPrevPosition();
  void InterstitialWithFade(std::function<void()> onEnded);

  bool TouchEnabled() const { return touchEnabled_; }
  // What a quit puts back (also what a test's new process starts from).
  static void ResetProcessState();

  static void Reflect(engine::TypeBuilder<Lobby>& t);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  float ContentX() const;
  void StartPopupChain();

  float _prevScrollX = 0;
  int _scrollDir = 0;
  bool touchEnabled_ = true;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> listeners_;
  engine::ListenerId scrollListener_ = 0;
};
