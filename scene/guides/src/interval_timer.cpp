/*
 * Adds up frame time while playing and runs the stored callback when the interval is reached. Play
 * starts the count at 0; Stop clears it but keeps the callback.
 */
#include "scene/guides/interval_timer.h"

#include "engine/time.h"

void IntervalTimer::Play(float newInterval, std::function<void()> newCallback) {
  isPlay = true;
  timer = 0;
  interval = newInterval;
  cbInterval = std::move(newCallback);
}

void IntervalTimer::Stop() {
  isPlay = false;
  timer = 0;
}

void IntervalTimer::OnUpdate() {
  if (!isPlay) return;
  timer += engine::Time::DeltaTime();
  if (timer >= interval) {
    // Done before the callback, so a Play or Stop inside it leaves the count at 0.
    timer -= interval;
    // Held aside while it runs: it may Play again with another callback.
    std::function<void()> cb = std::move(cbInterval);
    cbInterval = nullptr;
    if (cb) cb();
    if (!cbInterval) cbInterval = std::move(cb);
  }
}

void IntervalTimer::Reflect(engine::TypeBuilder<IntervalTimer>& t) {
  t.Field("timer", &IntervalTimer::timer)
      .Field("isPlay", &IntervalTimer::isPlay)
      .Field("interval", &IntervalTimer::interval)
      .Method("Stop", &IntervalTimer::Stop);
}
