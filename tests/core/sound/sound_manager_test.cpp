// The sound manager: keyed plays per channel, overlap, music replacement, interval loops,
// reaping (end callbacks, pauses, starts still ahead), mutes and their storage, volumes.
#include "core/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "core/sound/extension.h"
#include "engine/audio/audio_settings.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "sound_fixture.h"

using namespace soundtest;
using engine::AudioRecordKind;
using engine::Mixer;
using engine::World;

namespace {

// Seconds in one headless frame. It matches kFrameSamples, so a clip of N frames has a length of N
// * kFrame.
constexpr float kFrame = 1.0f / 30;

class SoundManagerTest : public SoundTest {};

// A clip of N frames played before the first step sounds through N frames; the frame after,
// the manager finds it silent and reaps it.
TEST_F(SoundManagerTest, APlayIsReapedTheFrameAfterItsClipEndsAndOnlyThenCallsBack) {
  Install({Row("hello", ESoundType::Narration, {Variant(Clip("hello_kr", 3))})});
  int ended = 0;
  SourceData result = Ext().Play("hello", [&] { ++ended; });
  EXPECT_EQ(result.key, "hello");
  EXPECT_EQ(result.eType, ESoundType::Narration);
  EXPECT_EQ(result.eState, EAudioState::Playing);
  EXPECT_FLOAT_EQ(result.length, 3 * kFrame);
  EXPECT_EQ(result.filename, "hello_kr");

  Steps(3);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Ext().IsPlaying("hello"));
  Steps(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Ext().IsPlaying("hello"));
  // Reaping also gives back the key's overlap slot.
  EXPECT_EQ(Manager().OverlapCount("hello"), 0);
  Steps(5);
  EXPECT_EQ(ended, 1) << "a callback runs once";
}

// Music has one play at a time. Asking for the key that is playing changes nothing and returns the
// empty result; another key takes its place.
TEST_F(SoundManagerTest, MusicAlreadyPlayingGoesOnAndOtherMusicReplacesItWithoutItsCallback) {
  Install({Row("theme", ESoundType::Bgm, {Variant(Clip("theme_clip", 4))}),
           Row("other", ESoundType::Bgm, {Variant(Clip("other_clip", 6))})});
  int themeEnded = 0;
  EXPECT_FLOAT_EQ(Ext().Play("theme", [&] { ++themeEnded; }).length, 4 * kFrame);
  Steps(10);  // longer than the clip: music loops and is never reaped
  EXPECT_TRUE(Ext().IsPlaying("theme"));

  SourceData again = Ext().Play("theme");
  EXPECT_EQ(again.length, 0);
  EXPECT_EQ(again.key, "");
  EXPECT_EQ(Started("theme_clip"), 1) << "not restarted";
  EXPECT_EQ(Plays(ESoundType::Bgm), 1);

  SourceData other = Ext().Play("other");
  EXPECT_FLOAT_EQ(other.length, 6 * kFrame);
  EXPECT_EQ(other.delay, 0);
  // Longer than either clip, so a leftover of the old music or a wrongly ended new one would show.
  Steps(20);
  EXPECT_FALSE(Ext().IsPlaying("theme"));
  EXPECT_TRUE(Ext().IsPlaying("other"));
  EXPECT_EQ(Plays(ESoundType::Bgm), 1);
  // Replacing music drops its end callback; it does not count as the clip ending.
  EXPECT_EQ(themeEnded, 0);
}

// One limit and what it lets through: 1 or 2 allow that many live plays, -1 sets no limit, and 0
// refuses every play and logs an error. With a limit of 2 and three attempts, the third finds two
// live plays and is refused.
struct OverlapCase {
  int overlap;
  int plays;      // started one after another while the earlier ones sound
  int accepted;   // plays that got a clip
  bool logsZero;  // the overlap error line
};

