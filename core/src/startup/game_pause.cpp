// The game-wide pause of GameManager. It lives with the start-up code because it drives the
// sound manager and the utilities service, which the core base does not link.
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "engine/time.h"

using Vorlin::Module::Sound::SoundManager;

void GameManager::Pause() {
  // A second pause would save the frozen time scale and make Resume keep the game frozen.
  if (IsPause()) return;
  SetIsPause(true);
  prevTimeScale = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0);
  SoundManager* sound = SoundManager::Instance();
  sound->PauseAllBgm();
  sound->PauseAllEffect();
  sound->PauseAllNarr();
  onPaused.Invoke();
}

void GameManager::Resume() {
  if (!IsPause()) return;
  SetIsPause(false);
  engine::Time::SetTimeScale(prevTimeScale);
  Util::Instance()->DelayEndOfFrameCallback([] {
    SoundManager* sound = SoundManager::Instance();
    sound->ResumeAllBgm();
    sound->ResumeAllEffect();
    sound->ResumeAllNarr();
  });
  onResumed.Invoke();
}
