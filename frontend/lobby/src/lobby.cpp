/*
 * Runs the lobby from entry to the start of a department. OnStart reads the static page state to
 * choose between the main menu and a return to the department row, and StartGame stores the scroll
 * position that the return restores. Anything that must not be interrupted (camera tour,
 * interstitial, settings, department start) locks input through SetTouchEnability and unlocks it
 * from a completion callback or on failure. A successful StartGame never unlocks, because the
 * scene is about to be replaced.
 */
#include "frontend/lobby/lobby.h"

#include "core/native/admob_controller.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine/waits.h"
#include "engine/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"
#include "frontend/lobby/lobby_util.h"
#include "frontend/lobby/setting_panel.h"
#include "frontend/popup/back_key.h"
#include "scene/flow/change_scene.h"
#include "scene/flow/loading.h"
#include "scene/flow/scene_load_manager.h"

void Lobby::SceneNarration::Reflect(engine::TypeBuilder<SceneNarration>& t) {
  t.Field("scene", &SceneNarration::scene).Field("key", &SceneNarration::key);
}

void Lobby::Reflect(engine::TypeBuilder<Lobby>& t) {
  t.Field("playButton", &Lobby::playButton)
      .Field("moreAppButton", &Lobby::moreAppButton)
      .Field("settingButton", &Lobby::settingButton)
      .Field("closeButton", &Lobby::closeButton)
      .Field("moreAppV2Button", &Lobby::moreAppV2Button)
      .Field("youtubeButton", &Lobby::youtubeButton)
      .Field("mainMenu", &Lobby::mainMenu)
      .Field("selectGame", &Lobby::selectGame)
      .Field("contentCanvasRaycaster", &Lobby::contentCanvasRaycaster)
      .Field("scroll", &Lobby::scroll)
      .Field("sceneNarrationKeyList", &Lobby::sceneNarrationKeyList)
      .Field("gameButtons", &Lobby::gameButtons)
      .Method("OpenMainMenu", &Lobby::OpenMainMenu)
      .Method("OpenSelectGame", &Lobby::OpenSelectGame)
      .Method("OpenSettings", &Lobby::OpenSettings)
      .Method("OpenExitAppPopup", &Lobby::OpenExitAppPopup)
      .Method("GotoMoreAppV2", &Lobby::GotoMoreAppV2)
      .Method("GotoYoutube", &Lobby::GotoYoutube)
      .Method("GotoMoreApp", &Lobby::GotoMoreApp);
}

void Lobby::ResetProcessState() {
  _page = ELobbyPage::MainMenu;
  _currentScrollHorizontalNormalize = 0;
  _returnedFromGame = false;
  _firstOpenSelectGame = true;
  _popupChainStarted = false;
}

// Gives 0 when the scroll view or its content is missing, so ScrollEvent then sees no movement.
float Lobby::ContentX() const {
  return scroll && scroll->content ? scroll->content->AnchoredPosition().x : 0.f;
}

void Lobby::OnStart() {
  for (auto& ref : gameButtons) {
    engine::ui::Button* button = ref.Get();
    if (!button) continue;
    engine::GameObject* obj = button->gameObject();
    listeners_.emplace_back(button, button->onClick.AddListener([this, obj] { StartGame(obj); }, this));
  }
  if (scroll) scrollListener_ = scroll->onValueChanged.AddListener([this](engine::Vec2) { ScrollEvent(); }, this);

  // The starting point for ScrollEvent's first comparison.
  _prevScrollX = ContentX();
  // Time scale outlives a scene, so a slowed or stopped game is set back to normal speed here.
  engine::Time::SetTimeScale(1);
  VorlinExtensionMethod::PlaySoundKey("bgm_lobby");
  AdmobController::HideBannerAds();
  // The page is still SelectGame only if the row was open when the last lobby was left, so this is
  // a return. The flag must be set before OpenSelectGame, which reads it.
  if (_page == ELobbyPage::SelectGame) {
    _returnedFromGame = true;
    OpenSelectGame();
  } else {
    VorlinExtensionMethod::PlaySoundKey("title");
    OpenMainMenu();
    // Locked only if the chain has yet to run: StartPopupChain returns early on later visits and
    // would not unlock.
    if (!_popupChainStarted) SetTouchEnability(false);
    StartPopupChain();
  }
  // THE SHOW LOG of the promotion server goes here once its client exists.
}

