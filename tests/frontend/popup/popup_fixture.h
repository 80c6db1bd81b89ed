#pragma once
// The popups' test world: every type of the game, a preference store and a fake native plug-in
// of its own, and a scratch content root searched before content/ (for stand-in scenes and
// tables). Statics of the popups are put back before and after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_types.h"
#include "core/data/data_manager.h"
#include "core/data_initializer.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "frontend/popup/back_key.h"
#include "frontend/popup/popup_controller.h"
#include "harness/bot.h"
#include "harness/headless_world.h"
#include "harness/scratch_dir.h"

namespace popup_test {

class PopupWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<harness::ScratchDir>("hp-popup-test");
    engine::Prefs::SetDirectory(scratch_->Path() / "prefs");
    engine::Prefs::Shared().SetInt("language_prefs", 1);
    ResetStatics();
    plugin_ = engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    std::filesystem::create_directories(ContentDir() / "scenes");
    std::filesystem::create_directories(ContentDir() / "resources" / "Xml");
    harness::HeadlessWorldOptions options;
    options.registerTypes = [] { app::RegisterAppTypes(); };
    options.contentRoots = {ContentDir()};
    for (const auto& root : engine::Resources::ContentRoots()) options.contentRoots.push_back(root);
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    GameManager::SetLanguageValue(ELanguage::English);
    DataManager::Init();
  }

  void TearDown() override {
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    ResetStatics();
    scratch_.reset();
  }

  static void ResetStatics() {
    BackKey::Reset();
    PopupController::popupConfigs.clear();
    GameManager::SetIsPause(false);
    GameManager::SetApplicationQuit(false);
    DataInitializer::initialized = false;
  }

  std::filesystem::path ContentDir() const { return scratch_->Path() / "content"; }
  void WriteScene(const std::string& name, const std::string& json) const {
    std::ofstream(ContentDir() / "scenes" / (name + ".json")) << json;
  }

  // Taps the middle of a UI element the way a finger would.
  void TapUI(engine::Component* c) {
    harness::Bot bot(World());
    World().TapScreen(bot.ScreenCentre(c->GetComponent<engine::ui::UIRect>()));
  }
  void PressUI(engine::Component* c) {
    harness::Bot bot(World());
    World().PressScreen(bot.ScreenCentre(c->GetComponent<engine::ui::UIRect>()));
  }
  // The back key pressed and let go, and the frames that see both.
  void PressBack() {
    engine::Input::PressKey(engine::Key::Back);
    World().RunFrames(1);
    engine::Input::ReleaseKey(engine::Key::Back);
    World().RunFrames(1);
  }

  harness::HeadlessWorld& World() { return *world_; }

  std::unique_ptr<harness::ScratchDir> scratch_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
};

}  // namespace popup_test
