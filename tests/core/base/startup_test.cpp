// The once-per-process launch sequence and the game-wide pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/core_types.h"
#include "core/data/data_manager.h"
#include "core/data_initializer.h"
#include "core/game_manager.h"
#include "core/input/user_input.h"  // before the manager, whose inline code needs it whole
#include "core/input/input_manager.h"
#include "core/native/native_manager.h"
#include "core/player_pref_keys.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_table_file.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "harness/headless_world.h"
#include "temp_dir.h"

using Vorlin::Module::Input::InputManager;
using Vorlin::Module::Sound::EAudioState;
using Vorlin::Module::Sound::SoundManager;
using Vorlin::Module::Sound::SourceObject;

namespace {

// Runs the launch sequence by adding a DataInitializer component to a new object inside a headless
// world, then checks what it configured. Much of the state involved is static and outlives a test,
// so SetUp and TearDown both put back the initialized flag and the pause, and SetUp also empties
// the word table and points preferences at a private directory. PauseTest builds on this: it
// launches first, loads a sound table, and records pause and resume events in order, noting
// whether the music was still paused when the resume event fired.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefsDir_ = basetest::MakeTempDir("core-startup-prefs");
    engine::Prefs::SetDirectory(prefsDir_);
    // A set flag makes a later DataInitializer skip its work, so it must be cleared before a test
    // can see a full launch.
    DataInitializer::initialized = false;
    DataManager::wordConfigs.clear();
    GameManager::SetIsPause(false);
  }
  void TearDown() override {
    DataInitializer::initialized = false;
    GameManager::SetIsPause(false);
    std::filesystem::remove_all(prefsDir_);
  }

  void RunInitializer() { engine::GameObject::Create("start scene")->AddComponent<DataInitializer>(); }

  static harness::HeadlessWorldOptions Options() {
    harness::HeadlessWorldOptions options;
    options.registerTypes = RegisterCoreTypes;
    return options;
  }

  // As a member, the world is built before SetUp runs and destroyed after TearDown, so both can
  // use engine services.
  harness::HeadlessWorld world_{Options()};
  std::filesystem::path prefsDir_;
};

TEST_F(StartupTest, LaunchSequenceConfiguresTheProcess) {
  // Each setting starts away from the value the launch should leave: frame rate 60 becomes 30, the
  // four volumes become 1 and the boundary flag becomes false. The stored language 1 must come
  // back as English.
  engine::Prefs::Shared().SetInt(PlayerPrefKeys::LANGUAGE, 1);
  engine::Time::SetTargetFrameRate(60);
  InputManager::FixedScreenBoundary = true;
  SoundManager::Instance()->SetDefaultVolume(0.2f, 0.3f, 0.4f, 0.5f);
  world_.Log().Clear();  // only what the sequence says counts here

  RunInitializer();

  EXPECT_TRUE(DataInitializer::initialized);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
  EXPECT_EQ(GameManager::Language(), ELanguage::English);
  SoundManager* sound = SoundManager::Instance();
  EXPECT_EQ(sound->BgmVolume, 1);
  EXPECT_EQ(sound->NarrationVolume, 1);
  EXPECT_EQ(sound->EffectVolume, 1);
  EXPECT_EQ(sound->UIVolume, 1);
  EXPECT_FALSE(InputManager::FixedScreenBoundary);
  EXPECT_EQ(DataManager::GetWord("cur_language", ELanguage::English), "English");
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(StartupTest, SecondInitializerChangesNothing) {
  RunInitializer();
  // The language in use is now Korean while the stored preference is 1, English. A second launch
  // that read the preference again would show up as a switch to English. The 0.5 volumes, the
  // emptied word table and the frame rate of 24 are markers of the same kind.
  GameManager::SetLanguageValue(ELanguage::Korean);
  engine::Prefs::Shared().SetInt(PlayerPrefKeys::LANGUAGE, 1);
  SoundManager::Instance()->SetDefaultVolume(0.5f, 0.5f, 0.5f, 0.5f);
  DataManager::wordConfigs.clear();
  engine::Time::SetTargetFrameRate(24);

  RunInitializer();  // the start scene loaded again

  EXPECT_EQ(GameManager::Language(), ELanguage::Korean);
  EXPECT_EQ(SoundManager::Instance()->BgmVolume, 0.5f);
  EXPECT_TRUE(DataManager::wordConfigs.empty());
  EXPECT_EQ(engine::Time::TargetFrameRate(), 24);
}

class PauseTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The base SetUp has to come first, because it clears the flag that would make this launch a
    // no-op.
    RunInitializer();
    SoundManager::Instance()->InitSoundSourceData(Vorlin::Module::Sound::LoadSoundTable("CoreTest"));
    paused_ = GameManager::onPaused.AddListener([this] { events_.push_back("paused"); });
    resumed_ = GameManager::onResumed.AddListener([this] {
      events_.push_back(MusicState() == EAudioState::Pause ? "resumed, music still paused" : "resumed");
    });
  }
  void TearDown() override {
    // The listeners capture this fixture while the events are static, so they must be removed
    // before the fixture goes away.
    GameManager::onPaused.RemoveListener(paused_);
    GameManager::onResumed.RemoveListener(resumed_);
    StartupTest::TearDown();
  }
  GameManager* Game() { return GameManager::Instance(); }
  SourceObject* Music() { return SoundManager::Instance()->GetBGMByKey("bgm_core"); }
  // With no music source this reports Playing, so a resume in a test without music is recorded as
  // plain "resumed".
  EAudioState MusicState() { return Music() ? Music()->sourceData.eState : EAudioState::Playing; }

  std::vector<std::string> events_;
  engine::ListenerId paused_ = 0, resumed_ = 0;
};

