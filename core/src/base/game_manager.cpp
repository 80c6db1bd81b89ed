/*
 * Sets the game language and restores it at start-up.
 */
#include "core/game_manager.h"

#include "core/player_pref_keys.h"
#include "engine/native/device.h"
#include "engine/prefs.h"

void GameManager::SetLanguage(ELanguage lang) {
  // Comes before the event because listeners such as CoreTestScene read Language() rather than the
  // argument.
  SetLanguageValue(lang);
  engine::Prefs::Shared().SetInt(PlayerPrefKeys::LANGUAGE, static_cast<int>(lang));
  onLanguageChanged.Invoke(lang);
}

void GameManager::LoadPreviousLanguage() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  if (prefs.HasKey(PlayerPrefKeys::LANGUAGE)) {
    SetLanguage(static_cast<ELanguage>(prefs.GetInt(PlayerPrefKeys::LANGUAGE)));
    return;
  }
  // Going through SetLanguage also saves the device's language as the preference.
  SetLanguage(engine::native::SystemLanguageIsKorean() ? ELanguage::Korean : ELanguage::English);
}
