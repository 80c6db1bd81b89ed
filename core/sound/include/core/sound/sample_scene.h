#pragma once
// The sound module's demonstration: installs its table when created; its operations, bound to
// the demonstration's buttons, play one key per channel and an interval key, and mute, pause,
// resume and stop each channel.
#include <memory>
#include <string>

#include "core/sound/sound_source_data.h"
#include "engine/component.h"
#include "engine/reflect.h"

namespace Vorlin::Module::Sound {

class SampleScene : public engine::Component {
 public:
  std::shared_ptr<const SoundSourceData> soundData;
  std::string testBgmKey;
  std::string testNarrKey;
  std::string testEffKey;
  std::string testUiKey;
  std::string testIntervalKey;

  void PlayBgm();
  void PlayNarration();
  void PlayEffect();
  void PlayUI();
  void PlayInterval();
  void StopInterval();

  void MuteOn();
  void MuteOff();

  void PauseBgm();
  void ResumeBgm();
  void StopBgm();
  void PauseNarration();
  void ResumeNarration();
  void StopNarration();
  void PauseEffect();
  void ResumeEffect();
  void StopEffect();
  void PauseUI();
  void ResumeUI();
  void StopUI();

  static void Reflect(engine::TypeBuilder<SampleScene>& t);

 protected:
  void OnCreate() override;
};

}  // namespace Vorlin::Module::Sound
