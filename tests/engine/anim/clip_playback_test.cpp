/*
 * Drives the playback by hand: a test calls Advance with a time step of its choosing, the playback
 * moves the frame of the clip state it points to, and overridden hooks report frame changes, stops
 * and rewinds. No world or component is involved, so the order of events can be followed step by
 * step. The Rig ties a clip, a player and the event records together, and tests that need other
 * reactions replace its callbacks. The later tests turn to the clip state itself, with a new
 * asset, with none, and with fields written directly.
 */
#include "engine/anim/clip_playback.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ClipLoopMode;
using engine::ClipPlayMode;
using engine::FrameClipAsset;
using engine::FrameClipPlayback;
using engine::FrameClipState;

// The value is not exact in a float, yet n steps have to give n frames, so the summed time must
// not lose a frame to rounding.
constexpr float kFrame = 1.0f / 30;  // the game's frame; the test clips run at 30 fps too

// The sequences argument is pasted in as JSON text and must be a whole object. The clip has no
// parts, since only frame numbers matter here.
std::shared_ptr<const FrameClipAsset> MakeClip(int frames, float rate = 30, const std::string& sequences = "{}") {
  return FrameClipAsset::Parse(
      "{\"frameCount\": " + std::to_string(frames) + ", \"frameRate\": " + std::to_string(rate) +
          ", \"sequences\": " + sequences + "}",
      "synthetic.clip.json");
}

// The hooks as callbacks, so each test can say what happens in them.
struct TestClip : FrameClipState {
  std::function<void()> onFrameChanged;
  void OnFrameChanged() override {
    // Calling an empty std::function throws, so a hook that no test has set is passed over.
    if (onFrameChanged) onFrameChanged();
  }
};

struct TestPlayback : FrameClipPlayback {
  using FrameClipPlayback::FrameClipPlayback;
  std::function<void()> onStopped, onRewound;
  void OnStopped() override {
    if (onStopped) onStopped();
  }
  void OnRewound() override {
    if (onRewound) onRewound();
  }
};

// A clip and its playback, with every event written down.
struct Rig {
  // The asset goes in before the callbacks are set, so nothing from the setup is recorded. The
  // callbacks hold this, so a Rig must stay where it was built.
  explicit Rig(int frames, float rate = 30, const std::string& sequences = "{}") : player(&clip) {
    clip.SetAsset(MakeClip(frames, rate, sequences));
    clip.onFrameChanged = [this] { changes.push_back(clip.CurrentFrame()); };
    player.onStopped = [this] { ++stops; };
    player.onRewound = [this] { ++rewinds; };
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) player.Advance(dt);
  }
  // Declared before the player, which keeps a pointer to it: the clip is built first and destroyed
  // last.
  TestClip clip;
  TestPlayback player;
  std::vector<int> changes;
  int stops = 0;
  int rewinds = 0;
};

// Frame 0 is on show from the start, so 29 steps reach frame 29 and the 30th uses up that frame's
// time and raises the stop. Play(true) on frame 0 changes nothing, which leaves 29 changes.
TEST(FrameClipPlayback, OncePlaysEveryFrameThenStopsOnTheLastWithOneStopEvent) {
  Rig r(30);
  r.player.Play(true);
  EXPECT_TRUE(r.player.IsPlaying());
  r.Frames(29);
  EXPECT_EQ(r.clip.CurrentFrame(), 29);
  EXPECT_TRUE(r.player.IsPlaying());  // the last frame gets its time too
  EXPECT_EQ(r.stops, 0);
  r.Frames(1);
  EXPECT_TRUE(r.player.IsStopped());
  EXPECT_EQ(r.clip.CurrentFrame(), 29);
  EXPECT_EQ(r.stops, 1);
  r.Frames(10);
  EXPECT_EQ(r.stops, 1);
  EXPECT_EQ(r.changes.size(), 29u);
  EXPECT_EQ(r.rewinds, 0);
}

