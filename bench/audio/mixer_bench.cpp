// Cost of the audio callback. "x_realtime" is seconds of sound mixed per second of CPU: the
// callback's share of one core is its inverse.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(int channels, float hz) {
  const int frames = engine::audio::kSampleRate * 2;
  std::vector<float> s(static_cast<size_t>(frames * channels));
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      s[static_cast<size_t>(f * channels + c)] = 0.2f * std::sin(6.2831853f * hz * f / engine::audio::kSampleRate);
  return engine::AudioClip::FromSamples("tone", s, channels);
}

// 100 looping voices, half mono, half stereo, one SDL-sized buffer per iteration.
void BM_Mix100Voices(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  const int frames = 1024;
  engine::Mixer mixer;
  auto mono = Tone(1, 440), stereo = Tone(2, 660);
  for (int i = 0; i < voices; ++i)
    mixer.Play(i % 2 ? stereo : mono, {.volume = 0.5f, .loop = true, .mute = i % 10 == 9});
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), frames);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(frames) / engine::audio::kSampleRate,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mix100Voices)->Arg(1)->Arg(10)->Arg(100);

// The headless path: one frame's worth of silent advance for 100 voices.
void BM_AdvanceWithoutDevice(benchmark::State& state) {
  engine::Mixer mixer;
  auto clip = Tone(1, 440);
  for (int i = 0; i < 100; ++i) mixer.Play(clip, {.loop = true});
  for (auto _ : state) mixer.AdvanceWithoutDevice(1.0 / 30);
}
BENCHMARK(BM_AdvanceWithoutDevice);

}  // namespace