TEST_F(SoundManagerTest, OverlapLimitsLivePlaysOfAKey) {
  const OverlapCase cases[] = {
      {1, 3, 1, false}, {2, 3, 2, false}, {-1, 4, 4, false}, {0, 2, 0, true},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "overlap " << c.overlap);
    // Each case runs SetUp and TearDown by hand for a fresh world. Neither clears the log
    // recorder, so the case with overlap 0 comes last: its error line would still be found by a
    // case that followed it.
    SetUp();
    SoundSource narration = Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 5))});
    narration.overlap = c.overlap;
    SoundSource effect = Row("ding", ESoundType::Effect, {Variant(Clip("ding_clip", 5))});
    effect.overlap = c.overlap;
    Install({narration, effect});
    for (const char* key : {"line", "ding"}) {
      int accepted = 0;
      // No frame is stepped between attempts, so nothing is reaped and each accepted play keeps
      // its slot. A refused play shows as a length of 0.
      for (int i = 0; i < c.plays; ++i) accepted += Ext().Play(key).length > 0;
      EXPECT_EQ(accepted, c.accepted) << key;
      EXPECT_EQ(Manager().OverlapCount(key), c.accepted) << key;
    }
    EXPECT_EQ(log.Has("allowOverlapPlay : Please enter a value other than zero : 0"), c.logsZero) << log.All();
    TearDown();
  }
}

TEST_F(SoundManagerTest, AKeyPlaysAgainOnceItsLastPlayIsReapedOrStopped) {
  SoundSource row = Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 2))});
  row.overlap = 1;
  Install({row});
  EXPECT_GT(Ext().Play("line").length, 0);
  Steps(2);  // ended but not reaped yet: the slot is still taken
  EXPECT_EQ(Ext().Play("line").length, 0);
  // This is the third frame, in which the manager reaps the 2-frame clip and frees the slot.
  Steps(1);
  EXPECT_GT(Ext().Play("line").length, 0);

  int ended = 0;
  // Stopping frees the slot at once, without waiting for the frame update.
  Manager().StopNarrByKey("line");
  EXPECT_EQ(Manager().OverlapCount("line"), 0);
  EXPECT_FALSE(Ext().IsPlaying("line"));
  // The limit of 1 passes only because the stop above has already given the slot back.
  SourceData next = Manager().PlayNarrationByKey("line", 1, 0, [&] { ++ended; });
  EXPECT_GT(next.length, 0);
  Manager().StopNarrByKey("line");
  Steps(5);
  EXPECT_EQ(ended, 0) << "a stopped play never calls back";
}

// The count belongs to the key, not to the channel, so a live narration can block an effect.
TEST_F(SoundManagerTest, NarrationAndEffectPlaysOfOneKeyShareTheOverlapCount) {
  Install({Row("both", ESoundType::Narration, {Variant(Clip("both_clip", 5))})});
  EXPECT_GT(Manager().PlayNarrationByKey("both", -1).length, 0);
  // The limit of 1 is already met by the narration, although no effect is playing.
  EXPECT_EQ(Manager().PlayEffectByKey("both", 1, false).length, 0);
  EXPECT_GT(Manager().PlayUIByKey("both").length, 0) << "UI plays are not counted";
  EXPECT_EQ(Manager().OverlapCount("both"), 1);
}

// One interval loop per key, repeating every clip length + interval of game time; stopping it
// lets the sounding play finish and starts no more.
TEST_F(SoundManagerTest, AnIntervalLoopRepeatsEveryClipLengthPlusItsIntervalUntilStopped) {
  SoundSource row = Row("tick", ESoundType::Effect, {Variant(Clip("tick_clip", 3))});
  row.loop = true;
  row.interval = 2;
  Install({row});
  // A length of -1 marks an interval loop: the call starts the loop and has no single play to
  // report on.
  EXPECT_EQ(Ext().Play("tick").length, -1);
  EXPECT_EQ(Ext().Play("tick").length, -1);  // already running: no second loop
  Manager().StopAll();                       // scene loads do not end interval loops

  std::vector<int> startFrames;
  for (int frame = 1; frame <= 140; ++frame) {
    // Comparing the count before and after one step gives the exact frame of each start.
    const int before = Started("tick_clip");
    Steps(1);
    if (Started("tick_clip") > before) startFrames.push_back(frame);
  }
  // The loop waits its delay (0: one frame), then 3 frames of clip + 60 of interval per round.
  ASSERT_EQ(startFrames.size(), 3u);
  EXPECT_EQ(startFrames[1] - startFrames[0], 63);
  EXPECT_EQ(startFrames[2] - startFrames[1], 63);

  // Moves on to the next start, 63 frames after the third. If the first start is in frame 2, the
  // third is in 128 and the fourth in 191, so 51 steps are left after the 140 already run.
  Steps(startFrames[2] + 63 - 140);  // up to the frame of the fourth start
  ASSERT_EQ(Started("tick_clip"), 4);
  // Stopped in the very frame of a start, so the play just begun must survive while the loop
  // behind it ends.
  Ext().Stop("tick");
  EXPECT_TRUE(Manager().GetEffectByKey("tick")) << "the sounding play finishes";
  // Three frames of clip and one for the reaping.
  Steps(4);
  EXPECT_FALSE(Manager().GetEffectByKey("tick"));
  // More than three rounds of 63 frames, enough to expose a loop that went on.
  Steps(200);
  EXPECT_EQ(Started("tick_clip"), 4);
}

