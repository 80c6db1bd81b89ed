/*
 * Enters the components of this folder in the type registry under fixed names, together with an
 * enum and a struct that the timer trigger uses. Scene data refers to types by these strings, so
 * renaming one means changing the data too.
 */
#include "scene/guides/guides_types.h"

#include "engine/reflect.h"
#include "scene/guides/cut_scene.h"
#include "scene/guides/guide.h"
#include "scene/guides/guide_arrow_drag.h"
#include "scene/guides/guide_controller.h"
#include "scene/guides/guide_cut.h"
#include "scene/guides/guide_hand_click.h"
#include "scene/guides/guide_hand_drag.h"
#include "scene/guides/guide_hand_rub.h"
#include "scene/guides/guide_holding.h"
#include "scene/guides/interval_timer.h"
#include "scene/guides/timer.h"
#include "scene/guides/timer_event_trigger.h"
#include "scene/guides/timer_ui.h"
#include "scene/guides/tutorial_layer.h"

void RegisterSceneGuidesTypes() {
  using engine::Registry;
  using engine::TypeBuilder;
  Registry::Register<Timer>("Timer");
  // A further enumerator would need its own pair in this list to be known by name.
  Registry::RegisterEnum<TimerEventTrigger::ETimerTriggerType>(
      "ETimerTriggerType", {{"TimeLeft", TimerEventTrigger::ETimerTriggerType::TimeLeft}});
  // The struct has no Reflect of its own, so a lambda lists its fields; the unary plus turns the
  // lambda into a plain function pointer.
  Registry::Register<TimerEventTrigger::TimerEntry>("TimerEntry", +[](TypeBuilder<TimerEventTrigger::TimerEntry>& t) {
    t.Field("timeLeft", &TimerEventTrigger::TimerEntry::timeLeft)
        .Field("callback", &TimerEventTrigger::TimerEntry::callback);
  });
  Registry::Register<TimerEventTrigger>("TimerEventTrigger");
  Registry::Register<TimerUI>("TimerUI");
  Registry::Register<IntervalTimer>("IntervalTimer");

  // Goes ahead of the types whose Reflect calls Base<Guide>(): drag, rub, holding and cut.
  Registry::Register<Guide>("Guide");
  Registry::Register<Guide_HandClick>("Guide_HandClick");
  Registry::Register<Guide_HandDrag>("Guide_HandDrag");
  Registry::Register<Guide_HandRub>("Guide_HandRub");
  Registry::Register<Guide_Holding>("Guide_Holding");
  Registry::Register<Guide_Cut>("Guide_Cut");
  Registry::Register<Guide_ArrowDrag>("Guide_ArrowDrag");
  Registry::Register<GuideController>("GuideController");
  Registry::Register<TutorialLayer>("TutorialLayer");
  Registry::Register<CutScene>("CutScene");
}
