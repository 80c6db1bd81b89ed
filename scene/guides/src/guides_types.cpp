#include "scene/guides/guides_types.h"

#include "engine/reflect.h"
#include "scene/guides/interval_timer.h"
#include "scene/guides/timer.h"
#include "scene/guides/timer_event_trigger.h"
#include "scene/guides/timer_ui.h"

void RegisterSceneGuidesTypes() {
  using engine::Registry;
  using engine::TypeBuilder;
  Registry::Register<Timer>("Timer");
  Registry::RegisterEnum<TimerEventTrigger::ETimerTriggerType>(
      "ETimerTriggerType", {{"TimeLeft", TimerEventTrigger::ETimerTriggerType::TimeLeft}});
  Registry::Register<TimerEventTrigger::TimerEntry>("TimerEntry", +[](TypeBuilder<TimerEventTrigger::TimerEntry>& t) {
    t.Field("timeLeft", &TimerEventTrigger::TimerEntry::timeLeft)
        .Field("callback", &TimerEventTrigger::TimerEntry::callback);
  });
  Registry::Register<TimerEventTrigger>("TimerEventTrigger");
  Registry::Register<TimerUI>("TimerUI");
  Registry::Register<IntervalTimer>("IntervalTimer");
}
