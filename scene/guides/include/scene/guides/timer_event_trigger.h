#pragma once
// TimerEventTrigger: calls scene-data events as the Timer on its object counts down past chosen
// remaining times.
//
// Each frame while the timer runs, an entry fires when its timeLeft lies in [CurTime, prevTime):
// in the frame in which the remaining time drops to or below it. prevTime starts at 0, so nothing
// fires in the first running frame. A timer that ends in a frame has already refilled when the
// trigger looks after it, so an entry at or below 0 fires only if the trigger looks first.
//
// Scene-data fields: "entry" (a list of {"timeLeft": seconds, "callback": bindings}), "prevTime".
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <vector>

class Timer;

class TimerEventTrigger : public engine::Component {
 public:
  // Argument-less; its listeners come from scene data.
  using TimerEvent = engine::Event<>;

  enum class ETimerTriggerType { TimeLeft = 0 };

  struct TimerEntry {
    float timeLeft = 0;
    TimerEvent callback;
  };

  std::vector<TimerEntry> entry;
  engine::Ref<Timer> timer;  // the Timer on the same object, found at creation
  float prevTime = 0;

  static void Reflect(engine::TypeBuilder<TimerEventTrigger>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
