/*
 * Builds a DragItem's reactions at its start and runs them on each state change. OnStart takes the
 * current order and sprite as the ones to return to, so they must be set before it runs.
 */
#include "scene/behaviours/drag_item.h"

#include "engine/log.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "scene/behaviours/act_by_drag_state.h"

// Defined here, where ActByDragState is complete; the header only declares it, and the unique_ptr
// list needs the full type to delete its entries.
DragItem::DragItem() = default;
DragItem::~DragItem() = default;

void DragItem::OnStart() {
  // A second start would otherwise run each reaction twice.
  changesByState.clear();
  if (changeSortingOrder) {
    if (auto* group = GetComponent<engine::SortingGroup>()) {
      // The values are copied, so a later change to dragOrder does not reach a reaction already
      // built.
      changesByState.push_back(std::make_unique<ChangeDragItemOrderByState>(this, group->sortingOrder, dragOrder));
    } else {
      engine::LogWarning("DragItem {}: no sorting group on the object, so its order stays as it is",
                         gameObject()->Path());
    }
  }
  if (changeSprite) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
      changesByState.push_back(std::make_unique<ChangeDragItemSpriteByState>(this, renderer->sprite, dragSprite));
    } else {
      engine::LogWarning("DragItem {}: no sprite renderer on the object, so its sprite stays as it is",
                         gameObject()->Path());
    }
  }
  if (changeTransform) changesByState.push_back(std::make_unique<ChangeDragItemTransformByState>(this, dragTransformData));
}

void DragItem::SetDragState(EDragState state) {
  // Bindings pass the state as a number, which can lie outside the enum.
  if (state < EDragState::Normal || state > EDragState::DragFail) {
    engine::LogError("DragItem {}: {} is no drag state; ignored", gameObject()->Path(), int(state));
    return;
  }
  for (auto& change : changesByState) change->Action(state);
  if ((state == EDragState::DragComplete || state == EDragState::DragFail) && !changeTransform) {
    // Goes one level deep, as Normal does not meet this condition.
    SetDragState(EDragState::Normal);
    return;
  }
  // Recorded before the event, so listeners that ask DragState() get the new state.
  dragState_ = state;
  stateChanged.Invoke(state);
}

engine::Collider* DragItem::ClickRange() {
  // Looks again on the next call if no collider was found.
  if (!_clickRange) _clickRange = GetComponent<engine::Collider>();
  return _clickRange.Get();
}

void DragItem::Reflect(engine::TypeBuilder<DragItem>& t) {
  t.Field("stateChanged", &DragItem::stateChanged)
      .Field("changeSortingOrder", &DragItem::changeSortingOrder)
      .Field("changeSprite", &DragItem::changeSprite)
      .Field("changeTransform", &DragItem::changeTransform)
      .Field("dragOrder", &DragItem::dragOrder)
      .Field("dragSprite", &DragItem::dragSprite)
      .Field("dragTransformData", &DragItem::dragTransformData)
      .Field("_clickRange", &DragItem::_clickRange)
      .Method("SetDragState", &DragItem::SetDragState);
}

void TransformData::Reflect(engine::TypeBuilder<TransformData>& t) {
  // The drag pose uses only rotation and scale; position matters for the remembered home.
  t.Field("position", &TransformData::position)
      .Field("rotation", &TransformData::rotation)
      .Field("scale", &TransformData::scale);
}
