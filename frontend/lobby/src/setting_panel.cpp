/*
 * Connects the settings buttons to state kept elsewhere: the mute flags live in SoundManager and
 * the language in GameManager, so the panel holds no copy and redraws by reading them back. The
 * main buttons share one handler that tells them apart by pointer, while each entry of the
 * language list carries its own language. A chosen language returns through onLanguageChanged,
 * which refreshes the caption while the panel is enabled. Closing reports to onClosed first and
 * then destroys the object.
 */
#include "frontend/lobby/setting_panel.h"

#include "core/data/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/lobby/lobby_util.h"
#include "scene/ui/small_widgets.h"

using Vorlin::Module::Sound::SoundManager;

void SettingPanel::Reflect(engine::TypeBuilder<SettingPanel>& t) {
  t.Field("darkBtn", &SettingPanel::darkBtn)
      .Field("soundBtn", &SettingPanel::soundBtn)
      .Field("bgmBtn", &SettingPanel::bgmBtn)
      .Field("languageBtn", &SettingPanel::languageBtn)
      .Field("privacyBtn", &SettingPanel::privacyBtn)
      .Field("languageObj", &SettingPanel::languageObj)
      .Field("languageText", &SettingPanel::languageText)
      .Field("soundSwitch", &SettingPanel::soundSwitch)
      .Field("bgmSwitch", &SettingPanel::bgmSwitch)
      .Method("UpdateUI", &SettingPanel::UpdateUI)
      .Method("Close", &SettingPanel::Close);
}

void SettingPanel::OnStart() {
  UpdateUI();
  // References left unset in the scene are skipped. Each lambda keeps its own b, which
  // OnButtonClicked compares with the fields.
  for (auto* b : {soundBtn.Get(), bgmBtn.Get(), languageBtn.Get(), privacyBtn.Get(), darkBtn.Get()})
    if (b) b->onClick.AddListener([this, b] { OnButtonClicked(b); }, this);
  if (languageObj) {
    // Only the language buttons shown now take part, in tree order: Korean first.
    int i = 0;
    for (auto* b : languageObj->GetComponentsInChildren<engine::ui::Button>(false)) {
      // The language comes from position alone: the first shown button gets value 0, the second 1.
      // Hiding or reordering a button therefore shifts the languages of those after it.
      const auto language = ELanguage(i++);
      b->onClick.AddListener([this, language] { TryChangeLanguage(language); }, this);
    }
    // The list is shown to be wired; it opens from the language button.
    languageObj->SetActive(false);
  }
  // The listener only hears later changes, so the caption is filled once here.
  UpdateLanguage(GameManager::Language());
}

void SettingPanel::OnEnable() {
  languageListener_ = GameManager::onLanguageChanged.AddListener([this](ELanguage l) { UpdateLanguage(l); }, this);
}

void SettingPanel::OnDisable() {
  GameManager::onLanguageChanged.RemoveListener(languageListener_);
  languageListener_ = 0;
}

void SettingPanel::UpdateUI() {
  SoundManager* sound = SoundManager::Instance();
  // The switches show "on" while the flags say "muted", hence the negation.
  if (soundSwitch) soundSwitch->SetEnabled(!sound->IsMuteSound());
  if (bgmSwitch) bgmSwitch->SetEnabled(!sound->IsMuteBgm());
}

void SettingPanel::UpdateLanguage(ELanguage language) {
  if (languageText) languageText->SetText(DataManager::GetWord("cur_language", language));
}

void SettingPanel::OnButtonClicked(engine::ui::Button* btn) {
  if (!btn) return;
  SoundManager* sound = SoundManager::Instance();
  if (btn == soundBtn.Get()) {
    sound->SetIsMuteSound(!sound->IsMuteSound());
    UpdateUI();
  } else if (btn == bgmBtn.Get()) {
    sound->SetIsMuteBgm(!sound->IsMuteBgm());
    UpdateUI();
  } else if (btn == languageBtn.Get()) {
    if (languageObj) languageObj->SetActive(!languageObj->ActiveInHierarchy());
  } else if (btn == darkBtn.Get()) {
    if (languageObj) languageObj->SetActive(false);
  } else if (btn == privacyBtn.Get()) {
    LobbyUtil::OpenPrivacy();
  }
}

void SettingPanel::TryChangeLanguage(ELanguage language) {
  // The list closes even when the current language is picked again.
  if (languageObj) languageObj->SetActive(false);
  GameManager::SetLanguage(language);
}

// Once only: the close button and the back key may both reach it in one frame, and a second
// onClosed would unlock the lobby twice.
void SettingPanel::Close() {
  if (closed_) return;
  closed_ = true;
  if (onClosed) onClosed();
  engine::Destroy(gameObject());
}
