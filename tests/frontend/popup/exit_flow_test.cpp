// The exit button in a real department scene: a tap pauses and asks; staying resumes play at the
// time scale it had; confirming fades to the lobby, and the back key can no longer ask meanwhile.
// Also: every department scene carries the button, and no scene carries the internet check.
#include "popup_fixture.h"

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "frontend/popup/exit_game_button.h"
#include "scene/flow/e_scene.h"

#include <fstream>
#include <sstream>

namespace popup_test {
namespace {

class ExitFlowTest : public PopupWorld {
 protected:
  void SetUp() override {
    PopupWorld::SetUp();
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
  }
  bool LoadDentistWithLobby() {
    WriteScene("Lobby", R"({"objects": [{"name": "LobbyStandIn"}]})");
    if (!World().LoadScene("Dentist")) return false;
    World().RunSeconds(1);
    return Exit() != nullptr;
  }
  static ExitGameButton* Exit() { return engine::GameObject::FindObjectOfType<ExitGameButton>(); }
  static std::vector<Popup*> Popups() { return engine::GameObject::FindObjectsOfType<Popup>(); }
  static bool ExitHasBackKeyEntry(ExitGameButton* exit) {
    for (const auto& e : BackKey::backKeys)
      if (e.origin.Get() == exit->gameObject()) return true;
    return false;
  }
};

TEST_F(ExitFlowTest, StayResumesPlay) {
  ASSERT_TRUE(LoadDentistWithLobby());
  ExitGameButton* exit = Exit();
  TapUI(exit);
  World().RunFrames(2);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_TRUE(GameManager::IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Asking again while the question is up, or pausing again, changes nothing.
  exit->OnButtonClicked();
  GameManager::Instance()->Pause();
  World().RunFrames(1);
  EXPECT_EQ(Popups().size(), 1u);
  World().RunFrames(10);  // the popup has scaled in although game time stands still
  Popup* popup = Popups()[0];
  TapUI(popup->buttons[1].Get());
  World().RunFrames(2);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(GameManager::IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Dentist");
  EXPECT_TRUE(ExitHasBackKeyEntry(exit));
}

TEST_F(ExitFlowTest, TheBackKeyAsksAndThenStays) {
  ASSERT_TRUE(LoadDentistWithLobby());
  PressBack();  // the bottom entry: the exit button's
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_TRUE(GameManager::IsPause());
  PressBack();  // the popup's entry is on top: its last button, stay
  World().RunFrames(1);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(GameManager::IsPause());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Dentist");
}

// Confirmed within the scene's first seconds, while its own fade-in is still to come.
TEST_F(ExitFlowTest, ConfirmGoesToTheLobby) {
  ASSERT_TRUE(LoadDentistWithLobby());
  ExitGameButton* exit = Exit();
  TapUI(exit);
  World().RunFrames(12);
  ASSERT_EQ(Popups().size(), 1u);
  TapUI(Popups()[0]->buttons[0].Get());
  World().RunFrames(2);
  EXPECT_TRUE(exit->IsLeaving());
  EXPECT_FALSE(GameManager::IsPause());  // the fade runs at normal speed
  EXPECT_FALSE(ExitHasBackKeyEntry(exit));
  EXPECT_FALSE(exit->GetComponent<engine::ui::Button>()->Interactable());
  PressBack();  // during the fade: no second question
  EXPECT_TRUE(Popups().empty());
  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Lobby"; }, 3.5f, "the lobby"));
}

TEST_F(ExitFlowTest, WithoutALobbyTheGameStaysWhereItIs) {
  if (engine::Resources::FindScene("Lobby")) GTEST_SKIP() << "the lobby exists";
  ASSERT_TRUE(World().LoadScene("Dentist"));
  World().RunSeconds(1);
  TapUI(Exit());
  World().RunFrames(12);
  TapUI(Popups()[0]->buttons[0].Get());
  World().RunSeconds(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Dentist");
  EXPECT_FALSE(GameManager::IsPause());
  EXPECT_TRUE(World().Log().Contains("\"Lobby\" does not exist", engine::LogLevel::Error));
  EXPECT_FALSE(Exit()->IsLeaving());
}

std::string SceneText(const std::string& name) {
  auto file = engine::Resources::FindScene(name);
  if (!file) return {};
  std::ifstream in(*file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SceneContent, EveryDepartmentHasTheExitButtonAndNoSceneProbesTheNetwork) {
  for (EScene scene : {EScene::Dentist, EScene::Eye, EScene::Skin, EScene::Pharm, EScene::Xray, EScene::Cold,
                       EScene::Ambulance, EScene::Emergency, EScene::Hospital}) {
    const std::string text = SceneText(SceneName(scene));
    if (text.empty()) continue;  // a department still being built
    SCOPED_TRACE(SceneName(scene));
    EXPECT_NE(text.find("\"ExitGameButton\""), std::string::npos);
    EXPECT_NE(text.find("\"BackKey\""), std::string::npos);
  }
  for (const auto& root : engine::Resources::ContentRoots()) {
    if (!std::filesystem::is_directory(root / "scenes")) continue;
    for (const auto& entry : std::filesystem::directory_iterator(root / "scenes")) {
      SCOPED_TRACE(entry.path().string());
      EXPECT_EQ(SceneText(entry.path().stem().string()).find("InternetCheck"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace popup_test
