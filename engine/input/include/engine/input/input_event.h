#pragma once
// What a backend or a test tells the input layer: one raw happening of a device, queued and
// applied at the start of the next frame (see input_state.h).
#include "engine/math.h"

#include <cstdint>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as game code sees it in a frame.
struct Touch {
  int fingerId = -1;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 deltaPosition;  // moved since the previous frame
  TouchPhase phase = TouchPhase::Canceled;
};

// Keys the game listens to. Back is the phone's back key; desktops send it with Escape.
enum class Key : uint8_t { Back };
inline constexpr int kKeyCount = 1;

inline constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

struct InputEvent {
  enum class Kind : uint8_t {
    MouseMove,      // position
    MousePress,     // button, position
    MouseRelease,   // button, position
    TouchBegin,     // id = finger, position
    TouchMove,      // id = finger, position
    TouchEnd,       // id = finger, position
    TouchCancel,    // id = finger
    KeyDown,        // id = Key
    KeyUp,          // id = Key
    Focus,          // flag = has focus
    Background,     // flag = sent to the background (true) or back in front (false)
  };
  Kind kind = Kind::MouseMove;
  int id = 0;
  Vec2 position;
  bool hasPosition = false;  // false: the pointer stays where it is
  bool flag = false;

  static InputEvent MouseMove(Vec2 p) { return {Kind::MouseMove, 0, p, true, false}; }
  static InputEvent MousePress(int button, Vec2 p) { return {Kind::MousePress, button, p, true, false}; }
  static InputEvent MouseRelease(int button, Vec2 p) { return {Kind::MouseRelease, button, p, true, false}; }
  static InputEvent MouseRelease(int button) { return {Kind::MouseRelease, button, {}, false, false}; }
  static InputEvent TouchBegin(int finger, Vec2 p) { return {Kind::TouchBegin, finger, p, true, false}; }
  static InputEvent TouchMove(int finger, Vec2 p) { return {Kind::TouchMove, finger, p, true, false}; }
  static InputEvent TouchEnd(int finger, Vec2 p) { return {Kind::TouchEnd, finger, p, true, false}; }
  static InputEvent TouchEnd(int finger) { return {Kind::TouchEnd, finger, {}, false, false}; }
  static InputEvent TouchCancel(int finger) { return {Kind::TouchCancel, finger, {}, false, false}; }
  static InputEvent KeyDown(Key k) { return {Kind::KeyDown, int(k), {}, false, false}; }
  static InputEvent KeyUp(Key k) { return {Kind::KeyUp, int(k), {}, false, false}; }
  static InputEvent Focus(bool hasFocus) { return {Kind::Focus, 0, {}, false, hasFocus}; }
  static InputEvent Background(bool inBackground) { return {Kind::Background, 0, {}, false, inBackground}; }
};

}  // namespace engine