// Two clocks are at work: the loop waits in game time, while the clip it started runs on the audio
// clock.
TEST_F(SoundManagerTest, AnIntervalLoopStandsStillWhileGameTimeIsFrozen) {
  SoundSource row = Row("tick", ESoundType::Effect, {Variant(Clip("tick_clip", 3))});
  row.loop = true;
  row.interval = 1;
  Install({row});
  Ext().Play("tick");
  Steps(2);  // a delay of 0 still waits a frame
  ASSERT_EQ(Started("tick_clip"), 1);
  engine::Time::SetTimeScale(0);
  Steps(200);
  EXPECT_EQ(Started("tick_clip"), 1);
  EXPECT_EQ(Plays(ESoundType::Effect), 0) << "the audio clock still ran, so the play ended and was reaped";
  engine::Time::SetTimeScale(1);
  // A round is 3 frames of clip plus 30 of interval. 40 frames therefore reach one more start but
  // not two.
  Steps(40);
  EXPECT_EQ(Started("tick_clip"), 2);
}

// A loop outlives the table it was started from and looks its key up again every round. Without
// the row there is no clip length to add, so the interval is the whole wait.
TEST_F(SoundManagerTest, AnIntervalLoopOfAKeyTheTableLostWaitsTheIntervalAlone) {
  SoundSource row = Row("tick", ESoundType::Effect, {Variant(Clip("tick_clip", 3))});
  row.loop = true;
  row.interval = 1;
  Install({row});
  Ext().Play("tick");
  Steps(1);
  Install({});  // another scene's table, without the key
  log.Clear();
  // The lookups fall in frames 2, 32 and 62 of the 91 that run in all, and each logs one line. The
  // next would come in frame 92.
  Steps(90);    // about three rounds of the interval alone
  EXPECT_EQ(log.Count("SoundSource is null. 사운드를 찾을 수 없습니다. : tick"), 3) << log.All();
}

// Without an interval the source itself loops: there is one play, and the call returns the real
// clip length instead of -1.
TEST_F(SoundManagerTest, ALoopingEffectWithoutIntervalReturnsItsLengthAndLoopsUntilStopped) {
  SoundSource row = Row("hum", ESoundType::Effect, {Variant(Clip("hum_clip", 3))});
  row.loop = true;
  Install({row});
  int ended = 0;
  EXPECT_FLOAT_EQ(Ext().Play("hum", [&] { ++ended; }).length, 3 * kFrame);
  // Ten times the clip's length, so a play that did not loop would have been reaped long before.
  Steps(30);
  EXPECT_TRUE(Ext().IsPlaying("hum"));
  Ext().Stop("hum");
  EXPECT_FALSE(Ext().IsPlaying("hum"));
  Steps(2);
  // A stop drops the callback here too.
  EXPECT_EQ(ended, 0);
}

