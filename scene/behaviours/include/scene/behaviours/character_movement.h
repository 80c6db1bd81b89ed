#pragma once
// CharacterMovement: walks its object towards `destination` (world) at movementSpeed, with axes
// that constraints can freeze, and reports Move when it sets off and Idle when it arrives within
// 0.1. The step is taken in world space and never passes the destination, so a turned or mirrored
// walker still arrives and a fast one does not hop back and forth across the goal.
//
// Scene-data fields: "movementSpeed", "destination", "constraints" (ETransformConstraints by
// name), "onCharacterStateChanged" and "onMoved" (bindings). Operation bound by name:
// SetDestination (a point).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/reflect.h"

enum class ETransformConstraints {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePositionZ = 3,
  FreezeRotationX = 4,
  FreezeRotationY = 5,
  FreezeRotationZ = 6,
  FreezePosition = 7,
  FreezeRotation = 8,
  FreezeAll = 9,
};

class CharacterMovement : public engine::Component {
 public:
  enum class ECharacterMovementState { Idle = 0, Move = 1 };
  static constexpr float MOVEMENT_THRESHOLD = 0.1f;

  engine::Event<ECharacterMovementState> onCharacterStateChanged;
  engine::Event<engine::Vec3> onMoved;  // the offset still to go
  float movementSpeed = 5;
  engine::Vec3 destination;
  ETransformConstraints constraints = ETransformConstraints::None;

  ECharacterMovementState curState() const { return curState_; }
  void SetDestination(engine::Vec3 to) { destination = to; }
  void SetCharacterMovementState(ECharacterMovementState state);

  static void Reflect(engine::TypeBuilder<CharacterMovement>& t);

 protected:
  void OnUpdate() override;

 private:
  ECharacterMovementState curState_ = ECharacterMovementState::Idle;
};
