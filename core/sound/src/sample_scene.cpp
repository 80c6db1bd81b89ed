/*
 * Drives the sound system from a test scene: OnCreate installs the scene's table, and the other
 * actions take no arguments so that they can be called by name. Plays go through the Extension, so
 * the row of each key decides channel, delay, overlap and looping, while mutes, pauses and channel
 * stops go straight to the SoundManager and act on whole channels.
 */
#include "core/sound/sample_scene.h"

#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"

namespace Vorlin::Module::Sound {

namespace {
SoundManager& Manager() { return *SoundManager::Instance(); }
void PlayKey(const std::string& key) { Manager().Extension()->Play(key); }
}  // namespace

// Has to come before the first play: keys are looked up in the installed table, and without one a
// play only logs an error.
void SampleScene::OnCreate() { Manager().InitSoundSourceData(soundData); }

void SampleScene::PlayBgm() { PlayKey(testBgmKey); }
void SampleScene::PlayNarration() { PlayKey(testNarrKey); }
void SampleScene::PlayEffect() { PlayKey(testEffKey); }
void SampleScene::PlayUI() { PlayKey(testUiKey); }
void SampleScene::PlayInterval() { PlayKey(testIntervalKey); }
// Goes through the Extension because the repeat is a routine held there. StopEffect ends only the
// effects alive at that moment, and the routine would go on to start the next one.
void SampleScene::StopInterval() { Manager().Extension()->Stop(testIntervalKey); }

void SampleScene::MuteOn() { Manager().MuteOnAll(); }
void SampleScene::MuteOff() { Manager().MuteOffAll(); }

void SampleScene::PauseBgm() { Manager().PauseAllBgm(); }
void SampleScene::ResumeBgm() { Manager().ResumeAllBgm(); }
void SampleScene::StopBgm() { Manager().StopAllBgm(); }
void SampleScene::PauseNarration() { Manager().PauseAllNarr(); }
void SampleScene::ResumeNarration() { Manager().ResumeAllNarr(); }
void SampleScene::StopNarration() { Manager().StopAllNarr(); }
void SampleScene::PauseEffect() { Manager().PauseAllEffect(); }
void SampleScene::ResumeEffect() { Manager().ResumeAllEffect(); }
void SampleScene::StopEffect() { Manager().StopAllEffect(); }
void SampleScene::PauseUI() { Manager().PauseAllUI(); }
void SampleScene::ResumeUI() { Manager().ResumeAllUI(); }
void SampleScene::StopUI() { Manager().StopAllUI(); }

// The strings are the names seen from outside, so renaming a C++ member does not change them; the
// table and the keys are the data the scene supplies.
void SampleScene::Reflect(engine::TypeBuilder<SampleScene>& t) {
  t.Field("soundData", &SampleScene::soundData)
      .Field("testBgmKey", &SampleScene::testBgmKey)
      .Field("testNarrKey", &SampleScene::testNarrKey)
      .Field("testEffKey", &SampleScene::testEffKey)
      .Field("testUiKey", &SampleScene::testUiKey)
      .Field("testIntervalKey", &SampleScene::testIntervalKey);
  t.Method("PlayBgm", &SampleScene::PlayBgm)
      .Method("PlayNarration", &SampleScene::PlayNarration)
      .Method("PlayEffect", &SampleScene::PlayEffect)
      .Method("PlayUI", &SampleScene::PlayUI)
      .Method("PlayInterval", &SampleScene::PlayInterval)
      .Method("StopInterval", &SampleScene::StopInterval)
      .Method("MuteOn", &SampleScene::MuteOn)
      .Method("MuteOff", &SampleScene::MuteOff)
      .Method("PauseBgm", &SampleScene::PauseBgm)
      .Method("ResumeBgm", &SampleScene::ResumeBgm)
      .Method("StopBgm", &SampleScene::StopBgm)
      .Method("PauseNarration", &SampleScene::PauseNarration)
      .Method("ResumeNarration", &SampleScene::ResumeNarration)
      .Method("StopNarration", &SampleScene::StopNarration)
      .Method("PauseEffect", &SampleScene::PauseEffect)
      .Method("ResumeEffect", &SampleScene::ResumeEffect)
      .Method("StopEffect", &SampleScene::StopEffect)
      .Method("PauseUI", &SampleScene::PauseUI)
      .Method("ResumeUI", &SampleScene::ResumeUI)
      .Method("StopUI", &SampleScene::StopUI);
}

}  // namespace Vorlin::Module::Sound
