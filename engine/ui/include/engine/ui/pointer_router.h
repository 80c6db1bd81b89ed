#pragma once
// PointerRouter: UI raycasts and the per-pointer routing of pointer events (pointer_events.h).
//
// A raycast at a screen point lists the graphics under it, top-most first: canvases by their draw
// order (overlays above camera canvases, then sorting layer rank and order), then within a canvas
// later in the hierarchy first. A graphic takes part when it is active, enabled and a raycast
// target, and the canvas nearest above it (a nested canvas counts as its own) has an enabled
// UIRaycaster. "Pointer over UI" is the same raycast.
//
// Each frame, in the world's input phase, the router reads the mouse (pointer -1, left button)
// and the touches (by finger id) from engine::Input and routes their events; while a screen above
// the game captures the pointers (Input::SetPointerCaptured) it sees none, so what was pressed is
// let go without a click. Tests and tools may feed samples of their own through Process.
#include "engine/game_object.h"
#include "engine/math.h"

#include <span>
#include <vector>

namespace engine::ui {

class Canvas;
class UIGraphic;

struct PointerSample {
  int pointerId = -1;
  Vec2 position;           // screen pixels, bottom-left origin
  bool pressed = false;    // went down this frame
  bool held = false;       // is down (also in the frame it went down)
  bool released = false;   // went up this frame
  bool cancelled = false;  // the system took it away: up and end drag, but no click
};

struct RaycastHit {
  UIGraphic* graphic = nullptr;  // valid for the current call stack only
  Canvas* canvas = nullptr;
  GameObject* Object() const;
};

class PointerRouter {
 public:
  static void Raycast(Vec2 screen, std::vector<RaycastHit>& out);
  // The object of the top-most hit; null when nothing is hit.
  static GameObject* TopHit(Vec2 screen);
  static bool IsOverUI(Vec2 screen);
  // At the pointer's position as engine::Input has it this frame; false for a finger that is not
  // down or a mouse that is not there.
  static bool IsPointerOverUI(int pointerId);

  // One frame of pointers. A pointer tracked before but missing from the list counts as cancelled.
  static void Process(std::span<const PointerSample> pointers);
  // Process with the mouse and touches of engine::Input: what the input-phase handler runs.
  static void ProcessInput();

  // How far a pressed pointer moves (pixels) before it drags; 10 by default.
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  // Pointers being tracked (pressed, or a mouse that hovers).
  static int TrackedPointerCount();
  // Forgets every pointer without sending anything.
  static void Reset();
};

}  // namespace engine::ui
