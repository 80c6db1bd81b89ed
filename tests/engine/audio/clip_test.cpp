/*
 * Checks how sound files become clips: decoding, conversion to the mixer's rate and channel count,
 * refusal of bad input, and the search for a resource's file among several roots. The file tests
 * build their input in a temporary folder, mostly from WavBytes, whose ramp samples tell one frame
 * from its neighbours. The bytes go through Write to disk and come back through LoadFile or the
 * resource functions. Failures are judged by a null clip together with the errors a LogCatcher
 * collected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "audio_test_util.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_loader.h"

namespace fs = std::filesystem;
using audio_test::LogCatcher;
using audio_test::WavBytes;
using engine::AudioClip;
using engine::LogLevel;

namespace {

// Gives each test an empty folder of its own and removes it afterwards, whether or not the test
// passed.
class ClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("hp-audio-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and its process id can come round again.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& relative, const std::vector<std::byte>& bytes) {
    fs::path p = dir_ / relative;
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller can open the path.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }

  fs::path dir_;
};

TEST_F(ClipFiles, LengthOfALoadedWavMatchesItsSampleCount) {
  struct Case {
    int rate, channels, bits;
    bool isFloat;
    int64_t frames;
    int expectChannels;
  };
  const Case cases[] = {
      {44100, 1, 16, false, 44100, 1},  // already the mixer's format: taken as is
      {44100, 2, 16, false, 12345, 2},
      {22050, 1, 16, false, 11025, 1},  // espeak's format: resampled
      {48000, 2, 32, true, 4800, 2},
      {11025, 1, 8, false, 1000, 1},
      {44100, 6, 16, false, 441, 2},    // folded into stereo
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    // The same file name is rewritten for each case, so a loader that remembered clips by path
    // would fail from the second case on.
    auto clip = AudioClip::LoadFile(Write("tone.wav", WavBytes(c.rate, c.channels, c.bits, c.frames, c.isFloat)));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), c.expectChannels);
    // Worked for the 22050 Hz case: 11025 frames last 0.5 s, which makes 22050 frames at 44100 Hz.
    const double seconds = static_cast<double>(c.frames) / c.rate;
    // Resampling may round the end by a frame or two; the clock must not drift further.
    EXPECT_NEAR(static_cast<double>(clip->Frames()), seconds * engine::audio::kSampleRate, 2.0);
    // The exact length follows the frames the clip really holds, not the source's frame count, so
    // it agrees with the mixer's clock.
    EXPECT_DOUBLE_EQ(clip->LengthExact(), static_cast<double>(clip->Frames()) / engine::audio::kSampleRate);
    EXPECT_NEAR(clip->Length(), seconds, 1e-4);
  }
}

TEST_F(ClipFiles, SamplesAtTheMixerRateAreKeptExactly) {
  auto clip = AudioClip::LoadFile(Write("s.wav", WavBytes(44100, 2, 16, 5000)));
  ASSERT_TRUE(clip);
  // Frames 3999 and 4000 lie on either side of the ramp's restart (4000/32768, then 1/32768), and
  // 4999 is the last frame.
  for (int64_t f : {0, 1, 3999, 4000, 4999}) {
    EXPECT_EQ(clip->SampleAt(f, 0), audio_test::RampValue(f, 0)) << f;
    EXPECT_EQ(clip->SampleAt(f, 1), audio_test::RampValue(f, 1)) << f;
  }
  EXPECT_EQ(clip->SampleAt(5000, 0), 0.0f);  // past the end reads silence
  // A stereo clip has channels 0 and 1 only; a channel beyond them reads as silence too.
  EXPECT_EQ(clip->SampleAt(0, 2), 0.0f);
}

TEST_F(ClipFiles, MissingOrBrokenFilesLogOnceAndYieldNull) {
  auto good = WavBytes(44100, 1, 16, 100);
  // The RIFF header takes 12 bytes and the chunk header 8, which leaves 10 of the 16 format bytes.
  std::vector<std::byte> truncated(good.begin(), good.begin() + 30);  // inside the format chunk
  std::vector<std::byte> noise(64, std::byte{0x5a});
  // The right signature and extension lead to the Ogg decoder, which then runs out of data after
  // six bytes.
  std::vector<std::byte> fakeOgg = {std::byte{'O'}, std::byte{'g'}, std::byte{'g'}, std::byte{'S'},
                                    std::byte{0}, std::byte{2}};
  struct Case {
    const char* what;
    std::string path;
  };
  const Case cases[] = {
      {"missing", (dir_ / "nothing.wav").string()},
      {"empty", Write("empty.wav", {})},
      {"truncated header", Write("cut.wav", truncated)},
      {"not a sound", Write("noise.wav", noise)},
      {"damaged ogg", Write("bad.ogg", fakeOgg)},
      {"a folder", (dir_).string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A catcher per case, so the count of one error belongs to this path alone.
    LogCatcher log;
    EXPECT_EQ(AudioClip::LoadFile(c.path), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(c.path));
  }
}

TEST(Clip, FromSamplesRejectsShapesThatAreNotFrames) {
  const float three[] = {0.1f, 0.2f, 0.3f};
  LogCatcher log;
  // Three samples cannot be shared out over two channels; the next two calls fail on zero channels
  // and on a zero rate.
  EXPECT_EQ(AudioClip::FromSamples("odd", three, 2), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("none", three, 0), nullptr);
  EXPECT_EQ(AudioClip::FromSamples("rate", three, 1, 0), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);

  // Out-of-range and non-finite values are clamped rather than wrapped around.
  const float wild[] = {2.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()};
  auto clip = AudioClip::FromSamples("wild", wild, 1);
  ASSERT_TRUE(clip);
  // The highest 16-bit sample is 32767/32768, a little under 1, hence the tolerance; -1 is exact.
  EXPECT_NEAR(clip->SampleAt(0, 0), 1.0f, 1e-4);
  EXPECT_EQ(clip->SampleAt(1, 0), -1.0f);
  EXPECT_EQ(clip->SampleAt(2, 0), 0.0f);
}

TEST_F(ClipFiles, OggDecodesToTheSameLengthAsItsSource) {
  // sox is part of the machine's set-up (it makes the placeholder effects).
  if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  std::string wav = Write("src.wav", WavBytes(22050, 1, 16, 22050));
  std::string ogg = (dir_ / "voice.ogg").string();
  ASSERT_EQ(std::system(("sox '" + wav + "' '" + ogg + "' 2>/dev/null").c_str()), 0);
  LogCatcher log;
  auto clip = AudioClip::LoadFile(ogg);
  // On failure the first caught log line becomes the message, since the catcher keeps it off the
  // console.
  ASSERT_TRUE(clip) << (log.lines.empty() ? "" : log.lines[0].text);
  EXPECT_EQ(clip->Name(), "voice");
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_NEAR(clip->Length(), 1.0, 1e-3);
}

TEST_F(ClipFiles, ResourcePathsSearchEachRootAndPreferWav) {
  auto wav = WavBytes(44100, 1, 16, 441);
  Write("a/resources/Sound/only_in_a.wav", wav);
  Write("b/resources/Sound/only_in_b.wav", wav);
  Write("a/resources/Sound/both.wav", wav);
  // Twice as long as the copy under a, so the frame count checked below tells which of the two was
  // loaded.
  Write("b/resources/Sound/both.wav", WavBytes(44100, 1, 16, 882));
  Write("a/resources/Sound/v1.2.wav", wav);
  // An empty file is enough here: the search goes by names and does not decode what it finds.
  Write("b/resources/Sound/pair.ogg", {});
  Write("b/resources/Sound/pair.wav", wav);
  const std::vector<std::string> roots = {(dir_ / "a").string(), (dir_ / "b").string()};

  struct Case {
    const char* resource;
    const char* expect;  // relative to the test folder, "" = not found
  };
  const Case cases[] = {
      {"Sound/only_in_a", "a/resources/Sound/only_in_a.wav"},
      {"Sound/only_in_b", "b/resources/Sound/only_in_b.wav"},
      {"Sound/both", "a/resources/Sound/both.wav"},  // the earlier root wins
      {"Sound/v1.2", "a/resources/Sound/v1.2.wav"},  // a dot in the name is not an extension
      {"Sound/pair", "b/resources/Sound/pair.wav"},  // .wav before .ogg
      {"Sound/pair.ogg", "b/resources/Sound/pair.ogg"},
      {"Sound/nothing", ""},
  };
  for (const auto& c : cases) {
    // Tests the first character: an empty expectation stands for "not found" and must not be
    // joined to the folder.
    std::string expect = *c.expect ? (dir_ / c.expect).string() : "";
    EXPECT_EQ(engine::audio::FindClipFile(c.resource, roots), expect) << c.resource;
  }

  auto clip = engine::audio::LoadClipResource("Sound/both", roots);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 441);
  LogCatcher log;
  EXPECT_EQ(engine::audio::LoadClipResource("Sound/nothing", roots), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Sound/nothing"));
}

}  // namespace