TEST(FrameClipPlayback, LoopWrapsRaisingRewindAndReachesTheLastFrameEveryPass) {
  Rig r(30);
  r.player.loopMode = ClipLoopMode::Loop;
  int last_frame_hits = 0;
  // This replaces the Rig's own recorder, so r.changes stays empty in this test.
  r.clip.onFrameChanged = [&] {
    if (r.clip.CurrentFrame() + 1 == r.clip.FrameCount()) ++last_frame_hits;
  };
  std::vector<int> frame_at_rewind;
  r.player.onRewound = [&] { frame_at_rewind.push_back(r.clip.CurrentFrame()); };
  r.player.Play(true);
  // Steps 29, 59 and 89 land on the last frame, and steps 30 and 60 wrap to frame 0.
  r.Frames(89);
  EXPECT_EQ(last_frame_hits, 3);
  EXPECT_EQ(frame_at_rewind, (std::vector<int>{0, 0}));  // the wrap has happened when it is raised
  EXPECT_EQ(r.clip.CurrentFrame(), 29);
  EXPECT_TRUE(r.player.IsPlaying());
  EXPECT_EQ(r.stops, 0);
}

TEST(FrameClipPlayback, BackwardStartsAtTheLastFrameWithRewindAndEndsAtTheFirst) {
  struct Case {
    ClipLoopMode loop;
    int frames_played;
    int want_frame, want_stops, want_rewinds;
  };
  // From frame 9, nine steps reach frame 0 and the tenth either stops there or wraps to 9.
  // Thirteen steps wrap and go three further, to 6. The jump made by Play(true) itself counts as
  // no rewind, as the zeros for Once show.
  const Case cases[] = {
      {ClipLoopMode::Once, 9, 0, 0, 0},
      {ClipLoopMode::Once, 10, 0, 1, 0},
      {ClipLoopMode::Loop, 10, 9, 0, 1},
      {ClipLoopMode::Loop, 13, 6, 0, 1},
  };
  for (const Case& c : cases) {
    Rig r(10);
    r.player.playMode = ClipPlayMode::Backward;
    r.player.loopMode = c.loop;
    r.clip.SetCurrentFrame(4);
    r.player.Play(true);
    EXPECT_EQ(r.clip.CurrentFrame(), 9);
    r.Frames(c.frames_played);
    SCOPED_TRACE(c.frames_played);
    EXPECT_EQ(r.clip.CurrentFrame(), c.want_frame);
    EXPECT_EQ(r.stops, c.want_stops);
    EXPECT_EQ(r.rewinds, c.want_rewinds);
  }
}

TEST(FrameClipPlayback, StopHoldsOrRewindsAndNeverRaisesTheStopEvent) {
  Rig r(30);
  r.player.Play(true);
  r.Frames(10);
  r.player.Stop(false);
  EXPECT_TRUE(r.player.IsStopped());
  r.Frames(5);
  EXPECT_EQ(r.clip.CurrentFrame(), 10);

  r.player.Play(false);  // on from where it stood
  r.Frames(2);
  EXPECT_EQ(r.clip.CurrentFrame(), 12);

  r.changes.clear();
  r.player.Stop(true);
  EXPECT_EQ(r.clip.CurrentFrame(), 0);
  EXPECT_EQ(r.changes, (std::vector<int>{0}));  // a jump is a change like any other

  // PlayFrom shows frame 20 at once, so three steps give 23.
  r.player.PlayFrom(20);
  r.Frames(3);
  EXPECT_EQ(r.clip.CurrentFrame(), 23);
  r.player.StopAt(5);
  r.Frames(3);
  EXPECT_EQ(r.clip.CurrentFrame(), 5);
  EXPECT_TRUE(r.player.IsStopped());

  r.changes.clear();
  r.player.StopAt(5);  // the frame it already shows: no change
  r.player.StopAt(-3);  // clamped
  r.player.StopAt(400);
  EXPECT_EQ(r.changes, (std::vector<int>{0, 29}));
  // The stop event belongs to a clip that runs out by itself; none of the Stop and StopAt calls
  // above has raised it.
  EXPECT_EQ(r.stops, 0);
  EXPECT_EQ(r.rewinds, 0);
}

// A clip frame lasts two steps here. Play(false) keeps the half already spent on frame 0, so the
// next step completes it. Play(true) throws away the half spent on frame 1, so one step afterwards
// is not enough to leave frame 0.
TEST(FrameClipPlayback, PlayWhilePlayingKeepsTheFramesTimeButRewindRestarts) {
  Rig r(30, 15);  // two game frames per clip frame
  r.player.Play(true);
  r.Frames(1);
  r.player.Play(false);
  r.Frames(1);
  EXPECT_EQ(r.clip.CurrentFrame(), 1);
  r.Frames(1);
  r.player.Play(true);
  EXPECT_EQ(r.clip.CurrentFrame(), 0);
  r.Frames(1);
  EXPECT_EQ(r.clip.CurrentFrame(), 0);
}