// A start scheduled on the audio clock counts as playing before it sounds: it must not be reaped
// (and call back) during its delay.
TEST_F(SoundManagerTest, ADelayedStartIsNotReapedBeforeItsClipHasPlayed) {
  SoundSource row = Row("later", ESoundType::Narration, {Variant(Clip("later_clip", 3))});
  row.delay = 0.5f;
  Install({row});
  int ended = 0;
  SourceData result = Ext().Play("later", [&] { ++ended; });
  EXPECT_FLOAT_EQ(result.delay, 0.5f);
  EXPECT_FLOAT_EQ(result.length, 3 * kFrame);

  engine::Time::SetTimeScale(0.25f);  // the audio clock is not stretched
  // 15 frames of delay and 3 of clip. In game time at a scale of 0.25 those 15 frames would be
  // only 0.125 s, so a delay counted on that clock would still be waiting.
  Steps(15 + 3);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Ext().IsPlaying("later"));
  Steps(1);
  EXPECT_EQ(ended, 1);

  auto records = Mixer::Main().Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().kind, AudioRecordKind::Play);
  // The record carries the scheduled time of the start, in seconds on the audio clock, rather than
  // the time at which Play was called.
  EXPECT_NEAR(records.front().startTime, 0.5, 1e-9);
}

TEST_F(SoundManagerTest, APausedPlayIsKeptUntilResumedAndThenEndsWithItsCallback) {
  Install({Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 3))})});
  int ended = 0;
  Ext().Play("line", [&] { ++ended; });
  // Uses up one of the clip's three frames before the pause.
  Steps(1);
  Manager().PauseAllNarr();
  EXPECT_EQ(Manager().GetNarrationByKey("line")->sourceData.eState, EAudioState::Pause);
  // Far longer than the clip. A paused source is silent, and the manager must not take that
  // silence for the end.
  Steps(30);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(Ext().IsPlaying("line")) << "a paused play counts as live";

  Manager().ResumeAllNarr();
  Steps(2);  // the two frames of clip that were left
  EXPECT_EQ(ended, 0);
  Steps(1);
  EXPECT_EQ(ended, 1);
}

// After four frames the UI play has ended and been reaped, while the paused narration is still
// held.
TEST_F(SoundManagerTest, ThePauseOfOneChannelLeavesTheOthersRunning) {
  Install({Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 3))}),
           Row("beep", ESoundType::UI, {Variant(Clip("beep_clip", 3))})});
  Ext().Play("line");
  Ext().Play("beep");
  Manager().PauseAllNarr();
  Steps(4);
  EXPECT_TRUE(Ext().IsPlaying("line"));
  EXPECT_FALSE(Ext().IsPlaying("beep"));
}

// Which clips the row has and which one must play. The fallback goes one way: English without its
// clip takes the Korean one, but Korean does not take the English one.
struct LanguageCase {
  ELanguage language;
  bool korean;
  bool english;
  const char* plays;  // the clip's name, or "" for nothing
};

TEST_F(SoundManagerTest, TheClipFollowsTheLanguageAndEnglishFallsBackToKorean) {
  const LanguageCase cases[] = {
      {ELanguage::Korean, true, true, "kr"},     {ELanguage::English, true, true, "en"},
      {ELanguage::English, true, false, "kr"},   {ELanguage::Korean, false, true, ""},
      {ELanguage::English, false, false, ""},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << int(c.language) << " kr " << c.korean << " en " << c.english);
    SetUp();
    GameManager::SetLanguageValue(c.language);
    // The two clips have different names, and the result's filename tells which was chosen.
    Install({Row("line", ESoundType::Narration,
                 {Variant(c.korean ? Clip("kr", 4) : nullptr, c.english ? Clip("en", 2) : nullptr)})});
    SourceData result = Ext().Play("line");
    EXPECT_EQ(result.filename, c.plays);
    // Tests the first character of the expected name: an empty name means that nothing may play,
    // so both the length and the number of plays must be 0.
    EXPECT_EQ(result.length > 0, *c.plays != 0);
    EXPECT_EQ(Plays(ESoundType::Narration), *c.plays != 0 ? 1 : 0);
    TearDown();
  }
}

