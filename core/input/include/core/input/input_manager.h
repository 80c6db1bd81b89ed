#pragma once
// InputManager: the one process-wide router of touches to world objects.
//
// Each frame it reads the mouse (when there is one) or the touches, and on a press that is not
// over a UI element takes the first registered UserInput (highest sorting order first) that wants
// clicks or drags, is interactable and whose collider holds the point. That input is the single
// target until release: it follows the pointer (keeping the grab offset) and hears onClickStart,
// onDrag and onClickEnd. Release, the back key, the application going to the background and
// CancelInputTarget end a hold with onClickEnd; Remove of the target ends it silently.
//
// On a touch screen one finger is tracked; further fingers are ignored while it is down.
// The list is sorted by sorting order only when an input registers, so later order changes
// (a lifted piece) take effect at the next registration.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace Vorlin::Module::Input {

class UserInput;

class InputManager : public engine::Component {
 public:
  enum class ETouchType { None = 0, UserInput = 1, UI = 2 };

  // The reference screen.
  static constexpr float GameScreenWidth = 1280;
  static constexpr float GameScreenHeight = 720;
  // The widest screen ratio drag limits allow.
  static constexpr float MaxScreenRatio = 2.16666f;
  // Drag limits use the reference ratio 1280/720 instead of the device's.
  static inline bool FixedScreenBoundary = false;

  // Once per press: what it hit, and the world point.
  engine::Event<ETouchType, engine::Vec3> OnTouchStartEvent;

  // While set nothing is routed and the target is cancelled every frame.
  bool Pause = false;
  // While set presses over UI elements still reach world inputs.
  bool BlockUIIgnore = false;

  // The live router, created on an object "InputManager" when there is none.
  static InputManager* Instance();
  static bool Exist();

  // Ignored when already listed; otherwise appends and re-sorts.
  void Add(UserInput* input);
  // Unlists it; when it is the target, the target becomes none without any event.
  void Remove(UserInput* input);
  // Re-sorts the list with a caller's "comes before" test.
  void Sort(const std::function<bool(UserInput*, UserInput*)>& comesBefore);
  // Ends a hold: clears IsClicked, raises onClickEnd, forgets the target and the finger.
  void CancelInputTarget();

  // The pointer in world space (z = 0): the mouse, else the tracked finger, else (0, 0, 0).
  engine::Vec3 GetInputWorldPosition();
  engine::Vec2 GetInputWorldPosition2d();

  // For tests and debugging.
  UserInput* Target() const;
  int TrackedFingerId() const { return _fingerId; }
  const std::vector<engine::Ref<UserInput>>& Inputs() const { return _inputs; }

  static void Reflect(engine::TypeBuilder<InputManager>& t);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  engine::Camera* MainCamera();
  // The world point of a screen position, z = 0.
  engine::Vec3 ToWorld(engine::Vec2 screen);
  void DropDeadInputs();
  void SortByZOrder();
  void Press(engine::Vec3 point, bool overUI, int fingerId);
  void DragStep(engine::Vec3 point);
  void UpdateMouse();
  void UpdateTouches();

  static inline engine::Ref<InputManager> instance_;

  std::vector<engine::Ref<UserInput>> _inputs;
  engine::Ref<UserInput> _target;
  int _fingerId = -1;
  engine::Vec3 _prevPoint;
  engine::Vec3 _grabOffset;
  engine::Ref<engine::Camera> _camera;
  bool _warnedNoCamera = false;
  engine::ListenerId _backgroundListener = 0;
};

}  // namespace Vorlin::Module::Input
