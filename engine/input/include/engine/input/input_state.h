#pragma once
// InputState: the devices as one frame sees them, built from queued events.
//
// BeginFrame ends the previous frame's transitions (down and up flags, ended touches), then
// applies the queued events in order. It stops before an event that would undo a transition
// this frame already made (a release of a button pressed in this frame, the end of a touch that
// began in it, a second press) or move the pointer away from where a press or release of this
// frame happened (a mouse move after a press or release, a finger's move in its Began frame):
// that event and everything after it wait for the next frame. So a click shorter than a frame
// still shows one frame held and the next released, a tap still shows its Began frame before its
// Ended one, and a press followed at once by moves is read at the press, the moves after it.
//
// Touches keep the order they began in. An ended or cancelled touch is listed in its last frame
// and gone in the next. A touch that moved this frame is Moved, one that did not is Stationary;
// Began and Ended win over both. Events that make no sense (the release of a button not held,
// the end of an unknown finger) are dropped.
#include "engine/input/input_event.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class InputState {
 public:
  static constexpr int kMaxTouches = 10;

  InputState();

  void Queue(const InputEvent& event);
  size_t QueuedCount() const { return queue_.size() - head_; }
  void BeginFrame();
  // Everything back to the start (nothing held, no touches, focus in front, queue empty).
  void Clear();

  bool MousePresent() const { return mousePresent_; }
  void SetMousePresent(bool present) { mousePresent_ = present; }

  bool ButtonHeld(int button) const { return ValidButton(button) && held_[button]; }
  bool ButtonDown(int button) const { return ValidButton(button) && down_[button]; }
  bool ButtonUp(int button) const { return ValidButton(button) && up_[button]; }
  Vec2 MousePosition() const { return mouse_; }

  int TouchCount() const { return int(touches_.size()); }
  const Touch& TouchAt(int index) const { return touches_[size_t(index)].touch; }
  const Touch* FindTouch(int fingerId) const;

  bool KeyHeld(Key key) const { return keyHeld_[size_t(key)]; }
  bool KeyDown(Key key) const { return keyDown_[size_t(key)]; }
  bool KeyUp(Key key) const { return keyUp_[size_t(key)]; }

  bool HasFocus() const { return focus_; }
  bool InBackground() const { return background_; }
  // The focus and background changes the last BeginFrame applied, in order.
  std::span<const InputEvent> LifecycleEvents() const { return lifecycle_; }

 private:
  struct TouchRecord {
    Touch touch;
    Vec2 frameStart;  // position when the frame began
  };
  static bool ValidButton(int b) { return b >= 0 && b < kMouseButtonCount; }
  static bool ValidKey(int k) { return k >= 0 && k < kKeyCount; }
  // False when the event has to wait for the next frame.
  bool Apply(const InputEvent& e);
  bool ApplyTouch(const InputEvent& e);
  TouchRecord* Find(int fingerId);

  std::vector<InputEvent> queue_;
  size_t head_ = 0;
  std::vector<TouchRecord> touches_;
  std::vector<InputEvent> lifecycle_;
  std::array<bool, kMouseButtonCount> held_{}, down_{}, up_{};
  std::array<bool, kKeyCount> keyHeld_{}, keyDown_{}, keyUp_{};
  Vec2 mouse_;
  bool mousePresent_ = true;
  bool focus_ = true;
  bool background_ = false;
};

}  // namespace engine