TEST_F(SoundManagerTest, NothingToPlayGivesTheEmptyResultWithItsLogLine) {
  struct Case {
    const char* name;
    std::function<SourceData()> play;
    const char* line;  // "" for no line
  };
  // Must run before the first Install, since these messages need a manager without a table. The
  // extension reports a missing row, while direct calls on the manager report the missing table.
  const Case noTable[] = {
      {"extension", [] { return Ext().Play("ghost"); }, "사운드 소스를 찾을 수 없습니다. ghost"},
      {"music", [] { return Manager().PlayBGMByKey("ghost"); },
       "_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요."},
      {"effect", [] { return Manager().PlayEffectByKey("ghost", -1, false); },
       "_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요."},
  };
  for (const Case& c : noTable) {
    log.Clear();
    SourceData r = c.play();
    EXPECT_EQ(r.length, 0) << c.name;
    EXPECT_TRUE(log.Has(c.line)) << c.name << "\n" << log.All();
  }

  // The first row exists but has no clips, so it is found and still has nothing to play.
  Install({Row("silent", ESoundType::Effect, {}), Row("line", ESoundType::Narration, {Variant(Clip("c", 2))})});
  const Case withTable[] = {
      {"extension", [] { return Ext().Play("ghost"); }, "사운드 소스를 찾을 수 없습니다. ghost"},
      {"narration", [] { return Manager().PlayNarrationByKey("ghost", -1); },
       "SoundSource is null. 사운드를 찾을 수 없습니다. : ghost"},
      {"ui", [] { return Manager().PlayUIByKey("ghost"); }, "길이가 0인 SourceData를 반환합니다."},
      {"row without variants", [] { return Ext().Play("silent"); }, ""},
  };
  for (const Case& c : withTable) {
    log.Clear();
    SourceData r = c.play();
    EXPECT_EQ(r.length, 0) << c.name;
    EXPECT_EQ(r.key, "") << c.name;
    // An empty expected line is a check of its own: the log must then hold nothing at all.
    const bool logged = *c.line ? log.Has(c.line) : log.Empty();
    EXPECT_TRUE(logged) << c.name << "\n" << log.All();
  }
  // Asking about an unknown key or stopping it is harmless; the stop logs the same line as a play.
  EXPECT_FALSE(Ext().IsPlaying("ghost"));
  Ext().Stop("ghost");
  EXPECT_TRUE(log.Has("사운드 소스를 찾을 수 없습니다. ghost"));
}

TEST_F(SoundManagerTest, PlayObjectsAndRootsAreNamedAfterChannelCountAndKey) {
  Install({Row("pop", ESoundType::Effect, {Variant(Clip("pop_clip", 2))})});
  Manager().PlayEffectByKey("pop", -1, false);
  Manager().PlayEffectByKey("pop", -1, false);
  engine::Transform* root = Manager().Root(ESoundType::Effect)->transform();
  // The number is 0 for the first play and 1 for the second, so two live plays of one key have
  // different names.
  EXPECT_EQ(root->GetChild(0)->gameObject()->Name(), "[EFFECT] 0 : pop");
  EXPECT_EQ(root->GetChild(1)->gameObject()->Name(), "[EFFECT] 1 : pop");
  // The root's count is refreshed in the frame update, so it still shows 0 although two plays
  // exist.
  EXPECT_EQ(root->gameObject()->Name(), "===[Effect](0)===");
  Steps(1);
  EXPECT_EQ(root->gameObject()->Name(), "===[Effect](2)===");
  // The 2-frame clips are reaped in the third frame, and the count falls back to 0.
  Steps(3);
  EXPECT_EQ(root->gameObject()->Name(), "===[Effect](0)===");
}

// The result differs by channel even for rows with the same settings, so callers cannot rely on
// every field being filled.
TEST_F(SoundManagerTest, SourceDataRecordsWhatEachChannelPlayed) {
  SoundSource music = Row("m", ESoundType::Bgm, {Variant(Clip("m_clip", 2))});
  SoundSource ui = Row("u", ESoundType::UI, {Variant(Clip("u_clip", 2))});
  music.delay = ui.delay = 0.2f;
  Install({music, ui});
  SourceData m = Ext().Play("m");
  SourceData u = Ext().Play("u");
  EXPECT_EQ(m.filename, "m_clip");
  EXPECT_EQ(m.delay, 0) << "music records no delay";
  EXPECT_EQ(u.filename, "") << "UI plays record no clip name";
  EXPECT_FLOAT_EQ(u.delay, 0.2f);
  EXPECT_EQ(u.eType, ESoundType::UI);
}

