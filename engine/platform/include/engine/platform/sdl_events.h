#pragma once
// What SDL's events mean to the game: mouse, fingers, the back key, focus and background, quit.
//
// Positions become screen pixels with a bottom-left origin. Mouse coordinates come in window
// points and fingers as fractions of the window; both are scaled to the renderer's output size,
// which differs from the window's on high-density displays. SDL's finger ids are arbitrary 64-bit
// numbers: the game gets small ones instead, the lowest free one first, as phones hand them out.
#include "engine/input/input_event.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

struct WindowMapping {
  int windowWidth = 1280, windowHeight = 720;  // points, as SDL's mouse events count
  int outputWidth = 1280, outputHeight = 720;  // pixels of the drawing target
};

class SdlEventTranslator {
 public:
  // Appends what the event means to `out`; true when it asks the program to quit.
  bool Translate(const SDL_Event& event, const WindowMapping& mapping, std::vector<InputEvent>& out);
  // Fingers currently on the screen.
  int ActiveFingers() const { return int(fingers_.size()); }

 private:
  struct Finger {
    int64_t touch = 0, finger = 0;
    int id = 0;
  };
  int FindFinger(int64_t touch, int64_t finger) const;  // our id, or -1
  int AddFinger(int64_t touch, int64_t finger);
  void RemoveFinger(int id);

  std::vector<Finger> fingers_;
  bool minimised_ = false;
};

}  // namespace engine
