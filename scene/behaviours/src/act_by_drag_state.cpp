/*
 * Carries out what a DragItem does to its order, sprite and pose in each drag state. The order and
 * sprite reactions write their values at once. The pose reaction starts tweens tagged with the
 * item, and after a failed drop a timer that calls SetDragState with Normal, which runs all the
 * reactions again.
 */
#include "scene/behaviours/act_by_drag_state.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/guides/timer.h"

using EDragState = DragItem::EDragState;

void ChangeDragItemOrderByState::Action(EDragState state) {
  engine::SortingGroup* group = item ? item->GetComponent<engine::SortingGroup>() : nullptr;
  if (!group) return;
  switch (state) {
    case EDragState::Normal:
    case EDragState::DragComplete: group->sortingOrder = originOrder; break;
    case EDragState::Drag: group->sortingOrder = dragOrder; break;
    // The piece keeps its drag order while it flies home; Normal then restores it.
    case EDragState::DragFail: break;
  }
}

void ChangeDragItemSpriteByState::Action(EDragState state) {
  engine::SpriteRenderer* renderer = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  switch (state) {
    case EDragState::Normal: renderer->sprite = originSprite; break;
    case EDragState::Drag: renderer->sprite = dragSprite; break;
    case EDragState::DragComplete:
    case EDragState::DragFail: renderer->sprite = nullptr; break;
  }
}

// Goes by the timer, not by the tweens. Were kReturnWait shorter than kTurnTime, a grab late in
// the flight would record a pose on the way as the home.
bool ChangeDragItemTransformByState::Returning() const { return returnTimer_ && returnTimer_->IsRunning(); }

void ChangeDragItemTransformByState::Action(EDragState state) {
  DragItem* owner = item.Get();
  if (!owner) return;
  engine::Transform* t = owner->transform();
  // The turns of one state never fight the next state's: they are tagged with the item.
  const engine::TweenTag tag(owner);
  switch (state) {
    case EDragState::Drag:
      // Ends the flight home, whose tweens would otherwise pull against the new ones.
      engine::TweenManager::Kill(tag);
      // A grab while the piece flies home keeps the home it was flying to.
      if (Returning()) {
        returnTimer_->Stop();
      } else {
        // Read before the tweens below start to change the rotation and scale.
        originTransform = TransformData{t->Position(), t->EulerAngles(), t->LocalScale()};
      }
      engine::tween::Rotate(t, dragTransform.rotation, kTurnTime, engine::RotateMode::Shortest).SetTag(tag);
      engine::tween::Scale(t, dragTransform.scale, kTurnTime).SetTag(tag);
      break;
    case EDragState::DragFail:
      engine::TweenManager::Kill(tag);
      if (originTransform) {
        engine::tween::Move(t, originTransform->position, kTurnTime).SetTag(tag);
        engine::tween::Rotate(t, originTransform->rotation, kTurnTime, engine::RotateMode::Shortest).SetTag(tag);
        engine::tween::Scale(t, originTransform->scale, kTurnTime).SetTag(tag);
      } else {
        engine::LogWarning("DragItem {}: a failed drop before any drag has no pose to fly back to",
                           owner->gameObject()->Path());
      }
      StartReturnTimer();
      break;
    case EDragState::Normal:
    // The pose is left alone: by Normal the flight has had its time, and a completed drop stays
    // where it is.
    case EDragState::DragComplete: break;
  }
}

void ChangeDragItemTransformByState::StartReturnTimer() {
  if (!returnTimer_) {
    DragItem* owner = item.Get();
    Timer* timer = owner->gameObject()->AddComponent<Timer>();
    timer->SetMaxTime(kReturnWait);
    // The listener holds the item, not this reaction, because DragItem destroys and rebuilds its
    // reactions in OnStart.
    engine::Ref<DragItem> target = item;
    timer->OnTimerEnd.AddListener(
        [target] {
          if (target) target->SetDragState(EDragState::Normal);
        },
        owner);
    returnTimer_ = timer;
  }
  returnTimer_->Play();
}
