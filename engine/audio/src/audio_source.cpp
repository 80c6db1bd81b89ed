/*
 * Ties a component's clip and settings to at most one mixer voice, held as voice_. Creation joins
 * the source to a shared live list, and the frame step walks that list to push changed fields to
 * the mixer; the setters push at once. Disabling stops the voice but keeps the source listed,
 * while destruction does both.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_module.h"
#include "engine/audio/mixer.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "live_sources.h"

namespace engine {

std::vector<AudioSource*>& AudioSourceAccess::Live() {
  static auto* live = new std::vector<AudioSource*>();  // outlives sources freed at exit
  return *live;
}

// listIndex_ is the source's position in the list, or negative when it is not listed, so a second
// Join adds no duplicate.
void AudioSourceAccess::Join(AudioSource& s) {
  if (s.listIndex_ >= 0) return;
  s.listIndex_ = static_cast<int>(Live().size());
  Live().push_back(&s);
}

// Removes in constant time by moving the last entry into the gap, so list order is not kept. With
// A, B, C, removing A leaves C, B and gives C index 0. Resetting s.listIndex_ comes last because s
// may itself be the last entry.
void AudioSourceAccess::Leave(AudioSource& s) {
  if (s.listIndex_ < 0) return;
  auto& live = Live();
  AudioSource* last = live.back();
  live[static_cast<size_t>(s.listIndex_)] = last;
  last->listIndex_ = s.listIndex_;
  live.pop_back();
  s.listIndex_ = -1;
}

void AudioSourceAccess::Sync(AudioSource& s) { s.Sync(); }

AudioSource::~AudioSource() { Leave(); }

// Runs from both OnDestroy and the destructor. The second run finds no voice and a negative index,
// so it changes nothing.
void AudioSource::Leave() {
  Stop();
  AudioSourceAccess::Leave(*this);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() {
  InstallAudioPhase();
  AudioSourceAccess::Join(*this);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Leave(); }

void AudioSource::Play() { Start(false, 0); }

void AudioSource::PlayScheduled(double dspTime) { Start(true, dspTime); }

void AudioSource::Start(bool scheduled, double dspTime) {
  Mixer& mixer = Mixer::Main();
  // The old voice stops before the checks below, so a restart never overlaps itself, and a refused
  // one still silences what was playing.
  mixer.Stop(voice_);
  voice_ = {};
  const GameObject* owner = gameObject();
  if (!IsActiveAndEnabled()) {
    LogWarning("audio: {}: a source that is not active and enabled does not play",
               owner ? owner->Path() : std::string("?"));
    return;
  }
  if (!clip) {
    LogWarning("audio: {}: the source has no clip to play", owner ? owner->Path() : std::string("?"));
    return;
  }
  // Remembers what the voice starts with, as the baseline that Sync compares against.
  applied_ = VoiceSettings{volume, loop, mute};
  voice_ = scheduled ? mixer.PlayScheduled(clip, dspTime, applied_) : mixer.Play(clip, applied_);
}

void AudioSource::Pause() { Mixer::Main().Pause(voice_); }

void AudioSource::UnPause() { Mixer::Main().Resume(voice_); }

void AudioSource::Stop() {
  if (!voice_) return;
  Mixer::Main().Stop(voice_);
  voice_ = {};
}

bool AudioSource::IsPlaying() const { return Mixer::Main().IsPlaying(voice_); }

double AudioSource::Time() const { return Mixer::Main().Time(voice_); }

float AudioSource::ClipLength() const { return clip ? clip->Length() : 0.0f; }

void AudioSource::SetVolume(float v) {
  volume = v;
  Sync();
}

void AudioSource::SetMute(bool m) {
  mute = m;
  Sync();
}

void AudioSource::SetLoop(bool l) {
  loop = l;
  Sync();
}

// Calls the mixer only for fields that differ from the last values sent, which spares the lock on
// quiet frames. If the voice has already been reaped, voice_ is stale and the mixer ignores the
// calls.
void AudioSource::Sync() {
  if (!voice_) return;
  Mixer& mixer = Mixer::Main();
  if (volume != applied_.volume) mixer.SetVolume(voice_, volume);
  if (mute != applied_.mute) mixer.SetMute(voice_, mute);
  if (loop != applied_.loop) mixer.SetLoop(voice_, loop);
  applied_ = VoiceSettings{volume, loop, mute};
}

}  // namespace engine
