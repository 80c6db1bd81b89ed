#pragma once
// Our own mixer: every voice is summed in the SDL audio callback, so starts scheduled on the
// audio clock land on an exact sample, and the clock is the count of frames actually mixed.
//
// Without a device (headless runs, or a device that would not open) nothing is heard and the
// frame loop moves the clock with AdvanceWithoutDevice(unscaled frame delta); voices advance
// and end exactly as they would when heard. The clock is never scaled by the game's time scale.
//
// Threads: the callback runs on SDL's audio thread. Every call here takes one lock that the
// callback also takes; the callback itself never allocates and never frees a clip (voices that
// end keep their clip until the main thread reaps them).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_record.h"
#include "engine/audio/voice.h"

namespace engine {

class Mixer {
 public:
  // Voices that can sound at once; a play beyond that is refused with a log line.
  static constexpr int kMaxVoices = 256;
  // Output frames are interleaved stereo floats at audio::kSampleRate.
  static constexpr int kOutputChannels = 2;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The process's mixer, the one audio sources play on. Never destroyed, so sources released
  // during static destruction still find it.
  static Mixer& Main();

  // Opens the default output device and starts mixing into it. False, with a log line, when
  // there is none: the game then runs muted on the device-less clock.
  bool OpenDevice();
  void CloseDevice();
  bool HasDevice() const { return device_ != 0; }

  // Seconds of audio mixed so far: the clock scheduled starts are measured on.
  double DspTime() const;
  int64_t DspFrames() const { return clock_.load(std::memory_order_acquire); }
  // Moves the device-less clock (and every voice) on by `seconds`; ignored while a device
  // drives the clock. Fractions of a frame carry over to the next call.
  void AdvanceWithoutDevice(double seconds);

  // Starts a clip as soon as possible (the next mixed frame).
  VoiceId Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings = {});
  // Starts a clip when the clock reaches `dspTime`; a time already past starts at once. The
  // voice reports playing from this call on, also while its start is still ahead.
  VoiceId PlayScheduled(std::shared_ptr<const AudioClip> clip, double dspTime, VoiceSettings settings = {});

  // Ends a voice at once and frees it. Stale ids are ignored.
  void Stop(VoiceId voice);
  void StopAll();
  // Holds a voice where it is (a start still ahead keeps the rest of its delay).
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);

  // Take effect from the next mixed frame. Volume is clamped to [0, 1].
  void SetVolume(VoiceId voice, float volume);
  void SetMute(VoiceId voice, bool mute);
  void SetLoop(VoiceId voice, bool loop);

  VoiceState State(VoiceId voice) const;
  // True from the play call until a non-looping clip ends (scheduled or sounding); false when
  // paused, stopped or ended.
  bool IsPlaying(VoiceId voice) const;
  // True once the voice has ended by itself, been stopped or been reaped; false while it is
  // scheduled, sounding or paused.
  bool IsFinished(VoiceId voice) const;
  // The voice's volume, loop and mute as the mixer applies them (defaults for a stale id).
  VoiceSettings Settings(VoiceId voice) const;
  // Seconds into the clip (0 before the start and after the end).
  double Time(VoiceId voice) const;
  // Voices held: scheduled, sounding, paused, or ended and not yet reaped.
  int VoiceCount() const;

  // Frees the voices that ended by themselves; the frame loop calls it once a frame.
  int ReapFinished();

  float MasterVolume() const;
  void SetMasterVolume(float volume);

  // The callback's body: writes `frames` stereo frames to `out` and moves the clock. Summing is
  // done in float and clamped to [-1, 1] at the end. `out` may be null to advance silently.
  // Tests without a device call it directly.
  void Mix(float* out, int frames);

  // What was played, paused, resumed, stopped and ended, for tests of the code above us.
  void SetRecording(bool on);
  bool Recording() const;
  std::vector<AudioRecord> Records() const;
  void ClearRecords();

  // Stops every voice, clears the records and master volume and, without a device, sets the
  // clock back to 0. For tests that share Main().
  void Reset();

 private:
  struct Voice;

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  VoiceId Start(std::shared_ptr<const AudioClip> clip, int64_t startFrame, double requested,
                VoiceSettings settings);
  void Free(Voice& v);
  void Record(AudioRecordKind kind, const Voice& v, VoiceId id, double time);
  void MixVoice(Voice& v, float* out, int64_t bufferStart, int frames, float master);
  VoiceId IdOf(const Voice& v) const;

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<std::shared_ptr<const AudioClip>> released_;  // freed outside the lock
  std::atomic<int64_t> clock_{0};
  double pendingFrames_ = 0;
  float master_ = 1;
  uint32_t device_ = 0;
  bool recording_ = false;
  std::vector<AudioRecord> records_;
};

}  // namespace engine
