#pragma once
// UserInput: a touchable or draggable world object. The InputManager picks at most one input per
// press (the first hit in its list, highest sorting order first), drags it with the finger and
// reports through onClickStart, onDrag and onClickEnd; department steps subscribe and judge drops.
//
// Registration follows the component's enabled state; the hit test skips inputs that are not
// interactable or want neither clicks nor drags. Making an input non-interactable while it is
// dragged drops it as the target at once, without onClickEnd (mini-games end a gesture that way
// when a piece snaps into place).
//
// Dragging keeps the object inside the visible screen (boundraryScreen) using paddings measured
// from its collider, and honours the axis and direction permissions.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace engine {
class Collider;
}

namespace Vorlin::Module::Input {

class InputManager;

enum class EColliderType { Circle = 0, Box = 1, Polygon = 2 };

class UserInput : public engine::Component {
 public:
  using EColliderType = Vorlin::Module::Input::EColliderType;

  engine::Event<> onClickStart;
  engine::Event<> onClickEnd;
  engine::Event<> onDrag;

  bool useClick = false;
  bool useDrag = false;
  // Scene data; else the object's own collider, looked up on first use.
  engine::Ref<engine::Collider> touchCollider;
  // How the drag paddings are measured; should match the touch collider's kind.
  EColliderType colliderType = EColliderType::Circle;

  // True while this input is the router's target.
  bool IsClicked = false;
  // The world position at creation or at the last SaveStartPosition(); pieces go back to it.
  engine::Vec3 StartPosition;

  // World units added to the measured paddings.
  float customPaddingLeft = 0;
  float customPaddingRight = 0;
  float customPaddingTop = 0;
  float customPaddingBottom = 0;

  // Keep the object within the visible screen while dragging.
  bool boundraryScreen = true;

  bool allowXAxis = true;
  bool allowLeft = true;
  bool allowRight = true;
  bool allowYAxis = true;
  bool allowUp = true;
  bool allowDown = true;

  // Scene data sets the field; code goes through SetInteractable.
  bool interactable = true;

  bool Interactable() const { return interactable; }
  // true registers the input with the router, false unregisters it (and drops it as the target).
  void SetInteractable(bool value);

  engine::Collider* TouchCollider();

  // Moves the object to `to` under the axis locks and the screen clamp.
  void Move(engine::Vec3 to);
  void SaveStartPosition();
  // Activates or deactivates the input's object.
  void SetActive(bool isActive);
  // Every run-time listener of the three events; scene-data bindings stay.
  void RemoveAllListeners();
  // The sorting order the router sorts by: own sprite renderer, the first sprite renderer below,
  // own mesh renderer, the first mesh renderer below; 0 with none. Layers are ignored.
  int GetZOrder() const;

  void ModifyCollsionRaduis(float radius);
  void ModifyCollisionSize(engine::Vec2 size);
  // Picks colliderType from the object's collider (circle, box, then polygon); with none it adds
  // a circle collider and leaves colliderType alone.
  void FindColliderType();

  // The measured limits and paddings, world units (for tests and debugging).
  float LimitScreenVertical() const { return _limitScreenVertical; }
  float LimitScreenHorizontal() const { return _limitScreenHorizontal; }
  float PaddingLeft() const { return _paddingLeft; }
  float PaddingRight() const { return _paddingRight; }
  float PaddingTop() const { return _paddingTop; }
  float PaddingBottom() const { return _paddingBottom; }

  static void Reflect(engine::TypeBuilder<UserInput>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CalculateScreenLimits();
  void CalculatePaddings();

  float _limitScreenVertical = 0;
  float _limitScreenHorizontal = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _paddingTop = 0;
  float _paddingBottom = 0;
  // Limits are measured at creation for drag inputs; one that starts dragging later measures them
  // at its first move instead of staying pinned to the camera's position.
  bool _limitsMeasured = false;
};

}  // namespace Vorlin::Module::Input
