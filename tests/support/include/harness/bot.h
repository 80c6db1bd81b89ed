#pragma once
// Bot: the pieces every department's play-through bot is made of. A bot plays the way a child
// would, through the pointer only: it reads where things are from the live scene and presses,
// drags, holds and taps there; it never calls into the steps.
//
// The pointer is "held" between Press and Release; Glide moves it there in moveFrames frames, so
// drags read as a finger's, not as jumps. Every wait has a patience in game seconds; running out
// of it fails the test, naming what was awaited.
#include "engine/game_object.h"
#include "engine/math.h"
#include "harness/headless_world.h"

#include <functional>
#include <string>

namespace engine {
class Component;
class GameObject;
namespace ui {
class UIRect;
}
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

namespace harness {

class Bot {
 public:
  explicit Bot(HeadlessWorld& world) : world_(world) {}
  virtual ~Bot() = default;

  // Where a live piece is, in world coordinates (its transform's position).
  static engine::Vec2 Where(const engine::Component* c);
  static engine::Vec2 Where(const engine::GameObject* o);
  // True when the input is active in the hierarchy, enabled and interactable.
  static bool Ready(const Vorlin::Module::Input::UserInput* input);
  // The first live component of a type, active or not (a scene's steps), and whether one runs.
  template <class T>
  static T* Find() {
    return engine::GameObject::FindObjectOfType<T>(true);
  }
  static bool Active(const engine::Component* step) { return step && step->IsActiveAndEnabled(); }
  // The screen pixel at the middle of a UI element (overlay or camera canvas).
  engine::Vec2 ScreenCentre(const engine::ui::UIRect* rect) const;

  // Runs frames until the condition holds; false (and a test failure naming `what`) when the
  // patience runs out first.
  bool Wait(const std::function<bool()>& condition, const std::string& what);
  bool Wait(const std::function<bool()>& condition, const std::string& what, float seconds);
  // Runs the frames of `seconds` of game time.
  void Idle(float seconds) { world_.RunSeconds(seconds); }

  // The held pointer.
  void Press(engine::Vec2 world);
  void Glide(engine::Vec2 to);  // moves the held pointer to `to` in moveFrames frames
  void Release();
  // Press on `from`, glide to `to`, release.
  void DragTo(engine::Vec2 from, engine::Vec2 to);
  // Press on `from`, glide to `to`, stay there for `seconds`, release.
  void DragAndHold(engine::Vec2 from, engine::Vec2 to, float seconds);
  // Grabs the piece where its touch area is and carries it by that same offset to `to`.
  void DragPiece(Vorlin::Module::Input::UserInput* piece, engine::Vec2 to, bool release = true);
  // Press and rub back and forth around `at` for `seconds` (a scrub of `reach` units).
  void Rub(engine::Vec2 at, float seconds, float reach = 0.4f);

  // Waits until the input takes touches, then taps it (or drags it onto `to`).
  bool TapWhenReady(const Vorlin::Module::Input::UserInput* input, const std::string& what);
  bool DragWhenReady(const Vorlin::Module::Input::UserInput* input, engine::Vec2 to, const std::string& what);
  // Taps the middle of a UI element (a button) once it is active.
  bool TapUI(const engine::ui::UIRect* rect, const std::string& what);

  engine::Vec2 Pointer() const { return pointer_; }
  HeadlessWorld& World() { return world_; }

  int moveFrames = 6;
  // Game seconds any single wait may take before the bot gives up (and the test fails).
  float patience = 40;

 protected:
  HeadlessWorld& world_;
  engine::Vec2 pointer_;
};

}  // namespace harness
