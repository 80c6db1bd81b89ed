/*
 * Builds 16-bit PCM clips from float samples, from encoded bytes in memory or from a file on disk.
 * The two encoded paths meet in DecodeBytes, which picks a decoder by the leading signature, while
 * floats are quantised here and go straight to Convert. Helpers only fill an error string; the
 * public factories log it with the clip name or path and return null, so callers need test nothing
 * but the pointer.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <system_error>

#include "clip_decoder.h"
#include "engine/log.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> DecodeBytes(std::string name, std::span<const std::byte> bytes, std::string& error) {
  auto starts = [&](const char* magic, size_t at = 0) {
    size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
  };
  // The WAV reader and the converter take int lengths, so larger input has to stop here, before a
  // cast could turn its size negative.
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "file is too large";
    return nullptr;
  }
  // RIFF also wraps content other than sound, so the form type at byte 8, after the 4-byte tag and
  // 4-byte size, must match as well.
  if (starts("RIFF") && starts("WAVE", 8)) return audio::detail::DecodeWav(std::move(name), bytes, error);
  if (starts("OggS")) return audio::detail::DecodeOgg(std::move(name), bytes, error);
  error = "neither a WAV nor an Ogg file";
  return nullptr;
}

}  // namespace

// Members initialise in declaration order, so the class must declare channels_ before frames_,
// which divides by it, and samples_ last, because the move empties the vector whose size frames_
// reads.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {}

float AudioClip::SampleAt(int64_t frame, int channel) const {
  if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0;
  return samples_[static_cast<size_t>(frame * channels_ + channel)] / 32768.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> interleaved,
                                                  int channels, int sampleRate) {
  if (channels < 1 || interleaved.size() % static_cast<size_t>(channels) != 0) {
    LogError("audio: clip '{}': {} samples do not make frames of {} channels", name, interleaved.size(),
             channels);
    return nullptr;
  }
  // Quantise here so the mixer's own conversion is the only one a float source goes through.
  std::vector<int16_t> pcm(interleaved.size());
  // NaN and infinity become silence. The upper clamp stops 1.0 from rounding to 32768, which int16
  // cannot hold: 1.0 gives 32767, 0.5 gives 16384 and -1.0 gives -32768.
  std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), [](float s) {
    if (!std::isfinite(s)) return int16_t{0};
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
  });
  std::string error;
  auto clip = audio::detail::Convert(name, AUDIO_S16SYS, channels, sampleRate, pcm.data(),
                                     pcm.size() * sizeof(int16_t), error);
  if (!clip) LogError("audio: clip '{}': {}", name, error);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> bytes) {
  std::string error;
  auto clip = DecodeBytes(name, bytes, error);
  if (!clip) LogError("audio: clip '{}' does not decode: {}", name, error);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogError("audio: no sound file at '{}'", path);
    return nullptr;
  }
  std::vector<std::byte> raw;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::byte chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) raw.insert(raw.end(), chunk, chunk + n);
    // The error flag must be read before fclose; fread returns 0 both at the end of the file and
    // on a failure.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
      LogError("audio: cannot read sound file '{}'", path);
      return nullptr;
    }
  } else {
    LogError("audio: cannot open sound file '{}'", path);
    return nullptr;
  }
  std::string error;
  auto clip = DecodeBytes(std::filesystem::path(path).stem().string(), raw, error);
  if (!clip) LogError("audio: sound file '{}' does not decode: {}", path, error);
  return clip;
}

}  // namespace engine
