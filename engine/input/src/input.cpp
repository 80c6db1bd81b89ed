/*
 * Gives the game a static interface to one process-wide InputState. The injection helpers only
 * queue events; BeginFrame, which Install adds to the world's Input phase, applies them and then
 * calls the focus and background listeners. Queries therefore read what the last BeginFrame left.
 * The mouse-present flag, the pointer capture and the UI hook are different: they change at once.
 */
#include "engine/input/input.h"

#include "engine/log.h"
#include "engine/world.h"

#include <exception>
#include <limits>

namespace engine {

namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can already call Input.
InputState& TheState() {
  static InputState state;
  return state;
}

Input::PointerOverUIHook& Hook() {
  static Input::PointerOverUIHook hook;
  return hook;
}

bool& Captured() {
  static bool captured = false;
  return captured;
}

uint64_t& InstalledGeneration() {
  // The largest value marks that nothing is installed yet; a world generation equal to it would
  // make Install do nothing.
  static uint64_t generation = std::numeric_limits<uint64_t>::max();
  return generation;
}

}  // namespace

bool Input::MousePresent() { return TheState().MousePresent(); }
bool Input::GetMouseButtonDown(int button) { return TheState().ButtonDown(button); }
bool Input::GetMouseButton(int button) { return TheState().ButtonHeld(button); }
bool Input::GetMouseButtonUp(int button) { return TheState().ButtonUp(button); }
Vec2 Input::MousePosition() { return TheState().MousePosition(); }

int Input::TouchCount() { return TheState().TouchCount(); }

// Returns a copy because BeginFrame erases finished touches, which would invalidate a reference
// kept across frames.
Touch Input::GetTouch(int index) {
  const InputState& s = TheState();
  if (index < 0 || index >= s.TouchCount()) {
    LogError("Input::GetTouch({}) with {} touches", index, s.TouchCount());
    return Touch{};
  }
  return s.TouchAt(index);
}

bool Input::GetKeyDown(Key key) { return TheState().KeyDown(key); }
bool Input::GetKey(Key key) { return TheState().KeyHeld(key); }
bool Input::GetKeyUp(Key key) { return TheState().KeyUp(key); }

bool Input::HasFocus() { return TheState().HasFocus(); }
bool Input::InBackground() { return TheState().InBackground(); }

// An empty function removes the hook.
void Input::SetPointerOverUIHook(PointerOverUIHook hook) { Hook() = std::move(hook); }

void Input::SetPointerCaptured(bool captured) { Captured() = captured; }
bool Input::IsPointerCaptured() { return Captured(); }

bool Input::IsPointerOverUI(int pointerId) {
  // Capture is tested first, so it answers true even with no mouse, no hook or an unknown finger.
  if (Captured()) return true;
  const InputState& s = TheState();
  Vec2 position;
  if (pointerId == kMousePointerId) {
    if (!s.MousePresent()) return false;
    position = s.MousePosition();
  } else {
    // A finger that ended this frame is still listed, so game code handling the release can ask
    // about its last position.
    const Touch* t = s.FindTouch(pointerId);
    if (!t) return false;
    position = t->position;
  }
  // Calling an empty std::function throws, and that would be logged below on each query.
  if (!Hook()) return false;
  try {
    return Hook()(pointerId, position);
  } catch (const std::exception& e) {
    LogError("input: the pointer-over-UI hook threw: {}", e.what());
  } catch (...) {
    LogError("input: the pointer-over-UI hook threw");
  }
  return false;
}

void Input::Inject(const InputEvent& event) { TheState().Queue(event); }
void Input::MoveMouse(Vec2 p) { Inject(InputEvent::MouseMove(p)); }
void Input::PressMouse(Vec2 p, int button) { Inject(InputEvent::MousePress(button, p)); }
void Input::ReleaseMouse(int button) { Inject(InputEvent::MouseRelease(button)); }
void Input::ReleaseMouse(Vec2 p, int button) { Inject(InputEvent::MouseRelease(button, p)); }
void Input::BeginTouch(int finger, Vec2 p) { Inject(InputEvent::TouchBegin(finger, p)); }
void Input::MoveTouch(int finger, Vec2 p) { Inject(InputEvent::TouchMove(finger, p)); }
void Input::EndTouch(int finger) { Inject(InputEvent::TouchEnd(finger)); }
void Input::EndTouch(int finger, Vec2 p) { Inject(InputEvent::TouchEnd(finger, p)); }
void Input::CancelTouch(int finger) { Inject(InputEvent::TouchCancel(finger)); }
void Input::PressKey(Key key) { Inject(InputEvent::KeyDown(key)); }
void Input::ReleaseKey(Key key) { Inject(InputEvent::KeyUp(key)); }
void Input::SetFocus(bool hasFocus) { Inject(InputEvent::Focus(hasFocus)); }
void Input::SetInBackground(bool inBackground) { Inject(InputEvent::Background(inBackground)); }
void Input::SetMousePresent(bool present) { TheState().SetMousePresent(present); }

void Input::Install() {
  // A second handler in the same world would run BeginFrame twice a frame, and the second run
  // would wipe the down and up flags before game code read them.
  if (InstalledGeneration() == World::Generation()) return;
  InstalledGeneration() = World::Generation();
  World::AddPhaseHandler(Phase::Input, [] { Input::BeginFrame(); });
}

void Input::BeginFrame() {
  InputState& s = TheState();
  // All state changes land before the first listener runs. If focus is lost and regained within
  // one frame, listeners get false and then true, while HasFocus already says true in both calls.
  s.BeginFrame();
  // A listener may queue more input or read the state; what it queues waits for the next frame.
  for (size_t i = 0; i < s.LifecycleEvents().size(); ++i) {  // a listener may Reset
    // Copied because a Reset inside the listener clears the list this event lives in; the size is
    // read again on each pass, so the loop then ends.
    const InputEvent e = s.LifecycleEvents()[i];
    if (e.kind == InputEvent::Kind::Focus) {
      focusChanged.Invoke(e.flag);
    } else {
      // InputState records only Focus and Background events in this list, so this branch is
      // Background.
      backgroundChanged.Invoke(e.flag);
    }
  }
}

void Input::Reset() {
  // The installed generation is left alone: the handler is still registered with the world, and a
  // later Install must not add another. Clear also makes the mouse present again.
  TheState().Clear();
  Captured() = false;
  focusChanged.RemoveAllListeners();
  backgroundChanged.RemoveAllListeners();
}

const InputState& Input::State() { return TheState(); }

}  // namespace engine
