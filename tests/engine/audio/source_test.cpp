/*
 * Checks the audio component against the main mixer: when its voice starts, stops and ends, and
 * how its fields reach that voice. World::Step drives the tests; its audio phase moves the mixer's
 * clock by one frame, passes changed fields on and reaps finished voices. The tests then compare
 * what the source reports with the mixer's own state and records. World and main mixer are shared
 * by the whole process, so the fixture resets both around each test.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "audio_test_util.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/mixer.h"
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

using audio_test::LogCatcher;
using audio_test::Ramp;
using engine::AudioRecordKind;
using engine::AudioSource;
using engine::GameObject;
using engine::Mixer;
using engine::World;
using engine::audio::kSampleRate;

namespace {

// 44100 / 30 = 1470 samples, a whole number, so clip ends fall exactly on frame edges.
constexpr int64_t kFrameSamples = kSampleRate / 30;  // one headless frame of audio

// Starts each test with an empty world and a silent mixer that records; types and audio phase are
// set up after the world's reset.
class Sources : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    engine::RegisterAudioTypes();
    engine::InstallAudioPhase();
    Mixer::Main().Reset();
    Mixer::Main().SetRecording(true);
  }
  void TearDown() override {
    World::Reset();
    Mixer::Main().Reset();
    // Needed besides Reset, which does not switch recording off.
    Mixer::Main().SetRecording(false);
  }

  // A source on an active object, with a clip of `frames` headless frames.
  AudioSource* MakeSource(int64_t frames, const char* name = "Speaker") {
    GameObject* go = GameObject::Create(name);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Ramp("clip", frames * kFrameSamples);
    return s;
  }
  Mixer& mixer = Mixer::Main();
};

TEST_F(Sources, ScheduledPlayReportsPlayingUntilTheClipEndsOnTheUnscaledAudioClock) {
  // Game time frozen: the audio clock must not care.
  engine::Time::SetTimeScale(0);
  AudioSource* s = MakeSource(3);
  World::Step();
  // Two frames ahead of the clock as it stands after the first step.
  const double start = engine::AudioSettings::DspTime() + 2.0 / 30;
  s->PlayScheduled(start);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_FLOAT_EQ(s->ClipLength(), 0.1f);

  struct Expect {
    bool playing;
    int64_t samplesIn;  // position in the clip after that frame
  };
  // Start two frames ahead, three frames long.
  const Expect frames[] = {{true, 0}, {true, 0}, {true, kFrameSamples}, {true, 2 * kFrameSamples}, {false, 0}};
  // The clock moves within Step, so the second step only reaches the start and the position is
  // still 0. Three more steps play the 4410 samples, and an ended source reports time 0.
  for (size_t i = 0; i < std::size(frames); ++i) {
    World::Step();
    SCOPED_TRACE(testing::Message() << "frame " << i);
    EXPECT_EQ(s->IsPlaying(), frames[i].playing);
    EXPECT_DOUBLE_EQ(s->Time(), static_cast<double>(frames[i].samplesIn) / kSampleRate);
  }
  EXPECT_EQ(mixer.VoiceCount(), 0);  // reaped by the frame's audio work
  auto records = mixer.Records();
  // Just the play and its end: a clip that runs out by itself must not list a stop.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_DOUBLE_EQ(records[0].scheduledTime, start);
  EXPECT_DOUBLE_EQ(records[0].startTime, start);
  EXPECT_EQ(records[1].kind, AudioRecordKind::End);
  EXPECT_DOUBLE_EQ(records[1].time, start + 0.1);
}

TEST_F(Sources, DspTimeMovesOneFrameOfSamplesPerStep) {
  const double before = engine::AudioSettings::DspTime();
  World::StepFrames(30);
  EXPECT_EQ(mixer.DspFrames() - static_cast<int64_t>(before * kSampleRate), kSampleRate);
}

TEST_F(Sources, DisablingDeactivatingOrDestroyingStopsTheVoice) {
  struct Case {
    const char* what;
    void (*act)(AudioSource*);
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource* s) { s->SetEnabled(false); }},
      {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
      {"component destroyed", [](AudioSource* s) { engine::Destroy(s); }},
      {"object destroyed", [](AudioSource* s) { engine::Destroy(s->gameObject()); }},
      {"parent deactivated", [](AudioSource* s) { s->transform()->Parent()->gameObject()->SetActive(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = GameObject::Create("Parent");
    AudioSource* s = MakeSource(100);
    s->transform()->SetParent(parent->transform());
    // A looping voice cannot run out, so only the action under test can silence it.
    s->loop = true;
    s->Play();
    World::Step();
    ASSERT_TRUE(s->IsPlaying());
    // Taken before the action, since some cases destroy the source; from then on only the mixer is
    // asked.
    const engine::VoiceId voice = s->Voice();
    c.act(s);
    EXPECT_EQ(mixer.State(voice), engine::VoiceState::None);  // at once, not at the sweep
    EXPECT_EQ(mixer.Records().back().kind, AudioRecordKind::Stop);
    World::Step();
    EXPECT_EQ(mixer.VoiceCount(), 0);
    // The parent goes before the next case, and the step lets the world finish the removal.
    engine::Destroy(parent);
    World::Step();
  }
}

TEST_F(Sources, PlayOnEnableStartsAgainFromTheBeginningAtEachEnable) {
  GameObject* go = GameObject::Create("Jingle");
  // Inactive while it is being built, so that the first enable comes after the clip and the flag
  // are set.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = Ramp("jingle", 10 * kFrameSamples);
  s->playOnEnable = true;
  EXPECT_FALSE(s->IsPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  World::StepFrames(3);
  // Proves the position had moved, without which the zero after the second enable would mean
  // nothing.
  EXPECT_GT(s->Time(), 0.0);
  s->SetEnabled(false);
  EXPECT_FALSE(s->IsPlaying());
  s->SetEnabled(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0);
}

TEST_F(Sources, FieldWritesReachTheVoiceByTheAudioPhaseAndSettersAtOnce) {
  AudioSource* s = MakeSource(100);
  s->volume = 0.8f;
  s->Play();
  EXPECT_FLOAT_EQ(mixer.Settings(s->Voice()).volume, 0.8f);

  // Plain field writes touch only the component; the voice keeps its settings until the audio
  // phase copies them.
  s->volume = 0.3f;
  s->mute = true;
  EXPECT_FLOAT_EQ(mixer.Settings(s->Voice()).volume, 0.8f);  // not yet
  World::Step();
  EXPECT_FLOAT_EQ(mixer.Settings(s->Voice()).volume, 0.3f);
  EXPECT_TRUE(mixer.Settings(s->Voice()).mute);
  EXPECT_TRUE(s->IsPlaying());  // muted sources still play

  s->SetMute(false);
  s->SetVolume(0.6f);
  s->SetLoop(true);
  // Read with no step in between, so the setters must have written to the voice themselves.
  auto now = mixer.Settings(s->Voice());
  EXPECT_FALSE(now.mute);
  EXPECT_FLOAT_EQ(now.volume, 0.6f);
  EXPECT_TRUE(now.loop);
}

TEST_F(Sources, PauseHoldsThePositionAcrossFramesAndIsNotReaped) {
  AudioSource* s = MakeSource(5);
  s->Play();
  World::StepFrames(2);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  // Twelve times the clip's length, ample for a voice that was not truly held to end and be
  // reaped.
  World::StepFrames(60);
  EXPECT_EQ(mixer.VoiceCount(), 1);
  EXPECT_DOUBLE_EQ(s->Time(), 2.0 * kFrameSamples / kSampleRate);
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  // Two of the clip's five frames were played before the pause, so three more finish it.
  World::StepFrames(3);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(Sources, PlayWithoutAClipOrWhileDisabledLogsAndStaysSilent) {
  AudioSource* s = MakeSource(5);
  s->clip = nullptr;
  LogCatcher log;
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->ClipLength(), 0.0f);

  AudioSource* off = MakeSource(5, "Off");
  off->SetEnabled(false);
  off->PlayScheduled(engine::AudioSettings::DspTime() + 1);
  EXPECT_FALSE(off->IsPlaying());
  // One warning for each refused play; the second must name its object, which is why that one is
  // called Off.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("Off"));
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(Sources, SceneDataLoadsTheClipThroughResources) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("hp-audio-src-" + std::to_string(::getpid()));
  fs::create_directories(root / "resources/Sound");
  // 2205 frames at 22050 Hz last 0.1 s, the length expected below after resampling.
  auto wav = audio_test::WavBytes(22050, 1, 16, 2205);
  std::ofstream(root / "resources/Sound/beep.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  // Content roots are global, so they are saved here and put back at the end for the tests that
  // follow.
  auto savedRoots = engine::Resources::ContentRoots();
  engine::Resources::SetContentRoots({root});
  // Without this a clip cached under the same path could answer in place of the file just written.
  engine::Resources::ClearCache();

  const engine::TypeInfo* type = engine::Registry::Find("AudioSource");
  ASSERT_NE(type, nullptr);
  // The source already has a generated clip, so the read must replace it, not just fill an empty
  // field.
  AudioSource* s = MakeSource(1);
  auto fields = nlohmann::json::parse(R"({"clip": "Sound/beep", "loop": true, "volume": 0.5,
                                          "mute": true, "playOnEnable": true})");
  engine::ReadContext ctx("test.json", false);
  // The data names the clip by resource path; reading the field turns that path into a loaded
  // clip.
  engine::Registry::ReadFields(*type, s, engine::DataNode(&fields), ctx);
  EXPECT_EQ(ctx.ErrorCount(), 0);
  ASSERT_TRUE(s->clip);
  EXPECT_EQ(s->clip->Name(), "beep");
  EXPECT_NEAR(s->ClipLength(), 0.1f, 1e-4);
  EXPECT_TRUE(s->loop);
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_TRUE(s->mute);
  EXPECT_TRUE(s->playOnEnable);
  // Loaded once, shared after.
  EXPECT_EQ(engine::Resources::Load<engine::AudioClip>("Sound/beep"), s->clip);

  {
    LogCatcher log;
    auto missing = nlohmann::json::parse(R"({"clip": "Sound/none"})");
    engine::ReadContext ctx2("test.json", false);
    engine::Registry::ReadFields(*type, s, engine::DataNode(&missing), ctx2);
    // A path that cannot be loaded clears the field; the beep read before must not stay behind.
    EXPECT_FALSE(s->clip);
    EXPECT_TRUE(log.Contains("Sound/none"));
  }

  engine::Resources::SetContentRoots(savedRoots);
  // Drops the clips loaded from the folder that is about to be deleted.
  engine::Resources::ClearCache();
  fs::remove_all(root);
}

}  // namespace
