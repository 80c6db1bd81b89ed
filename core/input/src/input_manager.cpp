/*
 * Turns mouse or touch input into at most one hold on one world object. OnUpdate picks the device
 * and passes presses to Press, movement to DragStep and releases to CancelInputTarget. Press fills
 * in _target, _prevPoint, _grabOffset and, for touch, _fingerId, which the later steps rely on
 * until the hold ends. Add and Remove maintain the list that Press searches, whose order decides
 * which of several overlapping inputs is hit.
 */
#include "core/input/input_manager.h"

#include "core/input/input_util.h"
#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

#include <algorithm>
#include <utility>

namespace Vorlin::Module::Input {

using engine::Vec2;
using engine::Vec3;

InputManager* InputManager::Instance() {
  if (InputManager* live = instance_.Get()) return live;
  engine::GameObject* holder = engine::GameObject::Create("InputManager");
  return holder->AddComponent<InputManager>();  // its creation handler registers it
}

bool InputManager::Exist() { return static_cast<bool>(instance_); }

UserInput* InputManager::Target() const { return _target.Get(); }

void InputManager::OnCreate() {
  _fingerId = -1;
  if (InputManager* live = instance_.Get(); live && live != this) {
    // A second router destroys its whole object and returns before subscribing, so its
    // _backgroundListener stays 0 and OnDestroy has nothing to unsubscribe.
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  _backgroundListener = engine::Input::backgroundChanged.AddListener(
      [this](bool inBackground) {
        if (inBackground) CancelInputTarget();
      },
      this);
}

void InputManager::OnDestroy() {
  if (_backgroundListener != 0) engine::Input::backgroundChanged.RemoveListener(_backgroundListener);
  _backgroundListener = 0;
  // A duplicate that removes itself leaves the live router registered.
  if (instance_.Get() == this) instance_.Reset();
}

engine::Camera* InputManager::MainCamera() {
  // Looked up again once the cached camera is gone, since the router outlives scene loads and a
  // camera may not.
  if (!_camera) _camera = engine::Camera::Main();
  return _camera.Get();
}

Vec3 InputManager::ToWorld(Vec2 screen) {
  engine::Camera* cam = MainCamera();
  if (!cam) return {};
  Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  p.z = 0;
  return p;
}

void InputManager::DropDeadInputs() {
  std::erase_if(_inputs, [](const engine::Ref<UserInput>& ref) {
    UserInput* input = ref.Get();
    if (!input) return true;
    // An input dropped here comes back only through Add. If it is the current target it stays
    // held, because _target is a separate reference.
    if (input->TouchCollider()) return false;
    engine::LogWarning("UserInput \"{}\" has no collider and leaves the touch list",
                       input->gameObject()->Path());
    return true;
  });
}

void InputManager::SortByZOrder() {
  // Dead references must go first, as GetZOrder is called through each one below. The sort is
  // stable: orders A=5, B=9, C=5 give B, A, C.
  DropDeadInputs();
  std::vector<std::pair<int, engine::Ref<UserInput>>> keyed;
  keyed.reserve(_inputs.size());
  for (const auto& ref : _inputs) keyed.emplace_back(ref->GetZOrder(), ref);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) _inputs[i] = keyed[i].second;
}

void InputManager::Add(UserInput* input) {
  if (!input) return;
  for (const auto& ref : _inputs)
    if (ref.Get() == input) return;
  _inputs.emplace_back(input);
  SortByZOrder();
}

void InputManager::Remove(UserInput* input) {
  std::erase_if(_inputs, [input](const engine::Ref<UserInput>& ref) { return !ref || ref.Get() == input; });
  // The finger stays tracked, so on a touch screen no other finger can press until this one lifts.
  if (input && _target.Get() == input) _target.Reset();
}

void InputManager::Sort(const std::function<bool(UserInput*, UserInput*)>& comesBefore) {
  if (!comesBefore) return;
  DropDeadInputs();
  // The test must be a strict ordering, false for equal inputs. The next Add sorts by sorting
  // order again and keeps this arrangement only among ties.
  std::stable_sort(_inputs.begin(), _inputs.end(),
                   [&](const engine::Ref<UserInput>& a, const engine::Ref<UserInput>& b) {
                     return comesBefore(a.Get(), b.Get());
                   });
}

void InputManager::CancelInputTarget() {
  // Forgotten before the event, so a listener that cancels again ends nothing twice; the finger
  // stays tracked until after it, so listeners can still ask where the release happened.
  if (UserInput* target = _target.Get()) {
    target->IsClicked = false;
    _target.Reset();
    target->onClickEnd.Invoke();
  }
  _target.Reset();
  _fingerId = -1;
}

Vec3 InputManager::GetInputWorldPosition() {
  if (engine::Input::MousePresent()) return ToWorld(engine::Input::MousePosition());
  // A finger is tracked only once its press has hit an input; after a press on UI or on nothing
  // the answer is the origin.
  if (_fingerId < 0) return {};
  for (int i = 0, n = engine::Input::TouchCount(); i < n; ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.fingerId == _fingerId) return ToWorld(touch.position);
  }
  return {};
}

