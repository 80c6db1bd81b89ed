/*
 * Checks the log a mixer keeps of plays, pauses, resumes, stops and ends, which lets other tests
 * judge sound without hearing it. Nothing is recorded until SetRecording turns it on, and times
 * are in seconds on the mixer's own clock. A play's start time is filled in later, when the voice
 * first sounds; an end is listed on reaping or stopping, but carries the time the clip ran out.
 */
#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "engine/audio/mixer.h"

using audio_test::Ramp;
using engine::AudioRecord;
using engine::AudioRecordKind;
using engine::Mixer;
using engine::audio::kSampleRate;

namespace {

double Frames(int64_t n) { return static_cast<double>(n) / kSampleRate; }

TEST(AudioRecorder, SeesEveryPlayWithItsSettingsAndWhenItReallyStarted) {
  Mixer m;
  m.SetRecording(true);
  m.AdvanceWithoutDevice(Frames(1000));
  auto narration = m.PlayScheduled(Ramp("narr_hello", 500), Frames(1000 + 300), {.volume = 0.8f});
  m.Play(Ramp("bgm_lobby", 100), {.volume = 0.5f, .loop = true, .mute = true});

  // This is a copy, so the records must be fetched again to see start times filled in later.
  std::vector<AudioRecord> r = m.Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].kind, AudioRecordKind::Play);
  EXPECT_EQ(r[0].voice, narration);
  EXPECT_EQ(r[0].clip, "narr_hello");
  EXPECT_FLOAT_EQ(r[0].volume, 0.8f);
  EXPECT_FALSE(r[0].loop);
  EXPECT_DOUBLE_EQ(r[0].time, Frames(1000));
  EXPECT_DOUBLE_EQ(r[0].scheduledTime, Frames(1300));
  EXPECT_EQ(r[0].startTime, -1);  // not sounded yet
  EXPECT_EQ(r[1].clip, "bgm_lobby");
  EXPECT_TRUE(r[1].loop);
  EXPECT_TRUE(r[1].mute);
  EXPECT_DOUBLE_EQ(r[1].scheduledTime, Frames(1000));

  // Takes the clock from frame 1000 to 1400, past the start at 1300.
  m.AdvanceWithoutDevice(Frames(400));  // the start falls inside this step
  r = m.Records();
  EXPECT_DOUBLE_EQ(r[0].startTime, Frames(1300));
  EXPECT_DOUBLE_EQ(r[1].startTime, Frames(1000));
}

TEST(AudioRecorder, ListsPausesStopsAndEndsInOrder) {
  Mixer m;
  m.SetRecording(true);
  m.Play(Ramp("a", 100));
  auto b = m.Play(Ramp("b", 10'000));
  m.AdvanceWithoutDevice(Frames(50));
  m.Pause(b);
  m.Pause(b);  // already paused: nothing happens, nothing is listed
  m.Resume(b);
  m.AdvanceWithoutDevice(Frames(100));  // a ends at frame 100
  m.ReapFinished();
  m.Stop(b);
  m.Stop(b);  // stale

  std::vector<AudioRecordKind> kinds;
  for (const auto& r : m.Records()) kinds.push_back(r.kind);
  using K = AudioRecordKind;
  // The end of a comes before the stop of b because ReapFinished ran first.
  EXPECT_EQ(kinds, (std::vector<K>{K::Play, K::Play, K::Pause, K::Resume, K::End, K::Stop}));
  auto r = m.Records();
  EXPECT_EQ(r[4].clip, "a");
  EXPECT_DOUBLE_EQ(r[4].time, Frames(100));  // when it ran out, not when it was reaped
  EXPECT_DOUBLE_EQ(r[5].time, Frames(150));

  // Stopping a voice that already ran out lists its end, not a stop.
  m.ClearRecords();
  auto c = m.Play(Ramp("c", 10));
  m.AdvanceWithoutDevice(Frames(20));
  m.Stop(c);
  r = m.Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].kind, K::End);
  // Clearing the records leaves the clock at 150; c runs 10 frames from there, though it is
  // stopped at 170.
  EXPECT_DOUBLE_EQ(r[1].time, Frames(160));
}

TEST(AudioRecorder, RecordsNothingUnlessAskedAndResetClearsIt) {
  Mixer m;
  m.Play(Ramp("quiet", 10));
  EXPECT_TRUE(m.Records().empty());
  m.SetRecording(true);
  m.Play(Ramp("heard", 10));
  m.AdvanceWithoutDevice(1.0);
  // Only the play: the voice has run out, but nothing has reaped it, so no end is listed.
  EXPECT_EQ(m.Records().size(), 1u);
  m.Reset();
  EXPECT_TRUE(m.Records().empty());
  EXPECT_EQ(m.VoiceCount(), 0);
  EXPECT_EQ(m.DspFrames(), 0);
  // Reset empties the log but leaves recording switched on.
  EXPECT_TRUE(m.Recording());
}

}  // namespace
