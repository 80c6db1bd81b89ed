/*
 * Turns SDL events into the game's input events, one at a time. Translate appends at most one
 * input per event and returns true only for quitting. Positions pass through MouseToScreen or
 * FingerToScreen, which scale and flip y. The finger list ties SDL's touch and finger pair to a
 * small id from finger down to finger up, so one translator must see the whole stream.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// In a 1280x720 window with a 2560x1440 output, the point (100, 20) becomes (200, 1400): both
// scales are 2, and y is 1440 - 40. A window size of zero uses a scale of 1 instead of dividing by
// zero.
Vec2 MouseToScreen(int x, int y, const WindowMapping& m) {
  const float sx = m.windowWidth > 0 ? float(m.outputWidth) / float(m.windowWidth) : 1.0f;
  const float sy = m.windowHeight > 0 ? float(m.outputHeight) / float(m.windowHeight) : 1.0f;
  return {float(x) * sx, float(m.outputHeight) - float(y) * sy};
}

// On a 1280x720 output, (0.25, 0.25) becomes (320, 540), as y is 720 - 180.
Vec2 FingerToScreen(float fx, float fy, const WindowMapping& m) {
  return {fx * float(m.outputWidth), float(m.outputHeight) - fy * float(m.outputHeight)};
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

// Compares both numbers, since two touch devices may use the same finger number.
int SdlEventTranslator::FindFinger(int64_t touch, int64_t finger) const {
  for (const Finger& f : fingers_)
    if (f.touch == touch && f.finger == finger) return f.id;
  return -1;
}

// Counts up to the first id no listed finger holds: with 0 and 2 taken, the new one gets 1. The
// caller makes sure the pair is not listed yet.
int SdlEventTranslator::AddFinger(int64_t touch, int64_t finger) {
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({touch, finger, id});
  return id;
}

void SdlEventTranslator::RemoveFinger(int id) {
  std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

bool SdlEventTranslator::Translate(const SDL_Event& e, const WindowMapping& m, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      return true;
    case SDL_MOUSEMOTION:
      out.push_back(InputEvent::MouseMove(MouseToScreen(e.motion.x, e.motion.y, m)));
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = GameButton(e.button.button);
      // Buttons the game has no number for, such as side buttons, are dropped.
      if (button < 0) return false;
      const Vec2 p = MouseToScreen(e.button.x, e.button.y, m);
      out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MousePress(button, p)
                                                  : InputEvent::MouseRelease(button, p));
      return false;
    }
    case SDL_FINGERDOWN: {
      int id = FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
      // A second down for a finger still listed keeps its id instead of adding another entry.
      if (id < 0) id = AddFinger(e.tfinger.touchId, e.tfinger.fingerId);
      out.push_back(InputEvent::TouchBegin(id, FingerToScreen(e.tfinger.x, e.tfinger.y, m)));
      return false;
    }
    case SDL_FINGERMOTION: {
      const int id = FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
      if (id >= 0) out.push_back(InputEvent::TouchMove(id, FingerToScreen(e.tfinger.x, e.tfinger.y, m)));
      return false;
    }
    case SDL_FINGERUP: {
      const int id = FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
      // A finger that was never seen going down gets no TouchEnd, just as its motion is ignored
      // above.
      if (id < 0) return false;
      out.push_back(InputEvent::TouchEnd(id, FingerToScreen(e.tfinger.x, e.tfinger.y, m)));
      // Frees the id, which the next finger down may then take.
      RemoveFinger(id);
      return false;
    }
    case SDL_KEYDOWN:
      // SDL repeats key-down events while a key is held; only the first one counts as a press.
      if (IsBackKey(e.key.keysym.sym) && !e.key.repeat) out.push_back(InputEvent::KeyDown(Key::Back));
      return false;
    case SDL_KEYUP:
      if (IsBackKey(e.key.keysym.sym)) out.push_back(InputEvent::KeyUp(Key::Back));
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      out.push_back(InputEvent::Background(true));
      return false;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back(InputEvent::Background(false));
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(InputEvent::Focus(true));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(InputEvent::Focus(false));
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          out.push_back(InputEvent::Background(true));
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          // Leaves the background only after a minimise, and once, whichever of the three events
          // comes first. A window merely being shown or maximised sends nothing.
          if (minimised_) {
            minimised_ = false;
            out.push_back(InputEvent::Background(false));
          }
          break;
        default:
          break;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace engine
