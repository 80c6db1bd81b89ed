#pragma once
// Components that move the object they sit on, each frame in game time (world positions):
//
// MovePosition        glides along `direction` (normalised) at `speed`.
// MoveRandomPosition  hops between random spots of `positionList`: a speed-based move to a
//                     picked spot, facing it (Flip), then a wait of the shorter of the horizontal
//                     travel time and a random pause in [changePositionTimeMin, Max], so a hop
//                     may be cut short by the next one. Play(speed) starts it, Stop ends it.
// MoveToMagnet        is pulled towards `target`, the nearer the faster (step speed / distance),
//                     never past it.
//
// Scene-data fields as declared; operations bound by name: MoveRandomPosition.Play(float),
// Stop, Flip(bool).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "engine/transform.h"

#include <vector>

class MovePosition : public engine::Component {
 public:
  float speed = 1;
  engine::Vec3 direction{1, 0, 0};

  static void Reflect(engine::TypeBuilder<MovePosition>& t);

 protected:
  void OnUpdate() override;
};

class MoveRandomPosition : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> positionList;
  float changePositionTimeMin = 1;
  float changePositionTimeMax = 2;
  float moveSpeed = 1;

  // A second Play restarts the hopping rather than running two hop routines that would kill
  // each other's moves.
  void Play(float speed);
  void Stop();
  // Faces left (turned 180 degrees about y) or right.
  void Flip(bool flip);

  static void Reflect(engine::TypeBuilder<MoveRandomPosition>& t);

 private:
  engine::Routine CHop();
  engine::RoutineHandle hop_;
};

class MoveToMagnet : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float speed = 100;

  static void Reflect(engine::TypeBuilder<MoveToMagnet>& t);

 protected:
  void OnUpdate() override;
};
