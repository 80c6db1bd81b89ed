/*
 * Pins down the mixer's timing to the single frame, along with its volume rules and the life of
 * its voices. Play and PlayScheduled hand out a VoiceId, and the clock then moves either through
 * Mix, which fills a buffer, or through AdvanceWithoutDevice, which makes no sound. A voice goes
 * from Scheduled to Playing to Finished and keeps its place until ReapFinished, or Stop, removes
 * it. Because ramp clips have a known value at each frame, most checks compare output samples with
 * the exact clip frame that should be heard.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "audio_test_util.h"

using audio_test::LogCatcher;
using audio_test::Ramp;
using audio_test::RampValue;
using engine::Mixer;
using engine::VoiceId;
using engine::VoiceSettings;
using engine::VoiceState;
using engine::audio::kSampleRate;

namespace {

// Mixes `frames` frames and returns the left channel (the right one is checked where it matters).
std::vector<float> MixLeft(Mixer& m, int frames) {
  // Mix writes interleaved stereo, so a frame takes two floats and the left channel sits at the
  // even indexes.
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  m.Mix(out.data(), frames);
  std::vector<float> left(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = out[static_cast<size_t>(2 * i)];
  return left;
}

// Turns a frame count into the seconds the mixer's interface takes and returns.
double Frames(int64_t n) { return static_cast<double>(n) / kSampleRate; }

TEST(Mixer, ScheduledStartReportsPlayingAndSoundsOnTheExactFrame) {
  // Start frames around buffer edges: the first frame, inside, the last frame, the next buffer.
  for (int64_t start : {0, 1, 441, 1023, 1024, 1500}) {
    SCOPED_TRACE(start);
    Mixer m;
    MixLeft(m, 256);  // the clock is not at zero when the start is asked for
    const int64_t now = m.DspFrames();
    // The start is an absolute time on the mixer's clock, not a delay, so the current frame has to
    // be added.
    VoiceId v = m.PlayScheduled(Ramp("r", 3000), Frames(now + start));
    EXPECT_TRUE(m.IsPlaying(v));
    EXPECT_EQ(m.State(v), VoiceState::Scheduled);
    EXPECT_FALSE(m.IsFinished(v));

    // Two buffers of 1024 frames are joined, so the starts at 1024 and 1500 sound in the second,
    // with the first wholly silent.
    std::vector<float> out = MixLeft(m, 1024);
    std::vector<float> more = MixLeft(m, 1024);
    out.insert(out.end(), more.begin(), more.end());
    for (int64_t i = 0; i < static_cast<int64_t>(out.size()); ++i) {
      // Exact comparison works because the ramp's values survive 16-bit storage and the voice
      // plays at full volume.
      float expect = i < start ? 0.0f : RampValue(i - start);
      ASSERT_EQ(out[static_cast<size_t>(i)], expect) << "frame " << i;
    }
    EXPECT_TRUE(m.IsPlaying(v));
    EXPECT_EQ(m.State(v), start < 2048 ? VoiceState::Playing : VoiceState::Scheduled);
  }
}

TEST(Mixer, ImmediateAndPastStartsSoundOnTheNextMixedFrame) {
  Mixer m;
  MixLeft(m, 100);
  VoiceId now = m.Play(Ramp("now", 50));
  VoiceId past = m.PlayScheduled(Ramp("past", 50), 0.0);  // the clock is already beyond it
  std::vector<float> out = MixLeft(m, 10);
  // Both voices begin on the same frame and add up, hence twice the ramp.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], 2 * RampValue(i)) << i;
  EXPECT_EQ(m.Time(now), Frames(10));
  EXPECT_EQ(m.Time(past), Frames(10));  // the beginning of the clip is not skipped
}

TEST(Mixer, NonLoopingVoiceEndsAfterItsLastSampleAndIsReaped) {
  Mixer m;
  VoiceId v = m.Play(Ramp("short", 700));
  // One frame short of the clip's 700, so the voice must still count as playing.
  std::vector<float> out = MixLeft(m, 699);
  EXPECT_TRUE(m.IsPlaying(v));
  EXPECT_EQ(out.back(), RampValue(698));

  out = MixLeft(m, 10);
  EXPECT_EQ(out[0], RampValue(699));
  for (size_t i = 1; i < out.size(); ++i) EXPECT_EQ(out[i], 0.0f);
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_TRUE(m.IsFinished(v));
  EXPECT_EQ(m.State(v), VoiceState::Finished);
  EXPECT_EQ(m.VoiceCount(), 1);  // held until reaped

  EXPECT_EQ(m.ReapFinished(), 1);
  EXPECT_EQ(m.VoiceCount(), 0);
  EXPECT_EQ(m.State(v), VoiceState::None);
  // A reaped id has no state left but still counts as finished, so a caller may ask late.
  EXPECT_TRUE(m.IsFinished(v));
  EXPECT_EQ(m.ReapFinished(), 0);
}

TEST(Mixer, LoopingVoiceWrapsWithoutAGapAndNeverEnds) {
  Mixer m;
  VoiceId v = m.Play(Ramp("loop", 100), {.loop = true});
  // An odd buffer size so wraps fall inside buffers and on their edges.
  std::vector<float> all;
  for (int i = 0; i < 7; ++i) {
    auto part = MixLeft(m, 73);
    all.insert(all.end(), part.begin(), part.end());
  }
  for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], RampValue(static_cast<int64_t>(i % 100))) << i;
  EXPECT_TRUE(m.IsPlaying(v));
  // 7 * 73 = 511 frames, which is five full laps and 11 frames.
  EXPECT_EQ(m.Time(v), Frames(7 * 73 % 100));

  // Turning the loop off lets the current lap finish.
  m.SetLoop(v, false);
  // From frame 11 the lap has 89 frames left, so 100 are enough to end it.
  MixLeft(m, 100);
  EXPECT_TRUE(m.IsFinished(v));
}

TEST(Mixer, PauseKeepsThePositionAndResumeContinuesFromIt) {
  Mixer m;
  VoiceId v = m.Play(Ramp("p", 5000));
  MixLeft(m, 300);
  m.Pause(v);
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_FALSE(m.IsFinished(v));
  EXPECT_EQ(m.State(v), VoiceState::Paused);

  for (float s : MixLeft(m, 500)) ASSERT_EQ(s, 0.0f);
  EXPECT_EQ(m.Time(v), Frames(300));
  // Ten seconds are far more than the clip's 5000 frames; a voice whose position still moved would
  // have run out.
  m.AdvanceWithoutDevice(10.0);  // a long pause: still not ended, not reaped
  EXPECT_EQ(m.ReapFinished(), 0);
  EXPECT_EQ(m.State(v), VoiceState::Paused);

  m.Resume(v);
  EXPECT_TRUE(m.IsPlaying(v));
  std::vector<float> out = MixLeft(m, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], RampValue(300 + i));
}

TEST(Mixer, PausingBeforeTheStartKeepsTheRestOfTheDelay) {
  Mixer m;
  VoiceId v = m.PlayScheduled(Ramp("late", 1000), Frames(400));
  MixLeft(m, 100);  // 300 frames of delay left
  m.Pause(v);
  // The clock passes frame 400, the start first asked for, while the voice is paused. Resume
  // therefore has to move the start: it happens at frame 1100, so the sound is due at 1400.
  MixLeft(m, 1000);
  m.Resume(v);
  EXPECT_EQ(m.State(v), VoiceState::Scheduled);
  std::vector<float> out = MixLeft(m, 400);
  EXPECT_EQ(out[299], 0.0f);
  EXPECT_EQ(out[300], RampValue(0));
}

TEST(Mixer, VolumeAndMuteApplyWhilePlaying) {
  Mixer m;
  VoiceId v = m.Play(Ramp("v", 4000));
  EXPECT_EQ(MixLeft(m, 10)[9], RampValue(9));

  m.SetVolume(v, 0.5f);
  auto half = MixLeft(m, 10);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(half[static_cast<size_t>(i)], 0.5f * RampValue(10 + i));

  // A muted voice goes silent at once but keeps its place in the clip.
  m.SetMute(v, true);
  for (float s : MixLeft(m, 100)) ASSERT_EQ(s, 0.0f);
  // 10 frames at full volume, 10 at half and 100 muted.
  EXPECT_EQ(m.Time(v), Frames(120));
  EXPECT_TRUE(m.IsPlaying(v));
  m.SetMute(v, false);
  EXPECT_FLOAT_EQ(MixLeft(m, 1)[0], 0.5f * RampValue(120));

  // Volumes outside [0, 1] are clamped.
  m.SetVolume(v, 7.0f);
  EXPECT_EQ(m.Settings(v).volume, 1.0f);
  EXPECT_FLOAT_EQ(MixLeft(m, 1)[0], RampValue(121));
  m.SetVolume(v, -1.0f);
  EXPECT_EQ(MixLeft(m, 1)[0], 0.0f);

  // Settings given at the start apply from the first frame.
  VoiceId quiet = m.Play(Ramp("q", 10), {.volume = 0.25f, .mute = false});
  m.Stop(v);
  EXPECT_FLOAT_EQ(MixLeft(m, 1)[0], 0.25f * RampValue(0));
  m.Stop(quiet);
  VoiceId muted = m.Play(Ramp("m", 10), {.mute = true});
  EXPECT_EQ(MixLeft(m, 1)[0], 0.0f);
  EXPECT_TRUE(m.IsPlaying(muted));
}

TEST(Mixer, SumsAreClampedAndScaledByTheMasterVolume) {
  Mixer m;
  for (int i = 0; i < 3; ++i) m.Play(audio_test::Constant("c", 100, 0.5f));
  std::vector<float> out(20);
  m.Mix(out.data(), 10);
  for (float s : out) EXPECT_EQ(s, 1.0f);  // 1.5 clamped, both channels

  m.SetMasterVolume(0.5f);
  m.Mix(out.data(), 10);
  // The master volume applies before the clamp: 1.5 * 0.5 = 0.75. Clamping first would give 0.5.
  for (float s : out) EXPECT_FLOAT_EQ(s, 0.75f);

  m.SetMasterVolume(0.0f);
  m.Mix(out.data(), 10);
  for (float s : out) EXPECT_EQ(s, 0.0f);
}

TEST(Mixer, StereoClipsKeepTheirChannels) {
  Mixer m;
  // The right channel of a stereo ramp is the negated left one, so swapped or merged channels
  // cannot pass.
  m.Play(Ramp("st", 100, 2));
  std::vector<float> out(8);
  m.Mix(out.data(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(out[static_cast<size_t>(2 * i)], RampValue(i, 0));
    EXPECT_EQ(out[static_cast<size_t>(2 * i + 1)], RampValue(i, 1));
  }
}

TEST(Mixer, DevicelessClockAdvancesByWholeFramesAndEndsVoicesOnTime) {
  Mixer m;
  VoiceId v = m.Play(Ramp("one_second", kSampleRate));
  // A thirtieth of a second is 1470 frames; 29 steps stop one step short of the one-second clip's
  // end.
  for (int i = 0; i < 29; ++i) m.AdvanceWithoutDevice(1.0 / 30);
  EXPECT_EQ(m.DspFrames(), 29 * 1470);
  EXPECT_TRUE(m.IsPlaying(v));
  EXPECT_EQ(m.Time(v), Frames(29 * 1470));
  m.AdvanceWithoutDevice(1.0 / 30);
  EXPECT_EQ(m.DspFrames(), kSampleRate);
  EXPECT_DOUBLE_EQ(m.DspTime(), 1.0);
  EXPECT_TRUE(m.IsFinished(v));

  // Fractions of a frame are carried, not lost; nonsense deltas are ignored.
  Mixer f;
  // Four quarters of a frame make one. Rounding each step down by itself would leave the clock at
  // 0.
  for (int i = 0; i < 4; ++i) f.AdvanceWithoutDevice(0.25 / kSampleRate);
  EXPECT_EQ(f.DspFrames(), 1);
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
    f.AdvanceWithoutDevice(bad);
  EXPECT_EQ(f.DspFrames(), 1);

  // A long silent advance over a short loop lands on the right frame.
  VoiceId loop = f.Play(Ramp("tiny", 3), {.loop = true});
  f.AdvanceWithoutDevice(Frames(1'000'001));
  // 1,000,001 leaves 2 when divided by 3, so the voice stands on the clip's last frame.
  EXPECT_EQ(f.Time(loop), Frames(1'000'001 % 3));
}

TEST(Mixer, StaleIdsNeverReachANewVoiceInTheSameSlot) {
  Mixer m;
  VoiceId old = m.Play(Ramp("old", 100));
  m.Stop(old);
  VoiceId fresh = m.Play(Ramp("fresh", 100));
  // The rest proves something only if the slot was really reused, so the test ends here otherwise.
  ASSERT_EQ(fresh.slot, old.slot);
  m.Stop(old);
  m.Pause(old);
  m.SetVolume(old, 0.0f);
  // A voice started with Play also reports Scheduled until the clock moves over its first frame.
  EXPECT_EQ(m.State(fresh), VoiceState::Scheduled);
  // Had the stale SetVolume got through, this would be silence.
  EXPECT_EQ(MixLeft(m, 1)[0], RampValue(0));
  EXPECT_EQ(m.State(old), VoiceState::None);
  EXPECT_FALSE(m.IsPlaying(VoiceId{}));
  EXPECT_TRUE(m.IsFinished(VoiceId{}));
}

TEST(Mixer, RefusesPlaysBeyondItsVoicesAndWithoutAClip) {
  Mixer m;
  auto clip = Ramp("many", 10);
  // Voices may share one clip; each successful play returns an id that converts to true.
  for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_TRUE(m.Play(clip));
  LogCatcher log;
  EXPECT_FALSE(m.Play(clip));
  EXPECT_FALSE(m.Play(nullptr));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  // One second outlasts the ten-frame clips, so the reap can free the whole set of voices.
  m.AdvanceWithoutDevice(1.0);
  EXPECT_EQ(m.ReapFinished(), Mixer::kMaxVoices);
  EXPECT_TRUE(m.Play(clip));
}

TEST(Mixer, EmptyClipEndsAtOnceEvenWhenLooping) {
  Mixer m;
  auto empty = engine::AudioClip::FromSamples("empty", {}, 1);
  ASSERT_TRUE(empty);
  VoiceId a = m.Play(empty);
  // With no frames there is no lap to repeat, so the end has to win over the loop flag.
  VoiceId b = m.Play(empty, {.loop = true});
  EXPECT_TRUE(m.IsPlaying(b));
  MixLeft(m, 16);
  EXPECT_TRUE(m.IsFinished(a));
  EXPECT_TRUE(m.IsFinished(b));
}

TEST(Mixer, OpenDeviceFailsQuietlyIntoTheDevicelessClock) {
  // A driver that does not exist stands for a machine without sound.
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer getenv returned.
  std::optional<std::string> keep = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Mixer m;
  LogCatcher log;
  EXPECT_FALSE(m.OpenDevice());
  EXPECT_FALSE(m.HasDevice());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // The environment belongs to the whole process, so later tests need it back as it was, including
  // unset.
  if (keep) ::setenv("SDL_AUDIODRIVER", keep->c_str(), 1);
  else ::unsetenv("SDL_AUDIODRIVER");
  m.AdvanceWithoutDevice(0.5);
  EXPECT_EQ(m.DspFrames(), kSampleRate / 2);
}

}  // namespace
