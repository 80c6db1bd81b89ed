// Time: values at exact frames, loops, delays, zero lengths and the two time scales.
#include "tween_fixture.h"

#include <cmath>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenManager;
using tween_test::kFrame;
using tween_test::TweenTest;

TEST_F(TweenTest, LinearValueAtKnownFramesEndsOnTheLastFrameExactly) {
  int completions = 0;
  TweenValue(3, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frame();
  EXPECT_NEAR(value, 0.1f, 1e-5);
  Frames(14);
  EXPECT_NEAR(value, 1.5f, 1e-5);
  Frames(14);  // frame 29 of 30
  EXPECT_NEAR(value, 2.9f, 1e-5);
  EXPECT_EQ(completions, 0);
  Frame();  // float frame time summed 30 times must not need a 31st frame
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(completions, 1);
  Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, OneSecondTakesExactlyOneSecondOfFramesAtCommonRates) {
  // 0.04f is a little under 1/25, so 25 of them sum to just under 1 s.
  for (int rate : {25, 30, 60, 24}) {
    TweenManager::Reset();
    int completions = 0, frames = 0;
    engine::Tween t = TweenValue(1, 1).OnComplete([&] { ++completions; });
    const float dt = 1.0f / static_cast<float>(rate);
    while (t.IsActive() && frames < 2 * rate) {
      TweenManager::Update(dt, dt);
      ++frames;
    }
    EXPECT_EQ(frames, rate) << rate << " frames a second";
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, TweenWithoutAnEaseUsesTheProjectDefault) {
  TweenValue(1, 1);  // out-quad: 1 - (1 - t)^2
  Frames(15);
  EXPECT_NEAR(value, 0.75f, 1e-5);

  TweenManager::KillAll();
  engine::ease::SetDefault(Ease::InQuad);
  value = 0;
  TweenValue(1, 1);
  Frames(15);
  EXPECT_NEAR(value, 0.25f, 1e-5);
}

TEST_F(TweenTest, YoyoLoopsRunOutAndBackAtFrameBoundaries) {
  int steps = 0, completions = 0;
  TweenValue(1, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completions; });
  const float want[] = {1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1,  // out
                        5 / 6.f, 4 / 6.f, 3 / 6.f, 2 / 6.f, 1 / 6.f, 0};  // and back
  for (int f = 0; f < 12; ++f) {
    Frame();
    EXPECT_NEAR(value, want[f], 1e-5) << "frame " << f + 1;
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndCarriesTimeAcrossTurns) {
  // 0.05 s passes are not whole frames: every turn falls inside a frame, whose rest of time
  // must go into the next pass.
  int steps = 0;
  engine::Tween t = TweenValue(1, 0.05f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  t.OnStepComplete([&] { ++steps; });
  for (int f = 1; f <= 60; ++f) {
    Frame();
    double elapsed = f * static_cast<double>(kFrame);
    double phase = std::fmod(elapsed, 0.1);
    double want = phase <= 0.05 ? phase / 0.05 : 2 - phase / 0.05;
    ASSERT_NEAR(value, want, 1e-3) << "frame " << f;
  }
  EXPECT_EQ(steps, 40);  // 2 s of 0.05 s passes
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
  struct Case { LoopType type; float after_four_frames; float at_end; };
  // 3 passes of 0.1 s (3 frames each); after 4 frames the second pass is one frame in.
  const Case cases[] = {{LoopType::Restart, 1 / 3.f, 1}, {LoopType::Incremental, 4 / 3.f, 3}};
  for (const Case& c : cases) {
    value = 0;
    TweenValue(1, 0.1f).SetEase(Ease::Linear).SetLoops(3, c.type);
    Frames(4);
    EXPECT_NEAR(value, c.after_four_frames, 1e-5) << static_cast<int>(c.type);
    Frames(5);
    EXPECT_NEAR(value, c.at_end, 1e-5) << static_cast<int>(c.type);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, ZeroDurationSetsTheEndInTheFirstUpdate) {
  int completions = 0;
  TweenValue(5, 0).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, 0);  // nothing happens before the tween phase
  Frame();
  EXPECT_EQ(value, 5);
  EXPECT_EQ(completions, 1);

  // Endless and of no length would spin for ever: it runs once, with a warning.
  completions = 0;
  TweenValue(7, 0).SetLoops(-1).OnComplete([&] { ++completions; });
  Frame();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(warnings.empty());
}

TEST_F(TweenTest, DelayLongerThanDurationReadsTheStartAfterTheDelay) {
  int starts = 0;
  TweenValue(10, 0.1f).SetEase(Ease::Linear).SetDelay(1).OnStart([&] { ++starts; });
  Frames(10);
  value = 4;  // moved by someone else during the delay: the tween starts from here
  Frames(19);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(starts, 0);
  Frame();  // the delay ends with frame 30, which starts the tween at its beginning
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(value, 4, 1e-4);
  Frame();
  EXPECT_NEAR(value, 6, 1e-4);
  Frames(2);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayGoesIntoTheTween) {
  TweenValue(1, 1).SetEase(Ease::Linear).SetDelay(0.05f);  // ends 1/60 s into the second frame
  Frames(2);
  EXPECT_NEAR(value, 1.0f / 60, 1e-5);
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroUnscaledTweensKeepRunning) {
  float game_value = 0, popup_value = 0;
  engine::tween::To<float>([&] { return game_value; }, [&](float v) { game_value = v; }, 1, 1)
      .SetEase(Ease::Linear);
  engine::tween::To<float>([&] { return popup_value; }, [&](float v) { popup_value = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  Frames(15, /*time_scale=*/0);
  EXPECT_EQ(game_value, 0);
  EXPECT_NEAR(popup_value, 0.5f, 1e-5);
  Frames(15, 2);  // game time runs double
  EXPECT_EQ(game_value, 1);
  EXPECT_EQ(popup_value, 1);
}

TEST_F(TweenTest, TheTweenTimeScaleSlowsBothKinds) {
  float unscaled_value = 0;
  TweenValue(1, 1).SetEase(Ease::Linear);
  engine::tween::To<float>([&] { return unscaled_value; }, [&](float v) { unscaled_value = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  TweenManager::SetTimeScale(0.5f);
  Frames(30);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  EXPECT_NEAR(unscaled_value, 0.5f, 1e-5);
  TweenManager::SetTimeScale(-1);  // refused
  EXPECT_EQ(TweenManager::TimeScale(), 1);
}

TEST_F(TweenTest, BadFrameTimesAdvanceNothing) {
  TweenValue(1, 1).SetEase(Ease::Linear);
  TweenManager::Update(NAN, NAN);
  TweenManager::Update(-1, -1);
  EXPECT_EQ(value, 0);  // started, at its start
  Frame();
  EXPECT_NEAR(value, 1 / 30.f, 1e-5);
}

TEST_F(TweenTest, SpeedBasedTakesItsDurationFromTheDistanceAtTheStart) {
  value = 1;
  engine::Tween t = TweenValue(4, 2).SetSpeedBased().SetEase(Ease::Linear);  // 3 units at 2 per second
  EXPECT_EQ(t.Duration(), 0);  // not known before the start
  Frame();
  EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
  Frames(43);
  EXPECT_LT(value, 4);
  Frame();  // frame 45
  EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 2;
  TweenValue(-0.5f, 0.1f).SetRelative();
  Frames(3);
  EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST_F(TweenTest, NewerTweenOfOneValueWins) {
  TweenValue(10, 1).SetEase(Ease::Linear);
  TweenValue(-10, 1).SetEase(Ease::Linear);
  Frames(3);
  // The second started from the first's frame-1 value (1/3) and writes after it every frame.
  EXPECT_NEAR(value, 1 / 3.f + (-10 - 1 / 3.f) * 0.1f, 1e-4);
}

TEST_F(TweenTest, ColourAndVectorValuesTweenPerComponent) {
  engine::Color colour{1, 1, 1, 0};
  auto get_colour = [&] { return colour; };
  auto set_colour = [&](engine::Color c) { colour = c; };
  engine::tween::To<engine::Color>(get_colour, set_colour, {0, 0.5f, 1, 1}, 0.2f).SetEase(Ease::Linear);
  engine::Vec2 point{0, 0};
  engine::tween::To<engine::Vec2>([&] { return point; }, [&](engine::Vec2 p) { point = p; }, {2, -4}, 0.2f)
      .SetEase(Ease::Linear);
  Frames(3);
  EXPECT_NEAR(colour.r, 0.5f, 1e-5);
  EXPECT_NEAR(colour.g, 0.75f, 1e-5);
  EXPECT_NEAR(colour.a, 0.5f, 1e-5);
  EXPECT_NEAR(point.x, 1, 1e-5);
  EXPECT_NEAR(point.y, -2, 1e-5);
}

}  // namespace
