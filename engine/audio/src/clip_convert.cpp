/*
 * Brings samples to the one layout clips use: signed 16-bit, mono or stereo, at kSampleRate. Input
 * already in that layout is copied as it is, and the rest goes through SDL in a single pass. More
 * than two channels are mixed down to stereo.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "clip_decoder.h"

namespace engine::audio::detail {

std::shared_ptr<AudioClip> Convert(std::string name, SDL_AudioFormat format, int channels, int rate,
                                   const void* data, size_t bytes, std::string& error) {
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
    error = fmt::format("unsupported sound format ({} channels at {} Hz)", channels, rate);
    return nullptr;
  }
  const int outChannels = std::min(channels, 2);
  // For 16-bit stereo a frame is 2 * 2 = 4 bytes, so 10 bytes are refused.
  const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  if (frameBytes == 0 || bytes % frameBytes != 0) {
    error = "sample data ends in the middle of a frame";
    return nullptr;
  }

  std::vector<int16_t> samples;
  if (format == AUDIO_S16SYS && channels == outChannels && rate == kSampleRate) {
    samples.resize(bytes / sizeof(int16_t));
    if (bytes > 0) std::memcpy(samples.data(), data, bytes);
    return std::make_shared<AudioClip>(std::move(name), outChannels, std::move(samples));
  }

  // One whole-buffer conversion: SDL's streaming converter holds back the last few hundred
  // frames on flush, which would cut every resampled clip short.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                        static_cast<Uint8>(outChannels), kSampleRate) < 0) {
    error = fmt::format("cannot convert the samples: {}", SDL_GetError());
    return nullptr;
  }
  // SDL converts in place and may need len_mult times the input while it works, so the buffer is
  // sized for that peak and not for the result. The product is 64-bit so that it can be checked
  // before it is narrowed.
  const int64_t room = static_cast<int64_t>(bytes) * std::max(1, cvt.len_mult);
  if (room > INT32_MAX) {
    error = "sound is too long to convert";
    return nullptr;
  }
  std::vector<Uint8> buffer(static_cast<size_t>(room));
  if (bytes > 0) std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (bytes > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = fmt::format("cannot convert the samples: {}", SDL_GetError());
    return nullptr;
  }
  // Empty input skips the conversion and gives an empty clip, not an error.
  const size_t outBytes = bytes > 0 ? static_cast<size_t>(cvt.len_cvt) : 0;
  // Rounds down to whole frames: 10 bytes of stereo output are 5 samples, of which 4 are kept.
  samples.resize(outBytes / sizeof(int16_t) / outChannels * outChannels);
  if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  return std::make_shared<AudioClip>(std::move(name), outChannels, std::move(samples));
}

}  // namespace engine::audio::detail
