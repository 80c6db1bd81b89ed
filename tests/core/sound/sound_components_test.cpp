// The components that play keys as their objects appear and disappear, or when scene events
// call them.
#include <gtest/gtest.h>

#include "core/sound/on_enable_sound.h"
#include "core/sound/sample_scene.h"
#include "core/sound/sound_effect.h"
#include "core/sound/sound_loop_by_life_cycle.h"
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "sound_fixture.h"

using namespace soundtest;
using engine::GameObject;

namespace {

// Installs one row for each behaviour the components need: a delayed narration, an effect on an
// interval loop, and music. Tests then raise and lower components against this table.
class SoundComponentsTest : public SoundTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the world and so must run first; a manager that got its table earlier
    // would be lost with it.
    SoundTest::SetUp();
    SoundSource line = Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 20))});
    // The delay is there to be ignored: OnEnableSound has to play this row with a delay of 0.
    line.delay = 1;
    SoundSource tick = Row("tick", ESoundType::Effect, {Variant(Clip("tick_clip", 2))});
    tick.loop = true;
    // One round is 2 frames of clip plus 30 of interval, so 32 frames.
    tick.interval = 1;
    Install({line, tick, Row("theme", ESoundType::Bgm, {Variant(Clip("theme_clip", 4))})});
  }
  // A component whose fields are set before its object comes alive, as a scene load does.
  template <class C, class F>
  static C* Spawn(const char* name, F&& setFields) {
    GameObject* holder = GameObject::Create(name);
    holder->SetActive(false);
    C* c = holder->AddComponent<C>();
    setFields(*c);
    holder->SetActive(true);
    return c;
  }
};

// OnEnableSound puts any row on the effect channel, at once and without the row's delay.
TEST_F(SoundComponentsTest, OnEnableSoundPlaysAsAnEffectEachTimeItIsEnabledAndStopsWhenDisabled) {
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  holder->AddComponent<OnEnableSound>()->soundKey = "line";
  EXPECT_EQ(Started("line_clip"), 0);

  holder->SetActive(true);
  // The row is narration, yet the play is looked up on the effect channel, where the component
  // puts it.
  SourceObject* play = Manager().GetEffectByKey("line");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->sourceData.delay, 0);
  EXPECT_FALSE(Ext().IsPlaying("line")) << "the row's own channel knows nothing of it";

  holder->SetActive(false);
  EXPECT_EQ(Manager().GetEffectByKey("line"), nullptr);
  holder->SetActive(true);
  // Started counts the mixer's play records, which outlast the plays, so the two activations add
  // up to 2.
  EXPECT_EQ(Started("line_clip"), 2);
}

// Here the row decides the channel and the looping: music for one component, an interval loop for
// the other. One is ended by deactivating its object and the other by destroying it, and both ways
// must stop the sound.
TEST_F(SoundComponentsTest, SoundLoopByLifeCyclePlaysByTheRowAndStopsItWithTheObject) {
  GameObject* music = Spawn<SoundLoopByLifeCycle>("Music", [](auto& c) { c.loopSoundKey = "theme"; })->gameObject();
  GameObject* ticker = Spawn<SoundLoopByLifeCycle>("Ticker", [](auto& c) { c.loopSoundKey = "tick"; })->gameObject();
  EXPECT_TRUE(Ext().IsPlaying("theme"));
  // Long enough for at least two starts of a loop whose round is 32 frames.
  Steps(70);
  const int ticks = Started("tick_clip");
  EXPECT_GE(ticks, 2);

  music->SetActive(false);
  EXPECT_FALSE(Ext().IsPlaying("theme"));
  engine::Destroy(ticker);
  // A loop still running would start at least two more times in these 70 frames.
  Steps(70);
  EXPECT_EQ(Started("tick_clip"), ticks) << "the interval loop ended with its object";
}

TEST_F(SoundComponentsTest, SoundEffectPlaysOnlyWhileItsObjectIsActive) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* button = GameObject::Create("Button", parent->transform());
  auto* effect = button->AddComponent<SoundEffect>();
  effect->soundKey = "theme";
  // The button's own active flag stays on; it is inactive through its parent, so the component has
  // to look at its state in the hierarchy.
  parent->SetActive(false);
  std::string error;
  // Invoke succeeds even though nothing sounds: the operation is found and run, and the component
  // itself declines to play.
  EXPECT_TRUE(engine::Registry::Invoke(*effect, "Play", engine::Value{}, &error)) << error;
  EXPECT_EQ(Started("theme_clip"), 0);
  parent->SetActive(true);
  EXPECT_TRUE(engine::Registry::Invoke(*effect, "Play", engine::Value{}, &error)) << error;
  EXPECT_TRUE(Ext().IsPlaying("theme"));
}

// Both components stop their sound as the reset takes their objects down. Asking for the manager
// through Instance at that point could build a new one in the emptied world, so the object count
// must end at 0.
TEST_F(SoundComponentsTest, StoppingComponentsDuringTeardownMakeNoNewManager) {
  Spawn<OnEnableSound>("Holder", [](auto& c) { c.soundKey = "line"; });
  Spawn<SoundLoopByLifeCycle>("Ticker", [](auto& c) { c.loopSoundKey = "tick"; });
  engine::World::Reset();
  EXPECT_FALSE(SoundManager::Exist());
  EXPECT_EQ(engine::World::ObjectCount(), 0u);
}

TEST_F(SoundComponentsTest, TheSampleSceneDrivesEachChannelThroughItsOperations) {
  auto* scene = Spawn<SampleScene>("Sample", [](auto& c) {
    c.soundData = Manager().InstalledSoundSourceData();
    c.testBgmKey = "theme";
    c.testIntervalKey = "tick";
  });
  // One operation by name and the state expected right after it. The steps build on each other, so
  // their order matters: a pause needs the music that PlayBgm started, and a paused play still
  // counts as playing.
  struct Step {
    const char* operation;
    bool themePlaying;
    bool themeMuted;
  };
  const Step steps[] = {{"PlayBgm", true, false}, {"MuteOn", true, true}, {"MuteOff", true, false},
                        {"PauseBgm", true, false}, {"ResumeBgm", true, false}, {"StopBgm", false, false}};
  for (const Step& s : steps) {
    std::string error;
    ASSERT_TRUE(engine::Registry::Invoke(*scene, s.operation, engine::Value{}, &error)) << s.operation << error;
    EXPECT_EQ(Ext().IsPlaying("theme"), s.themePlaying) << s.operation;
    // After StopBgm there is no play left to look up, so the mute check is skipped for that step.
    if (SourceObject* play = Manager().GetBGMByKey("theme")) {
      EXPECT_EQ(play->Source()->mute, s.themeMuted) << s.operation;
    }
  }
  ASSERT_TRUE(engine::Registry::Invoke(*scene, "PlayInterval", engine::Value{}));
  ASSERT_TRUE(engine::Registry::Invoke(*scene, "StopInterval", engine::Value{}));
  // No frame passes between starting and stopping the loop, and a loop waits at least one frame
  // before its first play. 60 frames would show a loop that had survived.
  Steps(60);
  EXPECT_EQ(Started("tick_clip"), 0) << "stopped before its first round";
}

}  // namespace
