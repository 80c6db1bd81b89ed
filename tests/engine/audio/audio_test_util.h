#pragma once
// Small helpers for the audio tests: clips whose every sample is recognisable, WAV files
// written in code, and a log catcher.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace audio_test {

// Sample value i of a ramp; every value is exact in 16 bits, non-zero and differs from its
// neighbours, so an output frame tells which clip frame was mixed into it.
inline float RampValue(int64_t frame, int channel = 0) {
  return static_cast<float>(((frame % 4000) + 1) * (channel == 0 ? 1 : -1)) / 32768.0f;
}

inline std::shared_ptr<engine::AudioClip> Ramp(const std::string& name, int64_t frames, int channels = 1) {
  std::vector<float> s(static_cast<size_t>(frames * channels));
  for (int64_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) s[static_cast<size_t>(f * channels + c)] = RampValue(f, c);
  return engine::AudioClip::FromSamples(name, s, channels);
}

// A constant clip (for summing and clipping).
inline std::shared_ptr<engine::AudioClip> Constant(const std::string& name, int64_t frames, float value) {
  std::vector<float> s(static_cast<size_t>(frames), value);
  return engine::AudioClip::FromSamples(name, s, 1);
}

// A canonical PCM or float WAV file of `frames` frames.
inline std::vector<std::byte> WavBytes(int rate, int channels, int bits, int64_t frames, bool isFloat = false) {
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * (bits / 8));
  std::vector<std::byte> out;
  auto put = [&](const void* p, size_t n) {
    const auto* b = static_cast<const std::byte*>(p);
    out.insert(out.end(), b, b + n);
  };
  auto u32 = [&](uint32_t v) { put(&v, 4); };
  auto u16 = [&](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  u32(36 + dataBytes);
  put("WAVEfmt ", 8);
  u32(16);
  u16(isFloat ? 3 : 1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(static_cast<uint16_t>(bits));
  put("data", 4);
  u32(dataBytes);
  for (int64_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      float v = RampValue(f, c);
      if (isFloat) {
        put(&v, 4);
      } else if (bits == 16) {
        int16_t s = static_cast<int16_t>(v * 32768.0f);
        put(&s, 2);
      } else {
        uint8_t s = static_cast<uint8_t>(128 + (f % 100));
        put(&s, 1);
      }
    }
  }
  return out;
}

// Collects log lines while alive and keeps them off the console.
class LogCatcher {
 public:
  LogCatcher() {
    engine::log::SetConsoleEnabled(false);
    id_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCatcher() {
    engine::log::RemoveSink(id_);
    engine::log::SetConsoleEnabled(true);
  }
  int Count(engine::LogLevel level) const {
    int n = 0;
    for (const auto& l : lines) n += l.level == level;
    return n;
  }
  bool Contains(std::string_view part) const {
    for (const auto& l : lines)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  int id_ = 0;
};

}  // namespace audio_test
