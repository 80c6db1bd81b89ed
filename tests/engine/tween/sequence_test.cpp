// Sequences: the timeline, loops of a timeline, and members that come and go.
#include "tween_fixture.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;
using tween_test::TweenTest;

class SequenceTest : public TweenTest {
 protected:
  // A linear tween of one of the test's floats.
  Tween Linear(float& v, float end, float duration) {
    return engine::tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Appends what happened at which frame, so a test can compare whole histories.
  engine::TweenCallback Note(std::string what) {
    return [this, what] { log += std::to_string(frame) + ":" + what + " "; };
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Frame();
    }
  }

  float x = 0, y = 0, z = 0, alpha = 1;
  int frame = 0;
  std::string log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalLayOutOneTimeline) {
  Sequence s = Sequence::Create();
  s.Append(Linear(x, 1, 0.2f))            // 0 .. 0.2
      .Join(Linear(y, 1, 0.1f))           // 0 .. 0.1
      .AppendInterval(0.1f)               // 0.2 .. 0.3
      .AppendCallback(Note("end"))        // 0.3
      .Insert(0.1f, Linear(z, 1, 0.1f))   // 0.1 .. 0.2
      .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
  Step(3);
  EXPECT_NEAR(x, 0.5f, 1e-5);
  EXPECT_EQ(y, 1);
  EXPECT_NEAR(z, 0, 1e-5);
  Step(3);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 1);
  EXPECT_EQ(log, "");
  Step(3);
  EXPECT_EQ(log, "9:end 9:done ");
}

TEST_F(SequenceTest, CallbackAtZeroFiresAgainOnEveryLoop) {
  // A blink: half alpha at each pass start, full alpha halfway, three times.
  Sequence::Create()
      .InsertCallback(0, [this] { alpha = 0.5f; })
      .AppendInterval(0.1f)
      .AppendCallback([this] { alpha = 1; })
      .AppendInterval(0.1f)
      .SetLoops(3)
      .OnComplete(Note("done"));
  const float want[] = {0.5f, 0.5f, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1};
  for (int f = 0; f < 18; ++f) {
    Step();
    EXPECT_EQ(alpha, want[f]) << "frame " << f + 1;
  }
  EXPECT_EQ(log, "18:done ");
}

TEST_F(SequenceTest, PrependedCallbacksRunFirstAndAZeroLengthSequenceEndsAtOnce) {
  Sequence::Create()
      .AppendCallback(Note("b"))
      .InsertCallback(0, Note("c"))
      .PrependCallback(Note("a"))
      .OnComplete(Note("done"));
  Step();
  EXPECT_EQ(log, "1:a 1:b 1:c 1:done ");
}

TEST_F(SequenceTest, MembersReadTheirStartWhenTheTimelineReachesThem) {
  Sequence::Create().Append(Linear(x, 5, 0.1f)).Append(Linear(x, 2, 0.1f));
  Step(4);
  EXPECT_NEAR(x, 4, 1e-5);  // from 5, not from 0
}

TEST_F(SequenceTest, RestartLoopRewindsEveryMemberToItsStart) {
  Sequence::Create().Append(Linear(x, 1, 0.1f).OnStart(Note("x"))).Append(Linear(alpha, 0, 0.1f)).SetLoops(2);
  Step(5);
  EXPECT_NEAR(alpha, 1 / 3.f, 1e-5);
  Step();  // the first pass ends with frame 6 and the second begins in it: the fade is back at its start
  EXPECT_EQ(alpha, 1);
  EXPECT_NEAR(x, 0, 1e-5);
  Step();
  EXPECT_NEAR(x, 1 / 3.f, 1e-5);
  Step(5);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(log, "1:x 6:x ");  // the first member starts again as the second pass begins
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackAndFiresEachCallbackOncePerPass) {
  Sequence::Create().Append(Linear(x, 1, 0.1f)).AppendCallback(Note("turn")).SetLoops(2, LoopType::Yoyo);
  const float want[] = {1 / 3.f, 2 / 3.f, 1, 2 / 3.f, 1 / 3.f, 0};
  for (int f = 0; f < 6; ++f) {
    Step();
    EXPECT_NEAR(x, want[f], 1e-5) << "frame " << f + 1;
  }
  EXPECT_EQ(log, "3:turn 3:turn ");  // the end of the forward pass, the start of the backward one
}