void Lobby::StartPopupChain() {
  if (_popupChainStarted) return;
  _popupChainStarted = true;
  // THE START-UP POPUP CHAIN starts here and unlocks the lobby when it reports done. There is
  // no promotion server client yet, so it is done at once, as when the server cannot be reached.
  SetTouchEnability(true);
}

void Lobby::OnDestroy() {
  // A button may be destroyed before the lobby, so each Ref is tested before its listener is
  // removed.
  for (auto& [button, id] : listeners_)
    if (button) button->onClick.RemoveListener(id);
  listeners_.clear();
  if (scroll && scrollListener_) scroll->onValueChanged.RemoveListener(scrollListener_);
}

// The lock is a flag, not a counter: after two locks a single unlock frees everything. Whoever
// locks must therefore not rely on another caller's lock still holding.
void Lobby::SetTouchEnability(bool isEnable) {
  const bool changed = isEnable != touchEnabled_;
  touchEnabled_ = isEnable;
  for (auto* b : {playButton.Get(), moreAppV2Button.Get(), youtubeButton.Get(), settingButton.Get(), closeButton.Get()})
    if (b) b->SetEnabled(isEnable);
  if (contentCanvasRaycaster) contentCanvasRaycaster->SetEnabled(isEnable);
  // The close button's back-key entry follows the lock. Only on a change: a repeated unlock
  // would leave two entries, and one lock would then not take the back key away.
  BackKey* key = closeButton ? closeButton->GetComponent<BackKey>() : nullptr;
  if (key && changed) isEnable ? key->AddBackKey() : key->RemoveBackKey();
}

void Lobby::OpenMainMenu() {
  _page = ELobbyPage::MainMenu;
  if (mainMenu) mainMenu->SetActive(true);
  if (selectGame) selectGame->SetActive(false);
}

void Lobby::OpenSelectGame() {
  _page = ELobbyPage::SelectGame;
  if (mainMenu) mainMenu->SetActive(false);
  if (selectGame) selectGame->SetActive(true);
  // The first opening in a process takes the camera tour and returns early, skipping the scroll
  // restore and the interstitial. Later openings go straight to the saved position.
  if (_firstOpenSelectGame) {
    VorlinExtensionMethod::PlaySoundKey("select_character_intro");
    _firstOpenSelectGame = false;
    CameraWork();
    return;
  }
  CameraPrevPosition();
  if (_returnedFromGame) {
    // Cleared first, so going to the main menu and back to the row does not bring another
    // interstitial chance.
    _returnedFromGame = false;
    SetTouchEnability(false);
    InterstitialWithFade([this] { SetTouchEnability(true); });
  }
}

// Shows the whole row once: the position runs from 0 to 1 in 2 seconds and back to 0 in another 2,
// so touch stays locked for about 4 seconds. Without a scroll view it unlocks at once.
void Lobby::CameraWork() {
  SetTouchEnability(false);
  if (!scroll) {
    SetTouchEnability(true);
    return;
  }
  scroll->SetHorizontalNormalizedPosition(0);
  engine::tween::To<float>(
      this, [this] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.f; },
      [this](float x) {
        if (scroll) scroll->SetHorizontalNormalizedPosition(x);
      },
      1.f, CAMERA_WORK_TIME)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete([this] { SetTouchEnability(true); });
}

void Lobby::CameraPrevPosition() {
  if (scroll) scroll->SetHorizontalNormalizedPosition(_currentScrollHorizontalNormalize);
  // Read after the jump, so the next ScrollEvent measures from the restored position.
  _prevScrollX = ContentX();
}

