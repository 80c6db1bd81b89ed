#pragma once
// Input: the mouse, the touches, the back key and the application's focus as this frame sees them.
//
// Backends and tests queue raw events (Inject and the helpers below); they are applied at the
// start of the next frame, in the World's Input phase, so everything in a frame reads the same
// state. Positions are screen pixels with a bottom-left origin (the camera's screen space).
// The rules of a frame (short clicks, taps, touch phases) are in input_state.h.
//
// Focus and background changes are also events: the listeners of focusChanged and
// backgroundChanged run in the Input phase, in the order the changes happened.
#include "engine/event.h"
#include "engine/input/input_event.h"
#include "engine/input/input_state.h"

#include <functional>

namespace engine {

class Input {
 public:
  // The pointer id of the mouse in IsPointerOverUI; touches use their finger ids (0 and up).
  static constexpr int kMousePointerId = -1;

  static bool MousePresent();
  // Button 0 left, 1 right, 2 middle; other numbers read false.
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // held
  static bool GetMouseButtonUp(int button);    // went up this frame
  static Vec2 MousePosition();

  static int TouchCount();
  // Touches in the order they began. An index out of range is a log line and a cancelled touch
  // with finger id -1.
  static Touch GetTouch(int index);

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  // The back key (Escape on a desktop) went down this frame.
  static bool BackKeyDown() { return GetKeyDown(Key::Back); }

  static bool HasFocus();
  static bool InBackground();
  static inline Event<bool> focusChanged;       // false: the window lost the focus
  static inline Event<bool> backgroundChanged;  // true: sent to the background (minimised)

  // Whether the pointer is over a UI element that takes pointer hits. The UI module answers
  // through the hook (it gets the pointer's screen position); without one, or for a finger not on
  // the screen, or the mouse when there is none, the answer is false.
  using PointerOverUIHook = std::function<bool(int pointerId, Vec2 screenPosition)>;
  static void SetPointerOverUIHook(PointerOverUIHook hook);
  static bool IsPointerOverUI(int pointerId = kMousePointerId);
  // A screen above the game and its UI (the native stand-in's cards) takes the pointer while it
  // shows: every pointer then counts as over UI, so the game ignores taps meant for the card.
  static void SetPointerCaptured(bool captured);
  static bool IsPointerCaptured();

  // ---- injection: applied at the next frame's Input phase ----
  static void Inject(const InputEvent& event);
  static void MoveMouse(Vec2 position);
  static void PressMouse(Vec2 position, int button = 0);
  static void ReleaseMouse(int button = 0);  // where the mouse is
  static void ReleaseMouse(Vec2 position, int button = 0);
  static void BeginTouch(int fingerId, Vec2 position);
  static void MoveTouch(int fingerId, Vec2 position);
  static void EndTouch(int fingerId);  // where the finger is
  static void EndTouch(int fingerId, Vec2 position);
  static void CancelTouch(int fingerId);
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void SetFocus(bool hasFocus);
  static void SetInBackground(bool inBackground);
  // Takes effect at once: a desktop has a mouse (the default); a phone does not.
  static void SetMousePresent(bool present);

  // Adds the Input-phase handler to the current world; again after World::Reset. Idempotent.
  static void Install();
  // Applies the queue now: what the handler runs each frame.
  static void BeginFrame();
  // Forgets all state, the queue, run-time listeners and a capture; the UI hook stays.
  static void Reset();
  static const InputState& State();
};

}  // namespace engine
