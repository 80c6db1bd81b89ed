// PlaySound's lengths and the pacing steps build on them with DelaySec.
#include <cmath>

#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_source_data.h"
#include "engine/anim/clip_asset.h"
#include "engine/anim/frame_clip.h"
#include "engine/audio/audio_clip.h"
#include "toolkit_fixture.h"

namespace toolkittest {
namespace {

using namespace Vorlin::Module::Sound;

// A quiet tone of this many seconds.
ClipRef Tone(const std::string& name, float seconds) {
  // Rounded to the nearest sample, because a product that lands just under a whole number would
  // lose one by truncation.
  std::vector<float> samples(static_cast<size_t>(std::lround(seconds * engine::audio::kSampleRate)), 0.1f);
  return engine::AudioClip::FromSamples(name, samples, 1);
}

// The key doubles as file name and clip name, and the row gets a single clip. Loop and interval
// keep their defaults unless the caller sets them.
SoundSource Row(std::string key, ESoundType type, float seconds) {
  SoundSource row;
  row.key = key;
  row.type = type;
  row.fileName = key;
  row.clips = {AudioClipData{Tone(key, seconds), nullptr}};
  return row;
}

// Puts a table of three sounds into the sound manager, one for each kind of length PlaySound has
// to report.
class PlaySoundTest : public ToolkitTest {
 protected:
  void SetUp() override {
    // Has to come first: it resets the world and registers the sound types before the manager is
    // asked for.
    ToolkitTest::SetUp();
    auto table = std::make_shared<SoundSourceData>();
    SoundSource ding = Row("ding", ESoundType::Effect, 0.5f);
    // Looping with an interval of 2 is what makes PlaySound answer -1 for this key and not its 0.5
    // s.
    ding.loop = true;
    ding.interval = 2;
    table->soundSourceList = {Row("hello", ESoundType::Narration, 3.2f), Row("tune", ESoundType::Bgm, 10), ding};
    SoundManager::Instance()->InitSoundSourceData(table);
  }
  struct Talker : engine::Component {};
};

TEST_F(PlaySoundTest, ItReturnsWhatTheStepShouldWaitFor) {
  struct Case {
    const char* key;
    float length;
  };
  // The order of the rows matters: no frame is stepped between them, so the second "tune" meets
  // the music that the first one started and gets 0.
  const Case cases[] = {
      {"hello", 3.2f},
      {"no such key", 0},
      {"tune", 10},
      {"tune", 0},  // the music already plays
      {"ding", -1}, // repeats at an interval, never ends by itself
  };
  Talker* talker = Make("Step")->AddComponent<Talker>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_NEAR(VEM::PlaySound(talker, c.key), c.length, 1e-4f);
  }
  // The repeat of "ding" has no end of its own, so it is stopped here.
  SoundManager::Instance()->Extension()->StopAllEffectLoopWithInterval();
}

TEST_F(PlaySoundTest, AStepWaitsOutItsNarrationAndHalfASecond) {
  Talker* talker = Make("Step")->AddComponent<Talker>();
  int next = 0;
  bool ended = false;
  float length = 0;
  // Both calls are made in one update phase, so the sound and the delay count from the same frame.
  RunInFrame([&] {
    length = VEM::PlaySound(talker, "hello", [&] { ended = true; });
    VEM::DelaySec(talker, length + 0.5f, [&] { ++next; });
  });
  ASSERT_NEAR(length, 3.2f, 1e-4f);
  // The narration takes 3.2 x 30 = 96 frames, so it is over by now, while the delay needs 3.7 x 30
  // = 111.
  Frames(100);
  EXPECT_TRUE(ended);  // the narration is over ...
  EXPECT_EQ(next, 0);  // ... and the step still waits its half second
  Frames(10);
  EXPECT_EQ(next, 0);
  Frames(1);  // 3.7 s is the 111th frame
  EXPECT_EQ(next, 1);
}

TEST_F(ToolkitTest, DelaySecRunsOnTheCallerAndNotAfterIt) {
  struct Case {
    const char* what;
    float timeScale;
    // Null leaves the step alone; otherwise it is called after 29 frames, while the delay still
    // waits.
    void (*interrupt)(engine::GameObject*);
    int runsAfter60;
  };
  const Case cases[] = {
      {"at normal speed", 1, nullptr, 1},
      {"at double speed", 2, nullptr, 1},
      {"while paused", 0, nullptr, 0},
      {"step deactivated first", 1, [](engine::GameObject* g) { g->SetActive(false); }, 0},
      {"step destroyed first", 1, [](engine::GameObject* g) { engine::Destroy(g); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetTimeScale(c.timeScale);
    engine::GameObject* object = Make("Step");
    // The cleanup at the end of the case goes through this Ref and not the raw pointer, because
    // the last row has already destroyed the object by then.
    const engine::Ref<engine::GameObject> alive(object);
    auto* step = object->AddComponent<Step>();
    int ran = 0;
    RunInFrame([&] { VEM::DelaySec(step, 2, [&] { ++ran; }); });
    // Two seconds are 60 frames at normal speed and 30 at double speed, so after 29 no row may
    // have run. The 31 frames below bring the total to exactly 60.
    Frames(29);
    if (c.interrupt) c.interrupt(object);
    EXPECT_EQ(ran, 0);
    Frames(31);
    EXPECT_EQ(ran, c.runsAfter60);
    SetTimeScale(1);
    engine::Destroy(alive.Get());  // a delay still waiting must not outlive this case's counter
  }
  EXPECT_NE(engine::GameObject::Find("Util"), nullptr);  // the first delay made the service
}

// Neither an inactive step nor a null one may start a delay. The length is 0, so a delay that did
// start would show within the three frames stepped.
TEST_F(ToolkitTest, DelaySecOnAnInactiveStepIsRefused) {
  engine::GameObject* object = Make("Step");
  auto* step = object->AddComponent<Step>();
  object->SetActive(false);
  int ran = 0;
  VEM::DelaySec(step, 0, [&] { ++ran; });
  VEM::DelaySec(nullptr, 0, [&] { ++ran; });
  Frames(3);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(Warnings().empty());
}

TEST_F(ToolkitTest, GetTimeCountsFramesAtTheClipsRate) {
  auto* clip = Make("Clip")->AddComponent<engine::FrameClip>();
  EXPECT_EQ(VEM::GetTime(clip, 12), 0.0f);  // no asset, no frames
  clip->SetAsset(engine::FrameClipAsset::Parse(R"({"frameCount": 36, "frameRate": 24, "parts": []})", "test"));
  // 12 frames at 24 a second are 0.5 s, and all 36 are 1.5 s.
  EXPECT_FLOAT_EQ(VEM::GetTime(clip, 12), 0.5f);
  EXPECT_FLOAT_EQ(VEM::GetTime(clip, 36), 1.5f);
  EXPECT_EQ(VEM::GetTime(nullptr, 12), 0.0f);
}

}  // namespace
}  // namespace toolkittest
