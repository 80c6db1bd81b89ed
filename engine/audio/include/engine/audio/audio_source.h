#pragma once
// AudioSource: plays its clip on the main mixer.
//
// The fields are scene data. Writing one while the clip sounds takes effect in the frame's audio
// work (the Render phase); SetVolume, SetMute and SetLoop take effect at once. A new clip is
// used by the next Play.
//
// Disabling the component, deactivating its object or destroying it stops the voice (a later
// enable starts again from the beginning only with playOnEnable). Pause and UnPause keep the
// position instead.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/component.h"
#include "engine/reflect.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  bool playOnEnable = false;

  ~AudioSource() override;

  // Starts the clip from its beginning, now; a voice already sounding is stopped first.
  void Play();
  // Starts the clip when the audio clock reaches `dspTime` (AudioSettings::DspTime() + delay).
  void PlayScheduled(double dspTime);
  void Pause();
  void UnPause();
  void Stop();

  // True from Play or PlayScheduled (also while the scheduled start is ahead) until a
  // non-looping clip ends; false while paused.
  bool IsPlaying() const;
  // Seconds into the clip.
  double Time() const;
  // The clip's length in seconds; 0 without a clip.
  float ClipLength() const;

  void SetVolume(float v);
  void SetMute(bool m);
  void SetLoop(bool l);

  VoiceId Voice() const { return voice_; }

  static void Reflect(TypeBuilder<AudioSource>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct AudioSourceAccess;
  void Start(bool scheduled, double dspTime);
  void Sync();  // pushes field writes to the voice
  void Leave();

  VoiceId voice_;
  VoiceSettings applied_;
  int listIndex_ = -1;  // place in the list of live sources
};

}  // namespace engine
