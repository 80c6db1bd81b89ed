#pragma once
// TimerUI: shows a Timer's remaining time as "mm:ss" (whole minutes and seconds, two digits each;
// the time is rounded to the millisecond first and the seconds are then cut, not rounded; hours
// are not shown, so 3725 s reads 02:05). Without a timer it leaves the text as it is.
//
// Scene-data fields: "timerText", "timer".
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <string>

namespace engine::ui {
class Text;
}
class Timer;

class TimerUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<Timer> timer;

  void SetTimer(Timer* t);

  // "mm:ss" of a remaining time; a negative time reads 00:00.
  static std::string FormatTime(float seconds);

  static void Reflect(engine::TypeBuilder<TimerUI>& t);

 protected:
  void OnUpdate() override;
};
