/*
 * Sums the playing voices into clamped stereo float output and keeps the audio clock they are
 * scheduled on. Mix moves that clock forward, driven by SDL's callback when a device is open and
 * by AdvanceWithoutDevice otherwise. Voices sit in a fixed pool under one mutex and are named by
 * slot and generation. Mix only marks a voice finished; its slot stays taken until ReapFinished,
 * Stop or StopAll frees it and drops the clip outside the lock.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace engine {

namespace {

constexpr int64_t kNoRecord = -1;

// NaN and infinity become silence; std::clamp alone would let NaN through into the mix.
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

int64_t SecondsToFrames(double seconds) { return std::llround(seconds * audio::kSampleRate); }

double FramesToSeconds(int64_t frames) { return static_cast<double>(frames) / audio::kSampleRate; }

// Adds `count` frames of the clip, from `from`, into stereo `out` scaled by `gain`.
void Accumulate(float* out, const AudioClip& clip, int64_t from, int64_t count, float gain) {
  // Folds the 16-bit scale into the gain, so each sample costs one multiplication. A mono sample
  // then goes to both output channels.
  const float g = gain / 32768.0f;
  const int16_t* src = clip.Data() + from * clip.Channels();
  if (clip.Channels() == 1) {
    for (int64_t i = 0; i < count; ++i) {
      float s = src[i] * g;
      out[2 * i] += s;
      out[2 * i + 1] += s;
    }
  } else {
    for (int64_t i = 0; i < 2 * count; ++i) out[i] += src[i] * g;
  }
}

void SdlCallback(void* mixer, Uint8* stream, int bytes) {
  // SDL counts bytes and Mix counts frames: a stereo float frame is 8 bytes, so 8192 bytes are
  // 1024 frames.
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                  bytes / static_cast<int>(sizeof(float) * Mixer::kOutputChannels));
}

}  // namespace

// A pool slot that successive plays reuse, guarded by mutex_. The generation outlives each play,
// so an old id can be told from the slot's current owner.
struct Mixer::Voice {
  std::shared_ptr<const AudioClip> clip;
  uint32_t generation = 1;
  bool used = false;
  bool started = false;   // its first frame has been mixed
  bool finished = false;  // a non-looping clip ran out
  bool paused = false;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  int64_t startFrame = 0;   // audio clock frame of the first sample
  int64_t position = 0;     // frames into the clip
  int64_t waitLeft = 0;     // paused before its start: frames of delay still to wait
  int64_t endFrame = 0;     // audio clock frame just after the last sample
  int64_t record = kNoRecord;  // index of its Play record
};

// Reserving room for every voice keeps Free from allocating while it holds the lock that the audio
// callback needs.
Mixer::Mixer() : voices_(kMaxVoices) { released_.reserve(kMaxVoices); }

Mixer::~Mixer() { CloseDevice(); }

// Never deleted, so sources destroyed during program exit can still call it.
Mixer& Mixer::Main() {
  static Mixer* mixer = new Mixer();
  return *mixer;
}

bool Mixer::OpenDevice() {
  if (device_ != 0) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("audio: no sound system ({}); running muted", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = audio::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kOutputChannels;
  want.samples = 1024;  // about 23 ms: small enough for taps to feel immediate
  want.callback = SdlCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts for the hardware, so one clip frame stays one mixed frame.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    LogWarning("audio: cannot open a sound device ({}); running muted", SDL_GetError());
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    // Drops the fraction of a frame left from running without a device, as the callback drives the
    // clock from here. The device opens paused, so no callback runs until the unpause below.
    pendingFrames_ = 0;
  }
  device_ = id;
  SDL_PauseAudioDevice(id, 0);
  Log("audio: playing through '{}' at {} Hz", SDL_GetCurrentAudioDriver(), audio::kSampleRate);
  return true;
}

void Mixer::CloseDevice() {
  if (device_ == 0) return;
  // Closing waits for the callback to return, so the lock must not be held here.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

double Mixer::DspTime() const { return FramesToSeconds(DspFrames()); }

void Mixer::AdvanceWithoutDevice(double seconds) {
  if (HasDevice() || !std::isfinite(seconds) || seconds <= 0) return;
  int64_t frames;
  {
    std::lock_guard lock(mutex_);
    // A frame delta of 1/30 s is 1470 frames give or take a rounding error: absorb the error
    // so a headless clock stays on whole frames.
    double total = pendingFrames_ + seconds * audio::kSampleRate;
    // The fraction carries over: 0.001 s is 44.1 frames, so 44 are mixed and 0.1 waits. A total of
    // 1469.9999999 counts as 1470 and leaves a tiny negative remainder, which the next call
    // absorbs.
    frames = static_cast<int64_t>(std::floor(total + 1e-6));
    pendingFrames_ = total - static_cast<double>(frames);
  }
  while (frames > 0) {
    // Steps of at most 1048576 frames fit Mix's int parameter and release the lock between them.
    int step = static_cast<int>(std::min<int64_t>(frames, 1 << 20));
    Mix(nullptr, step);
    frames -= step;
  }
}

VoiceId Mixer::IdOf(const Voice& v) const {
  return VoiceId{static_cast<uint32_t>(&v - voices_.data()), v.generation};
}

// Returns null for an id whose slot has been freed or reused, which turns calls with stale ids
// into no-ops. The caller must hold mutex_, and the pointer is good only while it does.
Mixer::Voice* Mixer::Find(VoiceId id) {
  if (!id || id.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[id.slot];
  return v.used && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
  int64_t now = DspFrames();
  return Start(std::move(clip), now, FramesToSeconds(now), settings);
}

VoiceId Mixer::PlayScheduled(std::shared_ptr<const AudioClip> clip, double dspTime, VoiceSettings settings) {
  int64_t now = DspFrames();
  // A time in the past or a non-finite one starts now. A finite request is passed on unclamped, so
  // the record shows what was asked for.
  int64_t at = std::isfinite(dspTime) ? std::max(now, SecondsToFrames(dspTime)) : now;
  return Start(std::move(clip), at, std::isfinite(dspTime) ? dspTime : FramesToSeconds(now), settings);
}

// Takes the first unused slot. When none is left the new sound is dropped with a warning and an
// empty id; no playing voice is cut off to make room.
VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, int64_t startFrame, double requested,
                     VoiceSettings settings) {
  if (!clip) {
    LogWarning("audio: asked to play no clip");
    return {};
  }
  std::lock_guard lock(mutex_);
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.used; });
  if (free == voices_.end()) {
    LogWarning("audio: all {} voices are busy; '{}' is not played", kMaxVoices, clip->Name());
    return {};
  }
  Voice& v = *free;
  v.clip = std::move(clip);
  v.used = true;
  v.started = v.finished = v.paused = false;
  v.volume = ClampVolume(settings.volume);
  v.mute = settings.mute;
  v.loop = settings.loop;
  v.startFrame = startFrame;
  v.position = v.waitLeft = v.endFrame = 0;
  v.record = kNoRecord;
  VoiceId id = IdOf(v);
  if (recording_) {
    // The index is taken before Record appends, so it points at the new entry, where MixVoice
    // later fills in the start time.
    v.record = static_cast<int64_t>(records_.size());
    Record(AudioRecordKind::Play, v, id, DspTime());
    records_.back().scheduledTime = requested;
  }
  return id;
}

void Mixer::Record(AudioRecordKind kind, const Voice& v, VoiceId id, double time) {
  AudioRecord r;
  r.kind = kind;
  r.voice = id;
  r.clip = v.clip ? v.clip->Name() : std::string();
  r.volume = v.volume;
  r.loop = v.loop;
  r.mute = v.mute;
  r.time = time;
  records_.push_back(std::move(r));
}

// Parks the clip in released_ rather than dropping it, since destroying the last reference under
// the lock could hold up the audio callback. Callers clear released_ after unlocking. The new
// generation invalidates old ids and skips 0 when it wraps.
void Mixer::Free(Voice& v) {
  released_.push_back(std::move(v.clip));
  v.clip.reset();
  v.used = false;
  if (++v.generation == 0) v.generation = 1;
}

void Mixer::Stop(VoiceId id) {
  {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    if (recording_) {
      // A voice that ran out but was not yet reaped is recorded as ended, at the time of its last
      // sample and not at the time of this call.
      if (v->finished) Record(AudioRecordKind::End, *v, id, FramesToSeconds(v->endFrame));
      else Record(AudioRecordKind::Stop, *v, id, DspTime());
    }
    Free(*v);
  }
  released_.clear();  // a clip may die here, on the main thread and outside the lock
}

void Mixer::StopAll() {
  {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
      if (!v.used) continue;
      if (recording_) Record(v.finished ? AudioRecordKind::End : AudioRecordKind::Stop, v, IdOf(v),
                             v.finished ? FramesToSeconds(v.endFrame) : DspTime());
      Free(v);
    }
  }
  released_.clear();
}

int Mixer::ReapFinished() {
  int reaped = 0;
  {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
      if (!v.used || !v.finished) continue;
      if (recording_) Record(AudioRecordKind::End, v, IdOf(v), FramesToSeconds(v.endFrame));
      Free(v);
      ++reaped;
    }
  }
  released_.clear();
  return reaped;
}

void Mixer::Pause(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (!v || v->paused || v->finished) return;
  v->paused = true;
  // Keeps the remaining delay, because the clock runs on during the pause. A voice due at frame
  // 5000 and paused at 3000 has 2000 left; resumed at 9000, it starts at 11000. A started voice
  // needs only its position, which stands still.
  if (!v->started) v->waitLeft = std::max<int64_t>(0, v->startFrame - DspFrames());
  if (recording_) Record(AudioRecordKind::Pause, *v, id, DspTime());
}

void Mixer::Resume(VoiceId id) {
  std::lock_guard lock(mutex_);
  Voice* v = Find(id);
  if (!v || !v->paused) return;
  v->paused = false;
  if (!v->started) v->startFrame = DspFrames() + v->waitLeft;
  if (recording_) Record(AudioRecordKind::Resume, *v, id, DspTime());
}

void Mixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}

void Mixer::SetMute(VoiceId id, bool mute) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->mute = mute;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->loop = loop;
}

VoiceState Mixer::State(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  if (!v) return VoiceState::None;
  if (v->finished) return VoiceState::Finished;
  if (v->paused) return VoiceState::Paused;
  return v->started ? VoiceState::Playing : VoiceState::Scheduled;
}

// A voice waiting for its start counts as playing, but a paused one does not.
bool Mixer::IsPlaying(VoiceId id) const {
  VoiceState s = State(id);
  return s == VoiceState::Scheduled || s == VoiceState::Playing;
}

// An id that is no longer known counts as finished, so the answer stays true after the voice is
// reaped.
bool Mixer::IsFinished(VoiceId id) const {
  VoiceState s = State(id);
  return s == VoiceState::None || s == VoiceState::Finished;
}

VoiceSettings Mixer::Settings(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v ? VoiceSettings{v->volume, v->loop, v->mute} : VoiceSettings{};
}

double Mixer::Time(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v && !v->finished ? FramesToSeconds(v->position) : 0.0;
}

int Mixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

float Mixer::MasterVolume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = ClampVolume(volume);
}

// Renders one voice's share of the buffer; the caller holds mutex_ and has ruled out paused and
// finished voices. With a buffer starting at 1000 and a start at 1500, at becomes 500 and the
// first 500 frames stay untouched. A start already past gives 0, so the clip begins late but
// whole.
void Mixer::MixVoice(Voice& v, float* out, int64_t bufferStart, int frames, float master) {
  const int64_t bufferEnd = bufferStart + frames;
  if (v.startFrame >= bufferEnd) return;  // still waiting
  int64_t at = std::max<int64_t>(0, v.startFrame - bufferStart);
  if (!v.started) {
    v.started = true;
    // ClearRecords may have emptied or refilled the list since the play, so the index is checked
    // for range and the entry for this voice's id before it is written.
    if (recording_ && v.record >= 0 && v.record < static_cast<int64_t>(records_.size()) &&
        records_[static_cast<size_t>(v.record)].voice == IdOf(v))
      records_[static_cast<size_t>(v.record)].startTime = FramesToSeconds(bufferStart + at);
  }
  const AudioClip& clip = *v.clip;
  const int64_t length = clip.Frames();
  const float gain = v.mute ? 0.0f : v.volume * master;
  while (at < frames) {
    // This also keeps the modulo below from dividing by zero and a looping voice from spinning
    // here forever.
    if (length == 0) {  // an empty clip ends at once, looping or not
      v.finished = true;
      v.endFrame = bufferStart + at;
      return;
    }
    if (v.loop && !out) {  // silent advance: no need to walk every lap of a short loop
      // With length 100, position 30 and 250 frames to go, 280 % 100 leaves position 80.
      v.position = (v.position + (frames - at)) % length;
      return;
    }
    int64_t count = std::min<int64_t>(frames - at, length - v.position);
    // A muted voice skips the summing but still advances, so unmuting finds it where it would have
    // been.
    if (out && gain > 0) Accumulate(out + at * kOutputChannels, clip, v.position, count, gain);
    v.position += count;
    at += count;
    if (v.position >= length) {
      if (v.loop) {
        // The outer loop goes on filling the same buffer from the clip's start, which leaves no
        // gap between laps.
        v.position = 0;
      } else {
        v.finished = true;
        v.endFrame = bufferStart + at;
        v.position = length;
        return;
      }
    }
  }
}

// A null out advances the clock and the voices without producing sound.
void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  if (out) std::memset(out, 0, sizeof(float) * kOutputChannels * static_cast<size_t>(frames));
  const int64_t bufferStart = clock_.load(std::memory_order_relaxed);
  for (Voice& v : voices_)
    if (v.used && !v.finished && !v.paused) MixVoice(v, out, bufferStart, frames, master_);
  if (out) {
    // Clamping waits until all voices are summed, so loud ones can cancel each other before the
    // limit applies.
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
  clock_.store(bufferStart + frames, std::memory_order_release);
}

void Mixer::SetRecording(bool on) {
  std::lock_guard lock(mutex_);
  recording_ = on;
}

bool Mixer::Recording() const {
  std::lock_guard lock(mutex_);
  return recording_;
}

std::vector<AudioRecord> Mixer::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

void Mixer::ClearRecords() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

// StopAll takes the mutex itself, so it must run before the lock below. It may also add stop
// records, which the clear then removes. With a device open the clock keeps counting; without one
// it returns to 0.
void Mixer::Reset() {
  StopAll();
  std::lock_guard lock(mutex_);
  records_.clear();
  master_ = 1;
  if (device_ == 0) {
    clock_.store(0, std::memory_order_release);
    pendingFrames_ = 0;
  }
}

}  // namespace engine
