#pragma once
// A decoded sound: 16-bit PCM at the mixer's rate, mono or stereo, held in memory whole so
// starts are sample-exact and lengths are known without a sound device.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace audio {
// Every clip is converted to this rate on load, so a clip frame is a mixer frame.
inline constexpr int kSampleRate = 44100;
}  // namespace audio

class AudioClip {
 public:
  // Interleaved float samples in [-1, 1] with any channel count and rate (tones made in code).
  // Null with a log line when the arguments make no sound format.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> interleaved,
                                                int channels, int sampleRate = audio::kSampleRate);

  // A WAV or OGG file in memory; `name` is the clip's name. Null with a log line when the
  // bytes are not a sound this build can decode.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> bytes);

  // A WAV or OGG file on disk; the clip is named after the file without its extension.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path);

  const std::string& Name() const { return name_; }
  // Seconds of sound.
  float Length() const { return static_cast<float>(frames_) / audio::kSampleRate; }
  double LengthExact() const { return static_cast<double>(frames_) / audio::kSampleRate; }
  // Sample frames (one sample per channel each) at audio::kSampleRate.
  int64_t Frames() const { return frames_; }
  int Frequency() const { return audio::kSampleRate; }
  // 1 or 2; sources with more channels are folded into stereo.
  int Channels() const { return channels_; }

  // Interleaved samples, Frames() * Channels() of them.
  const int16_t* Data() const { return samples_.data(); }
  // One sample as a float in [-1, 1); frames or channels out of range read silence.
  float SampleAt(int64_t frame, int channel) const;

  // Internal: built by the factories above.
  AudioClip(std::string name, int channels, std::vector<int16_t> samples);

 private:
  std::string name_;
  int channels_ = 1;
  int64_t frames_ = 0;
  std::vector<int16_t> samples_;
};

}  // namespace engine