TEST(FrameClipPlayback, RateScaleStretchesGameTime) {
  struct Case {
    float rate_scale;
    int game_frames;
    int want;
  };
  // 11 steps at half rate are worth 5.5 frames and show 5. A negative rate stands still instead of
  // playing backwards, and 3 * 20 = 60 runs past the end and holds at 29.
  const Case cases[] = {{1, 10, 10}, {2, 10, 20}, {0.5f, 10, 5}, {0.5f, 11, 5}, {0, 10, 0}, {-1, 10, 0}, {3, 20, 29}};
  for (const Case& c : cases) {
    Rig r(30);
    r.player.rateScale = c.rate_scale;
    r.player.Play(true);
    r.Frames(c.game_frames);
    EXPECT_EQ(r.clip.CurrentFrame(), c.want) << "rate " << c.rate_scale << " after " << c.game_frames;
  }
}

// Each step is worth 24 / 60 = 0.4 of a clip frame, so the remainder has to be carried over. If it
// were dropped at each change, the clip would move once in three steps and reach only 20.
TEST(FrameClipPlayback, HalfFramesOfGameTimeAddUpToWholeClipFrames) {
  Rig r(30, 24);
  r.player.Play(true);
  r.Frames(60, 1.0f / 60);  // one second
  EXPECT_EQ(r.clip.CurrentFrame(), 24);
}

TEST(FrameClipPlayback, LongStepPlaysEveryFrameWithItsEventsUpToACap) {
  Rig r(10);
  r.player.loopMode = ClipLoopMode::Loop;
  r.player.Play(true);
  // 25 frames in one call wrap at the 10th and the 20th and end on 5. A wrap is a frame change
  // too, so all 25 are counted.
  r.player.Advance(25 * kFrame);
  EXPECT_EQ(r.changes.size(), 25u);
  EXPECT_EQ(r.rewinds, 2);
  EXPECT_EQ(r.clip.CurrentFrame(), 5);

  r.changes.clear();
  r.player.Advance(1e6f);  // a runaway step is cut short, and the game goes on
  EXPECT_EQ(r.changes.size(), static_cast<size_t>(FrameClipPlayback::kMaxStepsPerAdvance));
  r.changes.clear();
  // A single change here shows that the time beyond the cap was thrown away, not saved for later
  // calls.
  r.player.Advance(kFrame);
  EXPECT_EQ(r.changes.size(), 1u);
}

// The hook calls Stop from inside Advance, so playback has to look at its state again after every
// frame it raises. The 13 frames left of the long step are lost: three steps after the resume give
// 10.
TEST(FrameClipPlayback, ListenerThatPausesOnAFrameStopsThereInsideOneLongStep) {
  Rig r(30);
  r.clip.onFrameChanged = [&] {
    if (r.clip.CurrentFrame() == 7) r.player.Stop(false);
  };
  r.player.Play(true);
  r.player.Advance(20 * kFrame);
  EXPECT_EQ(r.clip.CurrentFrame(), 7);
  EXPECT_TRUE(r.player.IsStopped());
  r.player.Play(false);  // a resume goes on past the pause frame
  r.Frames(3);
  EXPECT_EQ(r.clip.CurrentFrame(), 10);
}

