// The road a child takes on the first launch and on every later one, by touch only.
#include "core/native/admob_controller.h"
#include "dentist/dentist_lobby.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "frontend/intro/popup_policy.h"
#include "frontend/popup/exit_game_button.h"
#include "front_world.h"
#include "scene/flow/change_scene.h"
#include "scene/flow/scene_load_manager.h"

namespace front_test {
namespace {

using engine::ui::Button;

class FirstLaunch : public FrontWorld {
 protected:
  // Intro, consent by touch, lobby.
  bool AcceptConsent() {
    if (!world_->LoadScene("Video") || !WaitForScene("Policy")) return false;
    PopupPolicy* policy = Find<PopupPolicy>();
    if (!policy) return false;
    EXPECT_FALSE(policy->btnOk->Interactable()) << "OK before either toggle";
    Tap(policy->service.Get(), "the terms toggle");
    EXPECT_FALSE(policy->btnOk->Interactable()) << "OK with one toggle";
    Tap(policy->policy.Get(), "the privacy toggle");
    EXPECT_TRUE(policy->btnOk->Interactable()) << "OK with both toggles";
    Tap(policy->btnOk.Get(), "OK");
    return WaitForScene("Lobby");
  }

  Button* DepartmentButton(EScene scene) const {
    for (auto& b : TheLobby()->gameButtons)
      if (b && b->GetComponent<ChangeScene>()->scene == scene) return b.Get();
    return nullptr;
  }
};

TEST_F(FirstLaunch, ConsentOnceThenTheLobbyThenADepartmentAndBack) {
  ASSERT_TRUE(AcceptConsent());
  EXPECT_EQ(engine::Prefs::Shared().GetInt("privacy_policy"), 1);
  ASSERT_TRUE(WaitUnlocked()) << "no promotion server: the first visit unlocks at once";
  Lobby* lobby = TheLobby();
  EXPECT_TRUE(lobby->mainMenu->ActiveInHierarchy());

  // The department page: the row runs to its end and back, locked meanwhile.
  ASSERT_TRUE(Tap(lobby->playButton.Get(), "play"));
  EXPECT_TRUE(lobby->selectGame->ActiveInHierarchy());
  EXPECT_FALSE(lobby->TouchEnabled()) << "locked during the show";
  float furthest = 0;
  ASSERT_TRUE(bot_->Wait([&] {
    furthest = std::max(furthest, lobby->scroll->HorizontalNormalizedPosition());
    return lobby->TouchEnabled();
  }, "the end of the camera show", 6));
  EXPECT_GT(furthest, 0.95f);
  EXPECT_NEAR(lobby->scroll->HorizontalNormalizedPosition(), 0, 0.01f);

  // Leave the row part way along, then start the dentist.
  lobby->scroll->SetHorizontalNormalizedPosition(0.1f);
  world_->RunFrames(1);
  ASSERT_TRUE(Tap(DepartmentButton(EScene::Dentist), "the dentist's card"));
  EXPECT_FALSE(lobby->TouchEnabled());
  world_->RunSeconds(1);
  EXPECT_TRUE(InScene("Lobby")) << "the fade to black takes 2.5 s";
  ASSERT_TRUE(WaitForScene("Dentist", 6));
  EXPECT_TRUE(Find<DentistLobby>());

  // The exit button asks; yes goes back to the lobby: the row where it was left, the
  // interstitial over black, then the fade-in unlocks the page.
  engine::Prefs::Shared().DeleteKey(AdmobController::LAST_INTERSTITIAL_TIME);
  world_->RunSeconds(1);
  ASSERT_TRUE(Tap(Find<ExitGameButton>(), "the exit button"));
  Popup* ask = Find<Popup>();
  ASSERT_TRUE(ask) << "the exit question";
  ASSERT_TRUE(Tap(ask->buttons[0].Get(), "yes"));
  ASSERT_TRUE(WaitForScene("Lobby", 5));
  world_->RunFrames(1);
  lobby = TheLobby();
  EXPECT_TRUE(lobby->selectGame->ActiveInHierarchy());
  EXPECT_NEAR(lobby->scroll->HorizontalNormalizedPosition(), 0.1f, 0.01f);
  EXPECT_FALSE(lobby->TouchEnabled());
  EXPECT_TRUE(engine::Prefs::Shared().HasKey(AdmobController::LAST_INTERSTITIAL_TIME)) << "an interstitial was due";
  world_->RunSeconds(1.5f);
  EXPECT_FALSE(lobby->TouchEnabled()) << "2 s over black after asking for it";
  ASSERT_TRUE(WaitUnlocked());

  // The next launch on this phone goes from the intro straight to the lobby's main page.
  Launch(harness::Launch::Relaunch);
  ASSERT_TRUE(world_->LoadScene("Video"));
  bool sawConsent = false;
  ASSERT_TRUE(world_->RunUntil([&] {
    sawConsent |= engine::SceneManager::ActiveSceneName() == "Policy";
    return InScene("Lobby");
  }, 15, "the lobby"));
  EXPECT_FALSE(sawConsent);
  world_->RunFrames(1);
  EXPECT_TRUE(TheLobby()->mainMenu->ActiveInHierarchy()) << "a new process starts on the main page";
}

TEST_F(FirstLaunch, AnyStoredConsentButOneAsksAgain) {
  for (int stored : {0, 2, -1}) {
    SCOPED_TRACE(stored);
    Launch(harness::Launch::Fresh);
    engine::Prefs::Shared().SetInt("privacy_policy", stored);
    ASSERT_TRUE(world_->LoadScene("Video"));
    ASSERT_TRUE(WaitForScene("Policy"));
  }
}

}  // namespace
}  // namespace front_test