TEST_F(PauseTest, PauseFreezesGameTimeAndSoundsResumeAtTheEndOfTheFrame) {
  // A scale of 0.5 rather than 1 shows that Resume brings back the saved scale and not a fixed
  // one.
  engine::Time::SetTimeScale(0.5f);
  SoundManager::Instance()->PlayBGMByKey("bgm_core");
  world_.RunFrames(2);
  // MusicState would hide a missing source by answering Playing, so the source is checked before
  // its state is relied on.
  ASSERT_NE(Music(), nullptr);

  Game()->Pause();
  EXPECT_TRUE(GameManager::IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(MusicState(), EAudioState::Pause);
  EXPECT_EQ(events_, std::vector<std::string>{"paused"});

  // A UI sound during the pause plays; game time stands still.
  auto click = SoundManager::Instance()->PlayUIByKey("ui_click");
  EXPECT_GT(click.length, 0);
  const float before = engine::Time::GameTime();
  world_.RunFrames(3);
  EXPECT_EQ(engine::Time::GameTime(), before);
  EXPECT_TRUE(world_.Sounds().WasPlayed("click"));
  EXPECT_EQ(MusicState(), EAudioState::Pause);  // paused music is not reaped

  Game()->Resume();
  EXPECT_FALSE(GameManager::IsPause());
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
  // Resume restores the time scale and fires its event at once, but the music stays paused until
  // the next frame has run.
  EXPECT_EQ(MusicState(), EAudioState::Pause);
  world_.RunFrames(1);
  EXPECT_EQ(MusicState(), EAudioState::Playing);
  EXPECT_EQ(events_, (std::vector<std::string>{"paused", "resumed, music still paused"}));
}

TEST_F(PauseTest, SecondPauseDoesNotFreezeTheGameAfterResume) {
  engine::Time::SetTimeScale(0.5f);
  Game()->Pause();
  // If the second call saved the current scale again, it would save 0, and Resume would leave the
  // game frozen. The single "paused" event shows that the repeated call is ignored.
  Game()->Pause();
  Game()->Resume();
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
  EXPECT_EQ(events_, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(PauseTest, ResumeWithoutPauseDoesNothing) {
  engine::Time::SetTimeScale(2);
  // The saved scale of 1 differs from the running scale of 2, so a Resume that restored it without
  // a pause would be noticed.
  Game()->prevTimeScale = 1;
  Game()->Resume();
  EXPECT_EQ(engine::Time::TimeScale(), 2);
  EXPECT_TRUE(events_.empty());
}

}  // namespace
