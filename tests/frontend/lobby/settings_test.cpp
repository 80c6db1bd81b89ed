// The settings panel: its switches and the language survive a restart, and every text on screen
// follows a language switch.
#include "core/data/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/lobby/setting_panel.h"
#include "front_world.h"
#include "scene/ui/language_widgets.h"
#include "scene/ui/small_widgets.h"

namespace front_test {
namespace {

using Vorlin::Module::Sound::SoundManager;

// Works the settings panel by touch and compares what it shows with the state behind it: the mute
// flags, the current language and the word table. The panel is reached through the lobby's
// settings button, and the lobby stays locked until the panel is closed, so a test closes it and
// waits for the unlock before touching the lobby again. Panel pointers belong to one launch; after
// a relaunch the panel must be opened and found anew.
class SettingsTest : public FrontWorld {
 protected:
  bool OpenLobby() { return world_->LoadScene("Lobby") && WaitUnlocked(); }
  // Null when the tap fails or no panel comes up, so callers assert on the result before using it.
  SettingPanel* OpenPanel() {
    if (!Tap(TheLobby()->settingButton.Get(), "the settings button")) return nullptr;
    world_->RunFrames(1);
    return Find<SettingPanel>();
  }
  // Texts on screen that show a word, which do not show it in `language`.
  static std::vector<std::string> TextsNotIn(ELanguage language) {
    // Each entry pairs the key with the text shown, so a failed comparison with the empty list
    // names the wrong texts. Inactive objects are left out, which means a hidden page passes until
    // it is opened.
    std::vector<std::string> wrong;
    for (auto* w : engine::GameObject::FindObjectsOfType<TextByLanguage>(false)) {
      auto* t = w->GetComponent<engine::ui::Text>();
      if (t->text != DataManager::GetWord(w->key, language)) wrong.push_back(w->key + ": " + t->text);
    }
    return wrong;
  }
  static engine::ui::Button* CloseButtonOf(SettingPanel* panel) {
    // Found by object name, as the panel holds several buttons; null if no active one has it.
    for (auto* b : panel->gameObject()->GetComponentsInChildren<engine::ui::Button>(false))
      if (b->gameObject()->Name() == "CloseButton") return b;
    return nullptr;
  }
  static std::string LanguageText(SettingPanel* panel) { return panel->languageText->text; }
};

TEST_F(SettingsTest, SwitchesAndLanguageSurviveARestart) {
  ASSERT_TRUE(OpenLobby());
  SettingPanel* panel = OpenPanel();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(TheLobby()->TouchEnabled()) << "the lobby waits while the panel is open";
  EXPECT_TRUE(panel->soundSwitch->IsOn());
  EXPECT_TRUE(panel->bgmSwitch->IsOn());
  EXPECT_FALSE(panel->languageObj->ActiveSelf());

  // Sound is switched once and music twice, so after the restart one must come back muted and the
  // other on. A store that kept just the last tap, or mixed the two up, would fail.
  ASSERT_TRUE(Tap(panel->soundBtn.Get(), "the sound switch"));
  EXPECT_FALSE(panel->soundSwitch->IsOn());
  EXPECT_TRUE(SoundManager::Instance()->IsMuteSound());
  ASSERT_TRUE(Tap(panel->bgmBtn.Get(), "the music switch"));
  ASSERT_TRUE(Tap(panel->bgmBtn.Get(), "the music switch again"));
  EXPECT_TRUE(panel->bgmSwitch->IsOn());
  EXPECT_FALSE(SoundManager::Instance()->IsMuteBgm());

  // The language list opens and shuts from its button; a language in it closes it.
  ASSERT_TRUE(Tap(panel->languageBtn.Get(), "the language button"));
  EXPECT_TRUE(panel->languageObj->ActiveSelf());
  ASSERT_TRUE(Tap(panel->languageBtn.Get(), "the language button again"));
  EXPECT_FALSE(panel->languageObj->ActiveSelf());
  ASSERT_TRUE(Tap(panel->languageBtn.Get(), "the language button a third time"));
  // Collected while the list is open, because inactive buttons are not returned.
  auto buttons = panel->languageObj->GetComponentsInChildren<engine::ui::Button>(false);
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_TRUE(Tap(buttons[0], "Korean"));
  EXPECT_FALSE(panel->languageObj->ActiveSelf());
  EXPECT_EQ(GameManager::Language(), ELanguage::Korean);
  EXPECT_EQ(LanguageText(panel), "한국어");

  ASSERT_TRUE(Tap(CloseButtonOf(panel), "close"));
  ASSERT_TRUE(WaitUnlocked());
  EXPECT_FALSE(Find<SettingPanel>());

  // Same preference store, new world. Launch writes the language only on a fresh store, so the
  // Korean found below can only be what the panel saved.
  Launch(harness::Launch::Relaunch);
  ASSERT_TRUE(OpenLobby());
  EXPECT_EQ(GameManager::Language(), ELanguage::Korean);
  EXPECT_TRUE(SoundManager::Instance()->IsMuteSound());
  EXPECT_FALSE(SoundManager::Instance()->IsMuteBgm());
  panel = OpenPanel();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->soundSwitch->IsOn());
  EXPECT_TRUE(panel->bgmSwitch->IsOn());
  EXPECT_EQ(LanguageText(panel), "한국어");
}

TEST_F(SettingsTest, EveryTextOnScreenFollowsALanguageSwitch) {
  ASSERT_TRUE(OpenLobby());
  EXPECT_EQ(TextsNotIn(ELanguage::English), std::vector<std::string>{});
  SettingPanel* panel = OpenPanel();
  ASSERT_TRUE(panel);
  // Korean comes first because the lobby starts in English; that way both passes are real changes.
  for (ELanguage language : {ELanguage::Korean, ELanguage::English}) {
    SCOPED_TRACE(int(language));
    ASSERT_TRUE(Tap(panel->languageBtn.Get(), "the language button"));
    auto buttons = panel->languageObj->GetComponentsInChildren<engine::ui::Button>(false);
    // The language's number is also its button's place in the list: Korean 0, English 1.
    // Reordering either one breaks this tap.
    ASSERT_TRUE(Tap(buttons[int(language)], "a language"));
    EXPECT_EQ(TextsNotIn(language), std::vector<std::string>{}) << "lobby and panel";
    EXPECT_EQ(LanguageText(panel), DataManager::GetWord("cur_language", language));
  }
  // The department page was hidden during the switches; it shows the language when it opens.
  ASSERT_TRUE(Tap(CloseButtonOf(panel), "close"));
  ASSERT_TRUE(WaitUnlocked());
  ASSERT_TRUE(Tap(TheLobby()->playButton.Get(), "play"));
  // The last pass left English. The page's texts can be checked only now, since hidden ones are
  // not collected.
  EXPECT_EQ(TextsNotIn(ELanguage::English), std::vector<std::string>{}) << "department page";
}

}  // namespace
}  // namespace front_test
