#pragma once
// MoveInBoundary: a wanderer that runs straight at `speed` and bounces off the sides of a world
// rectangle like a ball, keeping its circle collider's radius (times its x scale, less 0.1)
// inside. It moves only between Play and Stop; the skin clinic's germs use it.
//
// Each frame the object steps towards a far point along its direction; a step that would put the
// circle past a side mirrors the direction on that side's normal, aims anew from where the
// object stood, and clamps the position to the side. An object that starts outside is clamped
// in on its first frame.
//
// Scene-data field: "speed" (world units per second).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

class MoveInBoundary : public engine::Component {
 public:
  float speed = 1.5f;

  // Starts wandering inside `rect` (world units) in a random direction.
  void Play(engine::Rect rect);
  // Stops where it is.
  void Stop();
  bool IsPlaying() const { return _play; }
  engine::Vec3 Direction() const { return _dir; }
  float Radius() const { return _radius; }

  static void Reflect(engine::TypeBuilder<MoveInBoundary>& t);

 protected:
  void OnUpdate() override;

 private:
  float _radius = 0;
  engine::Rect _boundary;
  engine::Vec3 _to;
  engine::Vec3 _dir;
  bool _play = false;
};