namespace {
engine::Routine CInterstitialWithFade(engine::Ref<Lobby> self, std::function<void()> onEnded) {
  if (AdmobController::ShouldWatchInterstitial()) {
    // The wait is a fixed time and does not follow the ad's end: begun at game time 10.0, it ends
    // at the first check past 12.0.
    const double until = engine::Time::GameTimePrecise() + Lobby::INTERSTITIAL_WAIT;
    AdmobController::ShowInterstitialAds();
    co_await engine::WaitUntil([until] { return engine::Time::GameTimePrecise() > until; });
  }
  // At least one frame passes before the fade-in, with or without an ad.
  co_await engine::NextFrame();
  // The fade outlives the scene: a lobby left before it ends is not called back.
  Util::Instance()->FadeIn(Lobby::RETURN_FADE_TIME, [self, onEnded = std::move(onEnded)] {
    if (self && onEnded) onEnded();
  });
}
}  // namespace

void Lobby::InterstitialWithFade(std::function<void()> onEnded) { StartRoutine(CInterstitialWithFade(engine::Ref<Lobby>(this), std::move(onEnded))); }

// Locks input, saves the scroll position, plays the narration and leaves for the button's scene.
// The order after that is fade to black, load, activate, and only then hide the loading overlay,
// so the overlay covers the whole change.
void Lobby::StartGame(engine::GameObject* obj) {
  if (!obj) return;
  SetTouchEnability(false);
  if (contentCanvasRaycaster) contentCanvasRaycaster->SetEnabled(false);
  VorlinExtensionMethod::PlaySoundKey("select_character");
  // Saved before the lobby goes away; leaving at 0.4 makes CameraPrevPosition reopen the row at
  // 0.4.
  if (scroll) _currentScrollHorizontalNormalize = scroll->HorizontalNormalizedPosition();
  auto* change = obj->GetComponent<ChangeScene>();
  if (!change) {
    engine::LogError("Lobby: the department button \"{}\" has no ChangeScene", obj->Name());
    // No scene change follows, so the lobby has to become usable again.
    SetTouchEnability(true);
    return;
  }
  const EScene target = change->scene;
  // The first row naming the scene wins; with no such row the department starts without narration.
  for (const auto& row : sceneNarrationKeyList) {
    if (row.scene == target) {
      VorlinExtensionMethod::PlaySoundKey(row.key);
      break;
    }
  }
  Loading::Show();
  // Only the target is captured, so neither callback needs the lobby to be alive.
  Util::Instance()->FadeOut(FADE_LOBBY_TO_GAME_TIME, [target] {
    SceneLoadManager::Instance()->LoadSceneAsync(target, false, [] {
      SceneLoadManager::Instance()->ActiveScene();
      Loading::Hide();
    });
  });
}

// Plays the drag sound once per change of direction, not per event. With content x going 0, -10,
// -25, -20 it sounds at -10 and again at -20. The direction starts at 0, so the first movement
// sounds either way, and an unchanged x does nothing.
void Lobby::ScrollEvent() {
  const float x = ContentX();
  if (_prevScrollX > x && _scrollDir != -1) {
    _scrollDir = -1;
    VorlinExtensionMethod::PlaySoundKey("scroll_drag");
  } else if (_prevScrollX < x && _scrollDir != 1) {
    _scrollDir = 1;
    VorlinExtensionMethod::PlaySoundKey("scroll_drag");
  }
  _prevScrollX = x;
}

void Lobby::OpenSettings() {
  SetTouchEnability(false);
  SettingPanel* panel = LobbyUtil::OpenSettingUI();
  // With no panel there is no onClosed to unlock the lobby, so it is done here.
  if (!panel) {
    SetTouchEnability(true);
    return;
  }
  // The panel may close after the lobby is gone; the Ref turns that call into nothing.
  engine::Ref<Lobby> self(this);
  panel->onClosed = [self] {
    if (self) self->SetTouchEnability(true);
  };
}

void Lobby::OpenExitAppPopup() { LobbyUtil::OpenExitAppPopup(); }
void Lobby::GotoMoreAppV2() { LobbyUtil::GotoMoreAppV2(); }
void Lobby::GotoYoutube() { LobbyUtil::GotoYoutube(); }
void Lobby::GotoMoreApp() { LobbyUtil::GotoMoreApp(); }
