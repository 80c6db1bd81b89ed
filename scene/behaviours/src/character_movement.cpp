/*
 * Walks an object in a straight line towards a destination and reports when it starts and stops.
 * Each update recomputes the remaining way, removes the frozen axes and either takes a step or
 * falls back to Idle. The current state is remembered so that listeners hear only of changes, not
 * of every frame.
 */
#include "scene/behaviours/character_movement.h"

#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>

// The state is stored before listeners run, so one that causes another state check already sees
// the new value.
void CharacterMovement::SetCharacterMovementState(ECharacterMovementState state) {
  curState_ = state;
  onCharacterStateChanged.Invoke(state);
}

void CharacterMovement::OnUpdate() {
  engine::Vec3 offset = destination - transform()->Position();
  // A frozen axis is taken out of the distance as well. With FreezePositionY and an offset of (3,
  // 4, 0) the distance is 3, not 5, so arrival does not wait for a height that is never reached.
  switch (constraints) {
    case ETransformConstraints::FreezePositionX:
      offset.x = 0;
      break;
    case ETransformConstraints::FreezePositionY:
      offset.y = 0;
      break;
    case ETransformConstraints::FreezePositionZ:
      offset.z = 0;
      break;
    case ETransformConstraints::FreezePosition:
    case ETransformConstraints::FreezeAll:
      offset = {};
      break;
    default:
      break;
  }
  const float distance = offset.Length();
  if (distance > MOVEMENT_THRESHOLD) {
    if (curState_ != ECharacterMovementState::Move) SetCharacterMovementState(ECharacterMovementState::Move);
    // The cap stops an overshoot: at speed 5 and a 0.02 s frame the step is 0.1, but with 0.06
    // left it is 0.06.
    const float step = std::min(movementSpeed * engine::Time::DeltaTime(), distance);
    transform()->SetPosition(transform()->Position() + offset / distance * step);
    // Listeners get the whole way that was left before this step, not the step itself.
    onMoved.Invoke(offset);
  } else if (curState_ != ECharacterMovementState::Idle) {
    SetCharacterMovementState(ECharacterMovementState::Idle);
  }
}

void CharacterMovement::Reflect(engine::TypeBuilder<CharacterMovement>& t) {
  t.Field("onCharacterStateChanged", &CharacterMovement::onCharacterStateChanged)
      .Field("onMoved", &CharacterMovement::onMoved)
      .Field("movementSpeed", &CharacterMovement::movementSpeed)
      .Field("destination", &CharacterMovement::destination)
      .Field("constraints", &CharacterMovement::constraints)
      .Method("SetDestination", &CharacterMovement::SetDestination);
}
