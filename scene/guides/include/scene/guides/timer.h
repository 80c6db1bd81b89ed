#pragma once
// Timer: a countdown in game time. Hold-to-treat targets run it while the tool is over them and
// pause it while the tool is away, so the hold adds up over several touches; the spawner and the
// drag items use it as a plain period.
//
// While running, each frame's Tick takes the scaled frame time off CurTime. Whenever the
// remaining time, rounded to the nearest second with halves going to the even neighbour (2.5 -> 2,
// 3.5 -> 4), changes, OnTimerChanged gets the new number; when CurTime reaches 0 or below the
// timer stops, refills to MaxTime and raises OnTimerEnd (a listener may Play again at once).
// "Reaches 0" allows a tenth of a millisecond, like the routines' waits, so the float error of
// summed 1/30 s frames never costs a frame: 0.5 s ends on the 15th frame, as a 0.5 s wait does.
// Like every per-frame update, it counts only while its object is active and it is enabled.
//
// Scene-data fields: "OnTimerEnd", "OnTimerChanged" (bindings), "MaxTime", "CurTime",
// "IsRunning". Operations bound by name: Play, Stop, Pause, Resume, ResetTimer, Complete.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"

class Timer : public engine::Component {
 public:
  engine::Event<> OnTimerEnd;
  engine::Event<int> OnTimerChanged;  // the new rounded remaining seconds

  bool IsRunning() const { return isRunning_; }
  float MaxTime() const { return maxTime_; }
  void SetMaxTime(float seconds) { maxTime_ = seconds; }
  float CurTime() const { return curTime_; }
  void SetCurTime(float seconds) { curTime_ = seconds; }
  // 1 - CurTime / MaxTime in [0, 1]; 0 while MaxTime is 0 (nothing to show yet).
  float Progress() const;

  // Running, from full.
  virtual void Play();
  // Stopped and full.
  void Stop();
  // Stopped, keeping the time left; Resume counts on from there.
  void Pause();
  void Resume();
  // Full again, running or not.
  void ResetTimer();
  // One step of the countdown.
  void Tick(float deltaTime);
  // Ends the countdown now: stopped, full, then OnTimerEnd.
  virtual void Complete();
  // Raises OnTimerChanged with the rounded remaining time.
  virtual void Changed();

  // Nearest integer, an exact half going to the even neighbour; saturates at the int range.
  static int RoundHalfEven(float seconds);

  static constexpr float kEndSlack = 1e-4f;

  static void Reflect(engine::TypeBuilder<Timer>& t);

 protected:
  void OnUpdate() override;

 private:
  bool isRunning_ = false;
  float maxTime_ = 0;
  float curTime_ = 0;
};