TEST_F(SequenceTest, LaterMemberOfTheSameValueWaitsForItsTurnOnLaterPasses) {
  // There and back on one value: from the second pass on, the way back must not hold the value
  // at its own start while the way there plays, nor start before the timeline reaches it.
  struct Case {
    LoopType type;
    const char* starts;
  } cases[] = {
      {LoopType::Restart, "15:back 45:back 75:back 105:back "},
      {LoopType::Yoyo, "15:back 75:back "},  // backward passes play it back, never start it
  };
  for (const Case& c : cases) {
    TweenManager::Reset();
    x = 0, frame = 0, log.clear();
    Sequence::Create()
        .Append(Linear(x, 1, 0.5f))
        .Append(Linear(x, 0, 0.5f).OnStart(Note("back")))
        .SetLoops(-1, c.type);
    bool right = true;  // stops at the first wrong frame
    for (int f = 1; f <= 120 && right; ++f) {
      Step();
      const int at = f % 30;  // a triangle either way: yoyo passes mirror a symmetric one
      const float want = at <= 15 ? at / 15.f : (30 - at) / 15.f;
      right = std::fabs(x - want) < 1e-4f;
      EXPECT_NEAR(x, want, 1e-4) << "frame " << f << ", loop type " << static_cast<int>(c.type);
    }
    EXPECT_EQ(log, c.starts) << "loop type " << static_cast<int>(c.type);
  }
}

TEST_F(SequenceTest, EndlessMemberRunsOnePassAndTheLongestMemberSetsTheEnd) {
  float angle = 0;
  Sequence s = Sequence::Create()
                   .Append(Linear(angle, 360, 1).SetLoops(-1))
                   .Join(Linear(x, 1, 2))
                   .OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Step(45);
  EXPECT_EQ(angle, 360);
  Step(15);
  EXPECT_EQ(log, "60:done ");
}

TEST_F(SequenceTest, MemberDelayIsPartOfTheTimeline) {
  Sequence s = Sequence::Create().Append(Linear(x, 1, 0.1f).SetDelay(0.1f)).AppendCallback(Note("end"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
  Step(3);
  EXPECT_EQ(x, 0);
  Step(3);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(log, "6:end ");
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
  Sequence::Create().Append(Linear(x, 1, 1)).SetEase(Ease::InQuad);
  Step(15);
  EXPECT_NEAR(x, 0.25f, 1e-5);
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsMembersWithoutCompletions) {
  Tween member = Linear(x, 1, 1).OnComplete(Note("member done"));
  Sequence::Create().Append(member).SetTag("flight").OnComplete(Note("done")).OnKill(Note("killed"));
  Step(3);
  EXPECT_TRUE(member.IsActive());
  EXPECT_EQ(TweenManager::Kill("flight"), 1);
  EXPECT_FALSE(member.IsActive());
  Step(40);
  EXPECT_NEAR(x, 0.1f, 1e-5);
  EXPECT_EQ(log, "3:killed ");
}

TEST_F(SequenceTest, MemberWhoseTargetDiedIsSkippedAndTheRestPlaysOn) {
  auto target = std::make_shared<float>(0.0f);
  std::weak_ptr<float> weak = target;
  auto get = [weak] { return *weak.lock(); };
  auto set = [weak](float v) { *weak.lock() = v; };
  Tween doomed = engine::tween::To<float>(get, set, 1, 0.2f)
                     .SetLink([weak] { return !weak.expired(); })
                     .OnComplete(Note("doomed done"));
  Sequence::Create().Append(doomed).Join(Linear(x, 1, 0.2f)).AppendCallback(Note("end"));
  Step(2);
  target.reset();
  Step(4);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(log, "6:end ");
}

TEST_F(SequenceTest, MembersAreControlledThroughTheirSequence) {
  Tween member = Linear(x, 1, 1);
  Sequence s = Sequence::Create().Append(member);
  member.Pause();
  member.Kill();
  EXPECT_EQ(warnings.size(), 2u);
  Step(3);
  EXPECT_NEAR(x, 0.1f, 1e-5);
  EXPECT_TRUE(member.IsActive());
  s.Kill();
  EXPECT_FALSE(member.IsActive());
}

TEST_F(SequenceTest, BadlyBuiltSequencesWarnAndKeepWhatIsValid) {
  Tween started = Linear(y, 1, 1);
  Step();  // `started` is running now
  Tween once = Linear(x, 1, 0.1f);
  Sequence s = Sequence::Create();
  s.Append(once).Append(once).Append(started).Append(s);
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_FLOAT_EQ(s.Duration(), 0.1f);
  Step();
  s.AppendInterval(1);  // has started
  EXPECT_EQ(warnings.size(), 4u);
  EXPECT_FLOAT_EQ(s.Duration(), 0.1f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Sequence inner = Sequence::Create().Append(Linear(x, 1, 0.1f)).AppendCallback(Note("inner"));
  Sequence::Create().Append(Linear(y, 1, 0.1f)).Append(inner).SetLoops(2).OnComplete(Note("outer"));
  Step(4);
  EXPECT_EQ(y, 1);
  EXPECT_NEAR(x, 1 / 3.f, 1e-5);
  Step(8);
  EXPECT_EQ(log, "6:inner 12:inner 12:outer ");
}

}  // namespace
