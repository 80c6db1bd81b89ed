#pragma once
// IntervalTimer: calls back every `interval` seconds of game time while playing. At most one
// call a frame; the time past the interval carries over, so 0.75 s at 0.5 s frames calls back at
// 1.0, 1.5, 2.5, 3.0 ... An interval of 0 calls back every frame.
//
// Scene-data fields: "timer" (seconds gathered), "isPlay", "interval". Bound by name: Stop.
#include "engine/component.h"
#include "engine/reflect.h"

#include <functional>

class IntervalTimer : public engine::Component {
 public:
  float timer = 0;
  bool isPlay = false;
  float interval = 0;
  std::function<void()> cbInterval;

  void Play(float interval, std::function<void()> cbInterval);
  void Stop();

  static void Reflect(engine::TypeBuilder<IntervalTimer>& t);

 protected:
  void OnUpdate() override;
};
