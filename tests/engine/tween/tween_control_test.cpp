// Control: tags, kill and complete, handles, dead targets and callbacks that change the world.
#include "tween_fixture.h"

#include <memory>
#include <stdexcept>

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenManager;
using engine::TweenTag;
using tween_test::TweenTest;

// Anything with an instance id can be a tag by identity.
struct FakeObject {
  int id;
  // A tag made from a FakeObject pointer goes by this id: the table below expects &seven to match
  // TweenTag::OfIdentity(7).
  int GetInstanceID() const { return id; }
};

// Finished and killed counted apart, as the callbacks see them.
struct Outcome {
  int completed = 0, killed = 0, updates = 0;
  // The callbacks hold this Outcome by address, so it must outlive the tween or at least its last
  // callback. A later OnUpdate on the same tween replaces the counter set here.
  void Watch(Tween t) {
    t.OnComplete([this] { ++completed; }).OnKill([this] { ++killed; }).OnUpdate([this] { ++updates; });
  }
};

// Three linear frames of a one second tween leave the value at 3/30 = 0.1, and the kill must leave
// it there.
TEST_F(TweenTest, KillByTagStopsWhereItIsAndNeverCompletesUnlessAsked) {
  Outcome plain, completing;
  float other = 0;
  Tween a = TweenValue(1, 1).SetEase(Ease::Linear).SetTag("pulse");
  plain.Watch(a);
  Frames(3);
  EXPECT_EQ(TweenManager::Kill("pulse"), 1);
  EXPECT_NEAR(value, 0.1f, 1e-5);
  EXPECT_EQ(plain.completed, 0);
  EXPECT_EQ(plain.killed, 1);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(a.IsComplete());

  Tween b = engine::tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetTag(7);
  completing.Watch(b);
  // One frame gets the tween going first, so the kill below has to jump from a part-way value to
  // the end.
  Frame();
  // Completing on kill writes the end value and runs both callbacks, once each.
  EXPECT_EQ(TweenManager::Kill(7, /*complete=*/true), 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(completing.completed, 1);
  EXPECT_EQ(completing.killed, 1);
  EXPECT_TRUE(b.IsComplete());
  Frames(3);
  EXPECT_NEAR(value, 0.1f, 1e-5);  // the killed tween never moved again
}

TEST_F(TweenTest, TagKindsNeverMatchEachOther) {
  FakeObject seven{7};
  struct Case { TweenTag tagged; TweenTag asked; bool hit; };
  const Case cases[] = {
      {7, 7, true},
      {7, "7", false},
      {7, &seven, false},  // the integer 7 is not the object whose id is 7
      {&seven, TweenTag::OfIdentity(7), true},
      {"7_scale", std::string("7_scale"), true},
      {"7_scale", "7_scale_loop", false},
      {TweenTag(), TweenTag(), false},  // no tag matches nothing, not even no tag
  };
  for (const Case& c : cases) {
    // Each pair starts from an empty manager, so a hit can come only from the one tween made for
    // it.
    TweenManager::Reset();
    TweenValue(1, 1).SetTag(c.tagged);
    const std::string pair = c.tagged.ToString() + " / " + c.asked.ToString();
    // This is asked before Kill, which would remove the match.
    EXPECT_EQ(TweenManager::IsTweening(c.asked), c.hit) << pair;
    EXPECT_EQ(TweenManager::Kill(c.asked), c.hit ? 1 : 0) << pair;
  }
}

// The first tween is found by its target although its tag is "move", the second by its tag. The
// count of active tweens drops at once, without an update in between.
TEST_F(TweenTest, KillMatchesTheTargetAsWellAsTheTag) {
  FakeObject box{42};
  TweenValue(1, 1).SetTarget(&box).SetTag("move");
  TweenValue(1, 1).SetTag(&box);
  TweenValue(1, 1).SetTag("other");
  EXPECT_EQ(TweenManager::Kill(&box), 2);
  EXPECT_EQ(TweenManager::ActiveCount(), 1);
}

TEST_F(TweenTest, PausePlayAndRestartByTag) {
  TweenValue(1, 0.5f).SetEase(Ease::Linear).SetTag("scale");
  Frames(3);
  EXPECT_EQ(TweenManager::Pause("scale"), 1);
  EXPECT_FALSE(TweenManager::IsTweening("scale"));  // paused is not running
  Frames(5);
  // The five paused frames add nothing: 3 of 15 frames gives 0.2, and the first frame after Play
  // carries on to 4/15.
  EXPECT_NEAR(value, 0.2f, 1e-5);
  TweenManager::Play("scale");
  Frame();
  EXPECT_NEAR(value, 4 / 15.f, 1e-5);
  TweenManager::Restart("scale");
  EXPECT_EQ(value, 0);  // back at the start at once
  Frame();
  EXPECT_NEAR(value, 1 / 15.f, 1e-5);
}

// The tween takes 3 frames, and the other two go past the update in which an ordinary finished
// tween gives up its record. Restart by tag can still find this one because it is kept.
TEST_F(TweenTest, KeptTweenCanBeRestartedAfterItCompleted) {
  int starts = 0;
  Tween t = TweenValue(1, 0.1f).SetKeepOnComplete().SetTag("shake").OnStart([&] { ++starts; });
  Frames(5);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(TweenManager::IsTweening("shake"));
  EXPECT_EQ(TweenManager::Restart("shake"), 1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(value, 0);
  Frames(3);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(starts, 2);  // each start from the beginning is a start
  // The second run leaves the tween kept as well, so it takes an explicit kill to let it go.
  t.Kill();
  Frame();
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteAnEndlessTweenEndsItsCurrentPass) {
  Outcome out;
  Tween t = TweenValue(1, 1).SetLoops(-1, engine::LoopType::Yoyo);
  out.Watch(t);
  Frames(40);  // in the backward pass
  // The first pass takes 30 frames, so this is 10 frames into the way back. That pass ends at the
  // start value, hence 0 and not 1.
  t.Complete();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(out.completed, 1);
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, HandleOfAReusedRecordControlsNothing) {
  Tween old = TweenValue(1, 0.1f);
  Frames(3);  // completed
  Frame();    // its record is free from this update on
  float other = 0;
  Tween fresh = engine::tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  // If the new tween got another record, the checks below would prove nothing about stale handles,
  // so the test stops here.
  ASSERT_EQ(old.Id().index, fresh.Id().index) << "the pool should reuse the freed record";
  old.Kill();
  old.Pause();
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  // The fresh tween still moves, so neither Kill nor Pause through the old handle reached the
  // record both have used.
  Frame();
  EXPECT_GT(other, 0);
}

TEST_F(TweenTest, DeadTargetEndsQuietly) {
  auto target = std::make_shared<float>(0.0f);
  std::weak_ptr<float> weak = target;
  Outcome out;
  // Neither accessor checks the lock, so a call after the target is gone would dereference null.
  // The link is what keeps the manager from calling them.
  auto get = [weak] { return *weak.lock(); };
  auto set = [weak](float v) { *weak.lock() = v; };
  Tween t = engine::tween::To<float>(get, set, 1, 1).SetLink([weak] { return !weak.expired(); });
  out.Watch(t);
  Frames(3);
  EXPECT_EQ(out.updates, 3);
  target.reset();  // destroyed while the tween runs; the setter would now crash
  // Forty frames run well past the one second length, so a tween that was still alive would have
  // completed by now.
  Frames(40);
  EXPECT_EQ(out.updates, 3);
  EXPECT_EQ(out.completed, 0);
  // Even OnKill stays silent, since a callback may use the same dead target.
  EXPECT_EQ(out.killed, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(TweenTest, CompletionThatDestroysItsOwnTargetRunsNothingMore) {
  auto target = std::make_shared<float>(0.0f);
  std::weak_ptr<float> weak = target;
  int kills = 0;
  // The accessors hold weak pointers, so `target` is the sole owner and the reset in OnComplete
  // really destroys the float. The link has to be asked again between OnComplete and OnKill.
  engine::tween::To<float>([weak] { return *weak.lock(); }, [weak](float v) { *weak.lock() = v; }, 1, 0.1f)
      .SetLink([weak] { return !weak.expired(); })
      .OnComplete([&] { target.reset(); })
      .OnKill([&] { ++kills; });  // would touch the dead target
  Frames(5);
  EXPECT_FALSE(target);
  EXPECT_EQ(kills, 0);
}

TEST_F(TweenTest, TargetDyingAtALoopEndIsNotWrittenByTheNextLoop) {
  auto target = std::make_shared<float>(0.0f);
  std::weak_ptr<float> weak = target;
  int writes_after_death = 0;
  engine::tween::To<float>([weak] { return *weak.lock(); },
                           [weak, &writes_after_death](float v) {
                             // Unlike the getter, the setter tolerates a dead target and counts
                             // the write, so a failure shows up as a number and not as a crash.
                             if (auto p = weak.lock()) *p = v; else ++writes_after_death;
                           },
                           1, 0.05f)
      .SetLoops(-1)
      .SetLink([weak] { return !weak.expired(); })
      .OnStepComplete([&] { target.reset(); });  // the frame goes on into the next loop
  // Frame 2 reaches 0.067 s, past the 0.05 s pass, and the remaining 0.017 s belongs to the next
  // loop. The link must be checked between the two, within one update.
  Frames(4);
  EXPECT_EQ(writes_after_death, 0);
}

TEST_F(TweenTest, FinishedTweenStillAnswersUntilTheNextUpdate) {
  Tween done = TweenValue(1, 0.1f);
  Frames(3);
  Tween next = TweenValue(2, 1);  // must not take over the finished tween's record yet
  EXPECT_TRUE(done.IsComplete());
  EXPECT_NE(done.Id().index, next.Id().index);
  // This update frees the finished tween's record, which must not disturb the newer one.
  Frame();
  EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, CompletionMayKillAnotherTweenOrStartANewOne) {
  float b = 0, c = 0;
  // Made first, so it moves before the completing tween in each frame and gets its third step
  // before being killed.
  Tween tb = engine::tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetEase(Ease::Linear);
  Tween tc;
  TweenValue(1, 0.1f).OnComplete([&] {
    tb.Kill();
    tc = engine::tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 1, 1).SetEase(Ease::Linear);
  });
  Frames(3);  // completes on frame 3, after b (older) has moved in that frame
  EXPECT_NEAR(b, 3 / 30.f, 1e-5);
  EXPECT_EQ(c, 0);  // the new tween first moves in the next update
  Frame();
  EXPECT_NEAR(c, 1 / 30.f, 1e-5);
  EXPECT_NEAR(b, 3 / 30.f, 1e-5);
  EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTweenOrEverything) {
  Outcome self, all;
  Tween t = TweenValue(1, 1);
  self.Watch(t);
  // This replaces the update counter that Watch installed, so self.updates stays at 0.
  t.OnUpdate([&] { t.Kill(); });
  Frames(3);
  EXPECT_EQ(self.killed, 1);
  // The kill comes from the first frame's update callback, after that frame's write, and no later
  // frame writes again.
  EXPECT_EQ(writes, 1);

  float other = 0;
  Tween u = engine::tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  all.Watch(u);
  TweenValue(1, 0.1f).OnComplete([] { TweenManager::KillAll(); });
  // KillAll runs in frame 3, while the manager is still going through its tweens. The two further
  // frames show that nothing comes back.
  Frames(5);
  EXPECT_EQ(all.killed, 1);
  EXPECT_EQ(all.completed, 0);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackThatReplacesItselfKeepsTheNewOne) {
  int first = 0, second = 0;
  Tween t = TweenValue(1, 1);
  // The running callback overwrites the slot it was called from. The manager must not put the old
  // one back when it returns: the first counts in frame 1, the second in frames 2 and 3.
  t.OnUpdate([&] {
    ++first;
    t.OnUpdate([&] { ++second; });
  });
  Frames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, UpdateFromInsideACallbackIsRefused) {
  TweenValue(1, 1).OnUpdate([] { TweenManager::Update(1, 1); });
  Frame();
  // Had the inner update run, its full second would have finished the tween at 1. One frame gives
  // 1 - (29/30)^2 = 0.0656.
  EXPECT_NEAR(value, 0.0655f, 1e-3);  // one frame of out-quad, not a second
  EXPECT_FALSE(warnings.empty());
}

TEST_F(TweenTest, ThrowingSetterStopsOnlyItsTweenAndThrowingCallbacksAreContained) {
  engine::tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
  int after = 0;
  TweenValue(1, 0.1f).OnUpdate([] { throw std::runtime_error("bad callback"); }).OnComplete([&] { ++after; });
  Frames(3);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(after, 1);
  // At least one warning comes from the setter and one from the callback. The callback throws in
  // every frame, so the exact number is left open.
  EXPECT_GE(warnings.size(), 2u);
}

TEST_F(TweenTest, FactoriesWithoutAccessorsGiveInertHandles) {
  Tween t = engine::tween::To<float>(nullptr, [](float) {}, 1, 1);
  // Calls on an inert handle can be chained like any others, and they add no warning to the one
  // from the factory.
  t.SetEase(Ease::OutBack).Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TweenTest, AfterIsADelayedCallThatKillAllStops) {
  int calls = 0;
  engine::tween::After(0.5f, [&] { ++calls; });
  Frames(14);
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(calls, 1);

  engine::tween::After(0.5f, [&] { ++calls; });
  // This frame gets the delayed call under way before KillAll. The 30 frames after it go well past
  // the 15 it would need.
  Frame();
  TweenManager::KillAll();
  Frames(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TimingCannotChangeOnceStarted) {
  Tween t = TweenValue(1, 0.1f);
  Frame();
  t.SetLoops(5).SetDelay(2);
  // One warning for each refused setter. Had either taken effect, the tween would still be active
  // after its third frame.
  EXPECT_EQ(warnings.size(), 2u);
  Frames(2);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
