#pragma once
// Pointer events of UI elements and the interfaces that receive them.
//
// A component receives an event by implementing its interface. An event goes to the element hit
// and bubbles up to the nearest ancestor (the element itself included) that has at least one
// active, enabled component implementing it; every such component on that object gets it, in
// component order. Enter and exit are the exception: they go to every object of the hovered
// chain that the pointer entered or left.
//
// Per pointer (the mouse is -1, touches use their finger ids):
//   enter / exit   as the hovered chain changes (a touch enters on press and exits on release)
//   down           on press, to the element pressed
//   up             on release, to the element that got the down, even if the pointer has left it
//   click          on release, when the element pressed is still under the pointer
//   potential drag on press, to the element that would be dragged (a scroll view stops gliding)
//   begin drag     once the pointer has moved past the drag threshold while pressed; when the
//                  dragged element is not the pressed one, the pressed one gets its up at once
//                  and no click follows (dragging a scroll view from one of its buttons)
//   drag           each frame the pointer moves while dragging
//   end drag       on release after a drag
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine::ui {

struct PointerEvent {
  int pointerId = -1;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // moved since the previous frame
  Vec2 pressPosition;  // where it went down
  bool dragging = false;
  Ref<GameObject> pressed;  // the element that got the down
  Ref<GameObject> hovered;  // the top-most element under the pointer
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
