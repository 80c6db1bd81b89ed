#pragma once
// WaveItem: draws attention to a row of items with a scale pulse running along them, and can
// shuffle their places. Scene data binds its operations; no game code drives it.
//
// Play starts an endless wave: each target in list order swells to waveScaleMax over 0.2 s and
// shrinks back to waveScaleMin over 0.2 s, the next one starting 0.15 s later, so neighbours
// overlap; after the last one's 0.15 s the wave rests `interval` seconds and runs again. A second
// Play restarts the wave instead of running two. Stop ends it and leaves every target at
// waveScaleMin. Targets destroyed meanwhile are passed over.
//
// Scene-data fields: "targetList", "waveScaleMin", "waveScaleMax", "interval". Operations bound by
// name: Play, Stop, Shuffle, Add and Remove (a transform).
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "engine/transform.h"

#include <vector>

class WaveItem : public engine::Component {
 public:
  static constexpr float kPulseTime = 0.2f;   // each half of a pulse
  static constexpr float kStagger = 0.15f;    // from one target's pulse to the next

  std::vector<engine::Ref<engine::Transform>> targetList;
  float waveScaleMin = 1;
  float waveScaleMax = 1.1f;
  float interval = 2;  // seconds of rest between waves

  void Play();
  void Stop();
  // Adds a transform that is not listed yet / removes a listed one.
  void Add(engine::Transform* item);
  void Remove(engine::Transform* item);
  // 30 exchanges of world position and list place between a random target and the a-th (mod
  // count), so the wave keeps running over the same places while the items have moved.
  void Shuffle();

  bool IsPlaying() const { return wave_.IsRunning(); }

  static void Reflect(engine::TypeBuilder<WaveItem>& t);

 private:
  engine::Routine CWave();

  engine::RoutineHandle wave_;
};
