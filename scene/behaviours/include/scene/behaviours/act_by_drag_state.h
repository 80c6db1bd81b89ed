#pragma once
// The reactions a DragItem runs on each drag state.
//
//   reaction   Normal           Drag                          DragComplete    DragFail
//   order      originOrder      dragOrder                     originOrder     unchanged
//   sprite     originSprite     dragSprite                    none (cleared)  none (cleared)
//   transform  nothing          remember the pose, turn and   nothing         fly home, then
//                               scale to the drag pose                        Normal 0.1 s later
//
// The order is the sorting group's on the item's object, the sprite its sprite renderer's. The
// pose is the world position, world rotation and local scale; turns and scales take 0.1 s and
// the position follows the finger. The return uses one timer on the item's object, made at the
// first failed drop and reused after. A new grab while the piece is still flying home stops the
// return there (no Normal in the middle of the new drag) and keeps the home it was flying to; a
// failed drop with no grab before it has no home to fly to and only waits for its Normal.
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "scene/behaviours/drag_item.h"
#include "scene/behaviours/transform_data.h"

#include <memory>
#include <optional>

class Timer;

class ActByDragState {
 public:
  using EDragState = DragItem::EDragState;

  explicit ActByDragState(DragItem* item) : item(item) {}
  virtual ~ActByDragState() = default;
  ActByDragState(const ActByDragState&) = delete;
  ActByDragState& operator=(const ActByDragState&) = delete;

  virtual void Action(EDragState state) = 0;

  engine::Ref<DragItem> item;
};

class ChangeDragItemOrderByState : public ActByDragState {
 public:
  ChangeDragItemOrderByState(DragItem* item, int originOrder, int dragOrder)
      : ActByDragState(item), originOrder(originOrder), dragOrder(dragOrder) {}
  void Action(EDragState state) override;

  int originOrder;
  int dragOrder;
};

class ChangeDragItemSpriteByState : public ActByDragState {
 public:
  ChangeDragItemSpriteByState(DragItem* item, std::shared_ptr<const engine::Sprite> originSpr,
                              std::shared_ptr<const engine::Sprite> dragSpr)
      : ActByDragState(item), originSprite(std::move(originSpr)), dragSprite(std::move(dragSpr)) {}
  void Action(EDragState state) override;

  std::shared_ptr<const engine::Sprite> originSprite;
  std::shared_ptr<const engine::Sprite> dragSprite;
};

class ChangeDragItemTransformByState : public ActByDragState {
 public:
  static constexpr float kTurnTime = 0.1f;    // into the drag pose and back home
  static constexpr float kReturnWait = 0.1f;  // from the failed drop to Normal

  ChangeDragItemTransformByState(DragItem* item, TransformData dragData)
      : ActByDragState(item), dragTransform(dragData) {}
  void Action(EDragState state) override;

  std::optional<TransformData> originTransform;  // none until the first drag
  TransformData dragTransform;

 private:
  bool Returning() const;
  void StartReturnTimer();

  engine::Ref<Timer> returnTimer_;
};
