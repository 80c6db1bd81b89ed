/*
 * Compares the timer's remaining time with that of the last running frame and fires the entries
 * passed in between.
 */
#include "scene/guides/timer_event_trigger.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "scene/guides/timer.h"

void TimerEventTrigger::OnCreate() {
  if (Timer* own = GetComponent<Timer>()) timer = own;
  if (!timer) engine::LogWarning("TimerEventTrigger on \"{}\" has no Timer beside it; its entries never fire",
                                 gameObject()->Path());
}

void TimerEventTrigger::OnUpdate() {
  Timer* t = timer.Get();
  if (!t || !t->IsRunning()) return;
  const float now = t->CurTime();
  for (TimerEntry& e : entry) {
    // With prevTime 2.1 and now 1.9 an entry at 2 fires; the next frame starts from 1.9, so it
    // stays quiet until the countdown passes 2 again.
    if (e.timeLeft < prevTime && e.timeLeft >= now) e.callback.Invoke();
  }
  prevTime = now;
}

void TimerEventTrigger::Reflect(engine::TypeBuilder<TimerEventTrigger>& t) {
  t.Field("entry", &TimerEventTrigger::entry)
      .Field("timer", &TimerEventTrigger::timer)
      .Field("prevTime", &TimerEventTrigger::prevTime);
}