TEST_F(SoundManagerTest, VolumesMultiplyAndAFailedPlayConditionSilencesThePlay) {
  SoundSource row = Row("pop", ESoundType::Effect, {Variant(Clip("pop_clip", 10))});
  row.volume = 0.5f;
  Install({row});
  // The values are per channel, the third being effects. nullopt leaves a channel as it was, which
  // the music volume of 1 below confirms.
  Manager().SetDefaultVolume(std::nullopt, std::nullopt, 0.8f, std::nullopt);
  EXPECT_EQ(Manager().BgmVolume, 1);
  Ext().Play("pop");
  auto* source = Manager().GetEffectByKey("pop")->Source();
  // The row's 0.5 times the channel's 0.8.
  EXPECT_FLOAT_EQ(source->volume, 0.4f);

  // Sets the live play to exactly 0.3, without multiplying by the row's volume; otherwise it would
  // be 0.15.
  Manager().ChangeVolume(std::nullopt, std::nullopt, 0.3f, std::nullopt);
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  EXPECT_FLOAT_EQ(Manager().EffectVolume, 0.8f) << "the channel volume stays";

  bool allow = false;
  // The returned id is the handle for taking the condition away again. The lambda refers to a
  // local, so it must not be called after this test ends.
  auto id = Manager().AddPlayCustomCondition([&] { return allow; });
  // Clears the earlier play so that the lookups by key below find the new one. The old source
  // pointer is not used after this.
  Manager().StopAll();
  log.Clear();
  Ext().Play("pop");
  EXPECT_TRUE(log.Has("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다."));
  EXPECT_EQ(Manager().GetEffectByKey("pop")->Source()->volume, 0);
  EXPECT_TRUE(Ext().IsPlaying("pop")) << "the play still runs, silently";

  // With the condition gone, a new play is back at 0.5 * 0.8. That also shows ChangeVolume left no
  // trace on later plays.
  Manager().RemovePlayCustomCondition(id);
  Manager().StopAll();
  Ext().Play("pop");
  EXPECT_FLOAT_EQ(Manager().GetEffectByKey("pop")->Source()->volume, 0.4f);
}

// MuteSound reaches the live narration at once and every later narration, effect and UI play,
// not music; the stored switch comes back with the next manager.
TEST_F(SoundManagerTest, TheStoredSoundMuteAppliesAtOnceAndIsRestoredAtTheNextLaunch) {
  Install({Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 30))}),
           Row("pop", ESoundType::Effect, {Variant(Clip("pop_clip", 30))}),
           Row("beep", ESoundType::UI, {Variant(Clip("beep_clip", 30))}),
           Row("theme", ESoundType::Bgm, {Variant(Clip("theme_clip", 30))})});
  Ext().Play("line");
  Manager().SetIsMuteSound(true);
  EXPECT_TRUE(Manager().GetNarrationByKey("line")->Source()->mute);
  // The default of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(engine::Prefs::Shared().GetInt("mute_sound_key", -1), 1);
  // These start after the switch was set, so their mute comes from the manager's state and not
  // from a pass over live plays.
  Ext().Play("pop");
  Ext().Play("beep");
  Ext().Play("theme");
  EXPECT_TRUE(Manager().GetEffectByKey("pop")->Source()->mute);
  EXPECT_TRUE(Manager().GetUIByKey("beep")->Source()->mute);
  EXPECT_FALSE(Manager().GetBGMByKey("theme")->Source()->mute);

  Manager().SetIsMuteBgm(true);
  EXPECT_TRUE(Manager().GetBGMByKey("theme")->Source()->mute);
  EXPECT_EQ(engine::Prefs::Shared().GetInt("mute_bgm_key", -1), 1);

  World::Reset();  // the next launch reads the store once, when the manager is made
  EXPECT_TRUE(Manager().IsMuteSound());
  EXPECT_TRUE(Manager().IsMuteBgm());
  // Switching off has to be stored as well, or the next manager would read the old value. The
  // music switch is left alone and must stay on.
  Manager().SetIsMuteSound(false);
  World::Reset();
  EXPECT_FALSE(Manager().IsMuteSound());
  EXPECT_TRUE(Manager().IsMuteBgm());
}