// Play(true) is called from within the stop event, so the player must already be stopped when it
// raises it and must not overwrite the new state afterwards. Turning round on an end frame shows
// the same frame again, which is no change, so 16 steps give 12 changes and 4 stops.
TEST(FrameClipPlayback, StopListenerTurningTheClipAroundPlaysForwardAndBackForEver) {
  Rig r(4);
  r.player.onStopped = [&] {
    ++r.stops;
    r.player.playMode =
        r.player.playMode == ClipPlayMode::Forward ? ClipPlayMode::Backward : ClipPlayMode::Forward;
    r.player.Play(true);
  };
  r.player.Play(true);
  r.Frames(16);
  // Each end frame is held for a second frame's time while the clip turns.
  EXPECT_EQ(r.changes, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(r.stops, 4);
  EXPECT_TRUE(r.player.IsPlaying());
}

TEST(FrameClipPlayback, SequencePlaysItsOwnRangeOnceOrLooping) {
  Rig r(30, 30, R"({"idle": [0, 9], "happy": [10, 14]})");
  // Within a sequence CurrentFrame counts from 0 and AssetFrame adds the start of the range, so
  // the last frame is 4 in one and 10 + 4 = 14 in the other.
  r.player.PlaySequence("happy", /*loop=*/false);
  EXPECT_EQ(r.clip.FrameCount(), 5);
  EXPECT_EQ(r.clip.AssetFrame(), 10);
  r.Frames(4);
  EXPECT_EQ(r.clip.CurrentFrame(), 4);
  EXPECT_EQ(r.clip.AssetFrame(), 14);
  r.Frames(1);
  EXPECT_EQ(r.stops, 1);

  r.player.PlaySequence("happy", /*loop=*/true);
  EXPECT_EQ(r.clip.CurrentFrame(), 0);
  // Five steps bring the loop back to 0 and two more reach frame 2, which is asset frame 12.
  r.Frames(7);
  EXPECT_EQ(r.rewinds, 1);
  EXPECT_EQ(r.clip.AssetFrame(), 12);

  anim_test::LogCapture log;
  r.player.PlaySequence("dance", /*loop=*/true);
  EXPECT_TRUE(log.Has("dance"));
  EXPECT_EQ(r.clip.FrameCount(), 30);  // the whole clip instead
  EXPECT_TRUE(r.player.IsPlaying());
}

TEST(FrameClipState, NewAssetKeepsTheFrameNumberClampedAndNextFrameStopsAtTheEnd) {
  Rig r(30);
  r.clip.SetCurrentFrame(20);
  r.changes.clear();
  r.clip.SetAsset(MakeClip(12));
  EXPECT_EQ(r.clip.CurrentFrame(), 11);
  EXPECT_EQ(r.changes, (std::vector<int>{11}));
  // At the end ToNextFrame stays put; wrapping is the business of the playback.
  r.clip.ToNextFrame();
  EXPECT_EQ(r.clip.CurrentFrame(), 11);
  r.clip.SetCurrentFrame(3);
  r.clip.ToNextFrame();
  EXPECT_EQ(r.clip.CurrentFrame(), 4);
  r.clip.SetAsset(MakeClip(40));
  EXPECT_EQ(r.clip.CurrentFrame(), 4);
}

TEST(FrameClipState, WithoutAnAssetEverythingIsQuietlyEmpty) {
  TestClip clip;
  FrameClipPlayback player(&clip);
  int changes = 0;
  clip.onFrameChanged = [&] { ++changes; };
  EXPECT_EQ(clip.FrameCount(), 0);
  clip.SetCurrentFrame(5);
  player.Play(true);
  player.Advance(1);
  EXPECT_EQ(clip.CurrentFrame(), 0);
  EXPECT_TRUE(clip.CurrentPoses().empty());
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(player.IsPlaying());  // it plays as soon as an asset arrives
  clip.SetAsset(MakeClip(5));
  // One step gives frame 1, so neither the earlier request for frame 5 nor the second that passed
  // without an asset was kept.
  player.Advance(kFrame);
  EXPECT_EQ(clip.CurrentFrame(), 1);
}

TEST(FrameClipState, FieldsWrittenDirectlyReadClampedAndTheRangeFollowsThem) {
  // Scene data writes these members as they stand, in any order.
  struct Fields : TestClip {
    using FrameClipState::asset_;
    using FrameClipState::frame_;
    using FrameClipState::sequence_;
  };
  Fields clip;
  // The setters are bypassed, so 50 stands in the field and is limited on reading: to 29 in the
  // whole clip, then to 4 in the five-frame sequence.
  clip.frame_ = 50;
  clip.asset_ = MakeClip(30, 30, R"({"happy": [10, 14]})");
  EXPECT_EQ(clip.CurrentFrame(), 29);
  clip.sequence_ = "happy";
  EXPECT_EQ(clip.FrameCount(), 5);
  EXPECT_EQ(clip.CurrentFrame(), 4);
  EXPECT_EQ(clip.AssetFrame(), 14);
  int changes = 0;
  clip.onFrameChanged = [&] { ++changes; };
  // The comparison has to be made with the frame as read, not with the 50 that was written, or a
  // change would be raised for the same picture.
  clip.SetCurrentFrame(4);  // the frame it shows already
  EXPECT_EQ(changes, 0);
  // No setter announces the new asset or the cleared name, so the reads below must notice both by
  // themselves.
  clip.asset_ = MakeClip(3);
  clip.sequence_.clear();
  EXPECT_EQ(clip.FrameCount(), 3);
  EXPECT_EQ(clip.CurrentFrame(), 2);
}

}  // namespace