Vec2 InputManager::GetInputWorldPosition2d() { return GetInputWorldPosition().xy(); }

void InputManager::Press(Vec3 point, bool overUI, int touchFinger) {
  // Without a camera a screen point means nothing in the world: no press is taken.
  if (!MainCamera()) {
    if (!_warnedNoCamera) engine::LogWarning("InputManager: no main camera; presses are not routed");
    _warnedNoCamera = true;
    return;
  }
  _warnedNoCamera = false;
  DropDeadInputs();
  // A full-screen screen of the plug-in over the game takes the press, whatever the game ignores.
  if (engine::Input::IsPointerCaptured() || (!BlockUIIgnore && overUI)) {
    OnTouchStartEvent.Invoke(ETouchType::UI, point);
    return;
  }
  UserInput* hit = nullptr;
  for (const auto& ref : _inputs) {
    UserInput* input = ref.Get();
    if (!input || !(input->useClick || input->useDrag) || !input->interactable) continue;
    engine::Collider* collider = input->TouchCollider();
    if (collider && collider->OverlapPoint(point.xy())) {
      hit = input;
      break;
    }
  }
  if (!hit) {
    OnTouchStartEvent.Invoke(ETouchType::None, point);
    return;
  }
  // The hold is fully set up before onClickStart, so a listener that cancels it or removes the
  // input really ends it; setting _target afterwards would revive it.
  _target = hit;
  if (touchFinger >= 0) _fingerId = touchFinger;
  hit->IsClicked = true;
  _prevPoint = point;
  // An object at (3, 2, 5) grabbed at (2.5, 2, 0) gives (0.5, 0, 5). With the pointer at (4, 2, 0)
  // DragStep then asks for (4.5, 2, 5), so the piece neither jumps to the finger nor loses its
  // depth.
  _grabOffset = hit->transform()->Position() - point;
  hit->onClickStart.Invoke();
  OnTouchStartEvent.Invoke(ETouchType::UserInput, point);
}

void InputManager::DragStep(Vec3 point) {
  UserInput* target = _target.Get();
  if (!target || !target->interactable || !target->useDrag || point == _prevPoint || !MainCamera()) return;
  target->Move(point + _grabOffset);
  target->onDrag.Invoke();
  _prevPoint = point;
}

void InputManager::UpdateMouse() {
  const Vec2 mouse = engine::Input::MousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    Press(ToWorld(mouse), Util::IsMouseOverUI(), -1);
  } else if (engine::Input::GetMouseButton(0)) {
    DragStep(ToWorld(mouse));
  }
  // Not an else branch: a press and release within one frame must both be handled, or the target
  // would stay held.
  if (engine::Input::GetMouseButtonUp(0)) CancelInputTarget();
}

void InputManager::UpdateTouches() {
  const int count = engine::Input::TouchCount();
  if (count == 0) {
    // Every finger is off the screen: a hold whose release this router never saw ends here,
    // rather than staying clicked while the next press takes another target.
    if (_target) CancelInputTarget();
    // Needed even without a target: Remove leaves the finger tracked, and a leftover id would
    // refuse every later Began.
    _fingerId = -1;
    return;
  }
  for (int i = 0; i < count; ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    // Touches are handled in index order. If the tracked finger ends at index 0, a new one at
    // index 1 can press in the same frame; the other way round the new press is ignored.
    if (touch.phase == engine::TouchPhase::Began && _fingerId == -1) {
      Press(ToWorld(touch.position), Util::IsTouchOverUI(i), touch.fingerId);
      continue;
    }
    if (_fingerId == -1 || touch.fingerId != _fingerId) continue;
    if (touch.phase == engine::TouchPhase::Moved) {
      DragStep(ToWorld(touch.position));
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      CancelInputTarget();
    }
  }
}

void InputManager::OnUpdate() {
  if (Pause) {
    // Runs on every paused frame, but onClickEnd is raised only when there is still a target to
    // end.
    CancelInputTarget();
    return;
  }
  if (engine::Input::MousePresent()) {
    UpdateMouse();
  } else {
    UpdateTouches();
  }
  // Checked last, so it also ends a hold that began in this same frame.
  if (engine::Input::BackKeyDown()) CancelInputTarget();
}

void InputManager::Reflect(engine::TypeBuilder<InputManager>& t) {
  t.Field("Pause", &InputManager::Pause)
      .Field("BlockUIIgnore", &InputManager::BlockUIIgnore)
      .Field("OnTouchStartEvent", &InputManager::OnTouchStartEvent)
      .Method("CancelInputTarget", &InputManager::CancelInputTarget);
}

}  // namespace Vorlin::Module::Input