TEST_F(SoundManagerTest, ChannelMuteCallsReachOnlyLivePlaysExceptForMusic) {
  Install({Row("line", ESoundType::Narration, {Variant(Clip("line_clip", 30))}),
           Row("theme", ESoundType::Bgm, {Variant(Clip("theme_clip", 30))})});
  Ext().Play("line");
  // Acts on the plays that exist now and leaves no state behind for later ones.
  Manager().MuteOnAllNarr();
  EXPECT_TRUE(Manager().GetNarrationByKey("line")->Source()->mute);
  Manager().StopAll();
  Ext().Play("line");
  EXPECT_FALSE(Manager().GetNarrationByKey("line")->Source()->mute) << "later narration follows MuteSound only";

  Manager().MuteOnAllBgm();  // the music switch steers later music, unstored
  Ext().Play("theme");
  EXPECT_TRUE(Manager().GetBGMByKey("theme")->Source()->mute);
  // Unlike SetIsMuteBgm, this call leaves the preference store untouched, so the next manager
  // would not see it.
  EXPECT_FALSE(engine::Prefs::Shared().HasKey("mute_bgm_key"));
  // Clears the music switch as well as the sources of live plays.
  Manager().MuteOffAll();
  EXPECT_FALSE(Manager().GetBGMByKey("theme")->Source()->mute);
  EXPECT_FALSE(Manager().GetNarrationByKey("line")->Source()->mute);
}

// End callbacks run inside the frame update: they may play, stop everything or throw.
TEST_F(SoundManagerTest, EndCallbacksMayPlayStopOrThrowWhileThePlaysAreReaped) {
  SoundSource first = Row("first", ESoundType::Narration, {Variant(Clip("first_clip", 2))});
  SoundSource second = Row("second", ESoundType::Narration, {Variant(Clip("second_clip", 2))});
  SoundSource pop = Row("pop", ESoundType::Effect, {Variant(Clip("pop_clip", 2))});
  // One slot per key makes bookkeeping errors visible: a slot that is not returned blocks the next
  // play of that key.
  first.overlap = second.overlap = pop.overlap = 1;
  Install({first, second, pop});

  int secondEnded = 0;
  // The inner play starts while the manager is still going through ended plays, so the walk must
  // cope with a new play being added.
  Ext().Play("first", [&] { Ext().Play("second", [&] { ++secondEnded; }); });
  Ext().Play("pop", [] { throw std::runtime_error("boom"); });
  // The 2-frame clips end together and are reaped in the third frame, which runs both callbacks.
  Steps(3);
  EXPECT_TRUE(Ext().IsPlaying("second")) << "a narration chained from an end callback";
  EXPECT_FALSE(Ext().IsPlaying("pop"));
  // The exception is caught and logged, and it keeps neither the throwing play nor the other one
  // from being reaped.
  EXPECT_TRUE(log.Has("boom"));
  Steps(3);
  EXPECT_EQ(secondEnded, 1);

  // Two plays end in the same frame; the first one's callback stops everything.
  Ext().Play("first", [] { Manager().StopAll(); });
  int popEnded = 0;
  Ext().Play("pop", [&] { ++popEnded; });
  // Both clips are silent by the third frame. The narration's callback removes the effect before
  // its turn, so the walk must not go on to call back a play that has been stopped.
  Steps(3);
  EXPECT_EQ(popEnded, 0) << "stopped by the earlier callback, so never ended by itself";
  // A slot returned by both StopAll and the reaping would drive the count below 0, and one
  // returned by neither would leave it at 1.
  EXPECT_EQ(Manager().OverlapCount("first"), 0);
  EXPECT_EQ(Manager().OverlapCount("pop"), 0);
  EXPECT_GT(Ext().Play("pop").length, 0) << "no slot was given back twice or kept";
}

}  // namespace
