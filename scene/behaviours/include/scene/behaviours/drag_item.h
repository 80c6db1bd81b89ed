#pragma once
// DragItem: a draggable piece that changes its look with its drag state and flies back when a
// drop fails. Scene data binds the piece's touch events to SetDragState; no game code drives it.
//
// At its start it builds its reactions (act_by_drag_state.h), in this order: the sorting order
// of its sorting group (changeSortingOrder), its sprite (changeSprite), its pose
// (changeTransform). SetDragState runs every reaction, then records the state and raises
// stateChanged, except that without the pose reaction DragComplete and DragFail fall straight
// back to Normal (the reactions run again for Normal, and only Normal is recorded and raised).
// With it, DragFail flies the piece home over 0.1 s and a 0.1 s timer then sets Normal.
//
// Scene-data fields: "stateChanged" (bindings, given the state's number), "changeSortingOrder",
// "changeSprite", "changeTransform", "dragOrder", "dragSprite", "dragTransformData",
// "_clickRange". Operation bound by name: SetDragState (the state's number).
#include "engine/component.h"
#include "engine/event.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "scene/behaviours/transform_data.h"

#include <memory>
#include <vector>

class ActByDragState;

class DragItem : public engine::Component {
 public:
  enum class EDragState { Normal = 0, Drag = 1, DragComplete = 2, DragFail = 3 };

  DragItem();
  ~DragItem() override;

  engine::Event<EDragState> stateChanged;

  bool changeSortingOrder = true;
  bool changeSprite = false;
  bool changeTransform = true;
  int dragOrder = 1;                                 // sorting order while dragged
  std::shared_ptr<const engine::Sprite> dragSprite;  // sprite while dragged
  TransformData dragTransformData;                   // pose while dragged: its rotation and scale

  // The reactions, built when the item starts.
  std::vector<std::unique_ptr<ActByDragState>> changesByState;

  EDragState DragState() const { return dragState_; }
  void SetDragState(EDragState state);

  // The 2D collider on the same object, looked up on first use.
  engine::Collider* ClickRange();

  static void Reflect(engine::TypeBuilder<DragItem>& t);

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::Collider> _clickRange;
  EDragState dragState_ = EDragState::Normal;
};
