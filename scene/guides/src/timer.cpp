/*
 * Counts the remaining time down by the frame time and reports each new rounded second and the
 * end. OnUpdate calls Tick while the timer runs; Tick goes through Changed and Complete, which are
 * virtual, so a derived timer can alter either step.
 */
#include "scene/guides/timer.h"

#include "engine/time.h"

#include <algorithm>
#include <cmath>
#include <limits>

float Timer::Progress() const {
  if (!(maxTime_ > 0)) return 0;
  return std::clamp(1.0f - curTime_ / maxTime_, 0.0f, 1.0f);
}

void Timer::Play() {
  isRunning_ = true;
  curTime_ = maxTime_;
}

void Timer::Stop() {
  isRunning_ = false;
  curTime_ = maxTime_;
}

void Timer::Pause() { isRunning_ = false; }

void Timer::Resume() { isRunning_ = true; }

void Timer::ResetTimer() { curTime_ = maxTime_; }

void Timer::Tick(float deltaTime) {
  const int before = RoundHalfEven(curTime_);
  curTime_ -= deltaTime;
  // With 2.6 s left and a step of 0.2 the rounded value falls from 3 to 2, and listeners get 2.
  if (RoundHalfEven(curTime_) != before) Changed();
  // A listener of the change may have ended or refilled the countdown already.
  if (curTime_ <= kEndSlack) Complete();
}

void Timer::Complete() {
  // The state is settled before the event, because resetting it afterwards would undo a Play made
  // by a listener.
  isRunning_ = false;
  curTime_ = maxTime_;
  OnTimerEnd.Invoke();
}

void Timer::Changed() { OnTimerChanged.Invoke(RoundHalfEven(curTime_)); }

int Timer::RoundHalfEven(float seconds) {
  if (std::isnan(seconds)) return 0;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Clamped as double, which holds both int limits exactly; a float would round the upper one up,
  // out of range.
  const double x = std::clamp(double(seconds), lo, hi);
  const double down = std::floor(x);
  const double rest = x - down;
  double r = down;
  // Flooring suits negative values too: -1.5 has the even floor -2 and stays there, while -0.5 has
  // the odd floor -1 and goes up to 0.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0)) r = down + 1;
  return int(std::min(r, hi));
}

void Timer::OnUpdate() {
  if (isRunning_) Tick(engine::Time::DeltaTime());
}

void Timer::Reflect(engine::TypeBuilder<Timer>& t) {
  t.Field("OnTimerEnd", &Timer::OnTimerEnd)
      .Field("OnTimerChanged", &Timer::OnTimerChanged)
      .Field("IsRunning", &Timer::isRunning_)
      .Field("MaxTime", &Timer::maxTime_)
      .Field("CurTime", &Timer::curTime_)
      .Method("Play", &Timer::Play)
      .Method("Stop", &Timer::Stop)
      .Method("Pause", &Timer::Pause)
      .Method("Resume", &Timer::Resume)
      .Method("ResetTimer", &Timer::ResetTimer)
      .Method("Complete", &Timer::Complete);
}
