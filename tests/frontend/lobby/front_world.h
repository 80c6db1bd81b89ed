#pragma once
// The front end's test world: every type the lobby's scenes and the dentist need, the desktop
// stand-in of the plug-in as a headless run has it (the intro ends on the next frame, an
// interstitial closes again at once), and a preference store of the test's own that a relaunch
// reads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_types.h"
#include "core/data_initializer.h"
#include "dentist/dentist_types.h"
#include "engine/game_object.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/ui_rect.h"
#include "frontend/intro/intro_types.h"
#include "frontend/lobby/lobby.h"
#include "frontend/lobby/lobby_types.h"
#include "frontend/popup/back_key.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/popup/popup_types.h"
#include "harness/bot.h"
#include "harness/headless_world.h"
#include "harness/process_reset.h"
#include "harness/scratch_dir.h"
#include "scene/scene_types.h"

namespace front_test {

inline void RegisterAllTypes() {
  RegisterCoreTypes();
  RegisterSceneTypes();
  RegisterDentistTypes();
  RegisterIntroTypes();
  RegisterLobbyTypes();
  RegisterFrontendPopupTypes();
}

class FrontWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs_ = std::make_unique<harness::ScratchDir>("hp-front-prefs");
    harness::AddProcessReset("front end", [](harness::Launch) {
      Lobby::ResetProcessState();
      BackKey::Reset();
      PopupController::popupConfigs.clear();
      GameManager::SetIsPause(false);
      GameManager::SetApplicationQuit(false);
      DataInitializer::initialized = false;
    });
    Launch(harness::Launch::Fresh);
  }

  void TearDown() override {
    world_.reset();
    harness::ResetProcessState();
    harness::RemoveProcessReset("front end");
    prefs_.reset();
  }

  // Starts the game as a phone would: a new process on this test's preference store, the
  // first scene loaded. Korean unless English is asked for on a fresh store.
  void Launch(harness::Launch launch, bool english = true) {
    world_.reset();
    opened_.clear();
    harness::ResetProcessState({launch, prefs_->Path()});
    if (launch == harness::Launch::Fresh) engine::Prefs::Shared().SetInt("language_prefs", english ? 1 : 0);
    engine::native::DesktopPluginOptions plugin;
    plugin.headless = true;
    plugin.introSeconds = 0;
    plugin.opener = [this](const std::string& url) {
      opened_.push_back(url);
      return true;
    };
    engine::native::DesktopPlugin::Install(plugin);
    harness::HeadlessWorldOptions options;
    options.registerTypes = RegisterAllTypes;
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    bot_ = std::make_unique<harness::Bot>(*world_);
  }

  bool InScene(const std::string& name) const {
    return engine::SceneManager::ActiveSceneName() == name && !engine::SceneManager::IsLoadPending();
  }
  bool WaitForScene(const std::string& name, float seconds = 15) {
    return world_->RunUntil([&] { return InScene(name); }, seconds, "the scene " + name);
  }

  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  static engine::ui::UIRect* RectOf(const engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::ui::UIRect>() : nullptr;
  }
  bool Tap(const engine::Component* c, const std::string& what) { return bot_->TapUI(RectOf(c), what); }

  Lobby* TheLobby() const { return Find<Lobby>(); }
  // From the frame after a load, when the lobby has started (its lock starts out open).
  bool WaitUnlocked() {
    world_->RunFrames(1);
    return bot_->Wait([&] { return TheLobby() && TheLobby()->TouchEnabled(); }, "the lobby taking touches", 10);
  }

  // The back key pressed and let go, and the frames that see both.
  void PressBack() {
    engine::Input::PressKey(engine::Key::Back);
    world_->RunFrames(1);
    engine::Input::ReleaseKey(engine::Key::Back);
    world_->RunFrames(1);
  }

  std::unique_ptr<harness::ScratchDir> prefs_;
  std::unique_ptr<harness::HeadlessWorld> world_;
  std::unique_ptr<harness::Bot> bot_;
  std::vector<std::string> opened_;
};

}  // namespace front_test
