#pragma once
// The five medicine games share one shape: a game object that is inactive except while a game
// runs, a full-screen UserInput whose press, drag and release drive it, and onEnded, called once
// after the game has hidden itself. MakeGame wires the screen's events while the object is
// enabled (all run-time listeners go when it is disabled) and offers the shared end.
#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

namespace pharmacy {

class MakeGame : public engine::Component {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  engine::Ref<UserInput> screenInput;
  std::function<void()> onEnded;  // set by the caller right after MakeStart

  static void Reflect(engine::TypeBuilder<MakeGame>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Each game's own reading of the screen's touches.
  virtual void OnClickStartScreen() {}
  virtual void OnDragScreen() {}
  virtual void OnClickEndScreen() {}

  // The touch in world space, z 0.
  static engine::Vec3 TouchPoint();
  // The 2D collider of a piece's object holds the point.
  static bool Contains(const engine::Component* piece, engine::Vec3 point);
  // After 1 s the game object goes off and onEnded runs.
  void FinishAfterDelay();
};

}  // namespace pharmacy
