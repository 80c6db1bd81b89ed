// Ways out: the back key closes the settings, then asks whether to quit; every page outside
// the game waits behind the parental gate.
#include "core/game_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "frontend/intro/legal_pages.h"
#include "frontend/intro/popup_policy.h"
#include "frontend/lobby/setting_panel.h"
#include "frontend/popup/parent_gate.h"
#include "front_world.h"

namespace front_test {
namespace {

class Leaving : public FrontWorld {
 protected:
  bool OpenLobby() { return world_->LoadScene("Lobby") && WaitUnlocked(); }
  static int PopupCount() { return int(engine::GameObject::FindObjectsOfType<Popup>(false).size()); }
};

TEST_F(Leaving, TheBackKeyClosesTheSettingsThenAsksToQuit) {
  ASSERT_TRUE(OpenLobby());
  ASSERT_TRUE(Tap(TheLobby()->settingButton.Get(), "settings"));
  world_->RunFrames(1);
  ASSERT_TRUE(Find<SettingPanel>());

  PressBack();
  EXPECT_FALSE(Find<SettingPanel>()) << "the panel goes first";
  EXPECT_EQ(PopupCount(), 0);
  EXPECT_TRUE(TheLobby()->TouchEnabled());

  PressBack();
  EXPECT_EQ(PopupCount(), 1) << "then the exit question";
  EXPECT_TRUE(GameManager::IsPause());
  TheLobby()->OpenExitAppPopup();  // the close button as well, in the same moment
  world_->RunFrames(1);
  EXPECT_EQ(PopupCount(), 1) << "one question at a time";

  PressBack();  // no: the question goes, the game goes on
  EXPECT_EQ(PopupCount(), 0);
  EXPECT_FALSE(GameManager::IsPause());
  EXPECT_FALSE(engine::Application::IsQuitRequested());

  ASSERT_TRUE(Tap(TheLobby()->closeButton.Get(), "the close button"));
  Popup* ask = Find<Popup>();
  ASSERT_TRUE(ask);
  ASSERT_TRUE(Tap(ask->buttons[0].Get(), "yes"));
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  engine::Application::ClearQuitRequest();
}

TEST_F(Leaving, WhileTheLobbyIsLockedTheBackKeyDoesNotAsk) {
  ASSERT_TRUE(OpenLobby());
  Lobby* lobby = TheLobby();
  // Locks and unlocks as the popup chain, the settings and the camera show give them; an
  // unlock repeated (the panel's close button and the back key in one frame) must not leave a
  // second entry that a single lock would miss.
  struct Case {
    std::vector<bool> calls;
    bool asks;
  } cases[] = {{{false}, false}, {{false, true}, true}, {{true, true, false}, false}, {{false, true, true}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.calls));
    for (bool enable : c.calls) lobby->SetTouchEnability(enable);
    PressBack();
    EXPECT_EQ(PopupCount(), c.asks ? 1 : 0);
    if (Popup* ask = Find<Popup>()) ask->ClickLastButton();
    world_->RunFrames(1);
    lobby->SetTouchEnability(true);
  }
}

// The privacy page from the settings and both pages from the consent: nothing opens until the
// gate is passed, closing the gate opens nothing, passing it opens the page of the language.
TEST_F(Leaving, OutsidePagesWaitForTheParentalGate) {
  for (ELanguage language : {ELanguage::English, ELanguage::Korean}) {
    SCOPED_TRACE(int(language));
    Launch(harness::Launch::Fresh, language == ELanguage::English);
    ASSERT_TRUE(world_->LoadScene("Policy"));
    world_->RunFrames(1);
    PopupPolicy* policy = Find<PopupPolicy>();
    ASSERT_TRUE(Tap(policy->serviceRead.Get(), "read the terms"));
    ParentGate* gate = Find<ParentGate>();
    ASSERT_TRUE(gate);
    EXPECT_TRUE(opened_.empty());
    gate->Close();
    world_->RunFrames(2);
    EXPECT_FALSE(Find<ParentGate>());
    EXPECT_TRUE(opened_.empty()) << "a closed gate opens nothing";

    ASSERT_TRUE(Tap(policy->policyRead.Get(), "read the privacy policy"));
    gate = Find<ParentGate>();
    ASSERT_TRUE(gate);
    gate->onSuccess();  // a grown-up held the right colour
    world_->RunFrames(2);
    EXPECT_EQ(opened_, std::vector<std::string>{LegalPages::PrivacyUrl(language)});
  }
  EXPECT_NE(LegalPages::PrivacyUrl(ELanguage::English), LegalPages::PrivacyUrl(ELanguage::Korean));
}

}  // namespace
}  // namespace front_test
