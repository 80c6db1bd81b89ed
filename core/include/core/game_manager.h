#pragma once
// GameManager: the game language (stored in the preferences, announced on change) and the
// game-wide pause.
#include "core/core_types.h"
#include "core/persistent_singleton.h"
#include "engine/event.h"

class GameManager : public PersistentSingleton<GameManager> {
 public:
  static inline engine::Event<ELanguage> onLanguageChanged;
  static inline engine::Event<> onPaused;
  static inline engine::Event<> onResumed;

  static ELanguage Language() { return language_; }
  // The plain setter: stores nothing and raises nothing (SetLanguage does both).
  static void SetLanguageValue(ELanguage language) { language_ = language; }
  static bool IsPause() { return isPause_; }
  static void SetIsPause(bool pause) { isPause_ = pause; }
  // Set by the forced-update popup and never cleared; the back key is ignored while it is set.
  static bool ApplicationQuit() { return applicationQuit_; }
  static void SetApplicationQuit(bool quit) { applicationQuit_ = quit; }

  // Sets the language, stores it under "language_prefs" and raises onLanguageChanged, also when
  // the language stays the same.
  static void SetLanguage(ELanguage lang);
  // The stored language as it is; on the first launch Korean on a Korean system, else English,
  // stored at once so the system language is not consulted again.
  void LoadPreviousLanguage();

  // Game time stops and music, effects and narration pause; UI sounds go on. A second Pause
  // while paused, or a Resume while not paused, does nothing. Resume restores the saved time
  // scale, raises onResumed at once and resumes the sounds at the end of the frame. Both are
  // defined with the start-up code (core_startup), which links the sound and utility services.
  void Pause();
  void Resume();

  // The engine time scale saved by Pause.
  float prevTimeScale = 1;

 private:
  static inline ELanguage language_ = ELanguage::Korean;
  static inline bool isPause_ = false;
  static inline bool applicationQuit_ = false;
};
