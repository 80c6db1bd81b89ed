// Delayed callbacks, the main camera and the screen helpers.
#include "core/util/util.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/transform.h"
#include "util_pointer.h"

// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle by then. An empty callback is skipped.
engine::Routine Util::DelayCallbackCoroutine(float delay, std::function<void()> cb) {
  co_await engine::WaitSeconds(delay);
  if (cb) cb();
}

engine::Routine Util::DelayEndOfFrameCallbackCoroutine(std::function<void()> cb) {
  co_await engine::EndOfFrame();
  if (cb) cb();
}

// Drops the routine's handle, so a caller cannot stop the delay by it, unlike
// DelayEndOfFrameCallback, which returns one.
void Util::DelayCallback(float delay, std::function<void()> cb) {
  StartRoutine(DelayCallbackCoroutine(delay, std::move(cb)));
}

engine::RoutineHandle Util::DelayEndOfFrameCallback(std::function<void()> cb) {
  return StartRoutine(DelayEndOfFrameCallbackCoroutine(std::move(cb)));
}

engine::Camera* Util::MainCamera() {
  if (engine::Camera* cached = _mainCamera.Get()) return cached;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) camera = engine::GameObject::FindObjectOfType<engine::Camera>();
  // If no camera was found, null is stored and the next call searches again.
  _mainCamera = camera;
  return camera;
}

engine::Vec3 Util::GetScreenScale() const {
  const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // The x scale is the screen's aspect over the design aspect: the same aspect gives 1, a screen
  // twice as wide for its height gives 2.
  return {RESOLUTION_HEIGHT * ratio / RESOLUTION_WIDTH, 1, 1};
}

engine::Vec2 Util::GetDesignSize() const { return {RESOLUTION_WIDTH, RESOLUTION_HEIGHT}; }

engine::Vec3 Util::GetTouchLocalPosition(const engine::Transform* parent) const {
  // Asks the engine each time rather than going through MainCamera, so neither the cached camera
  // nor its fallback search applies here.
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::LogWarning("Util.GetTouchLocalPosition: there is no main camera");
    return {};
  }
  const engine::Vec2 screen = util_detail::PointerScreenPosition().value_or(engine::Input::MousePosition());
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return parent ? parent->InverseTransformPoint(world) : world;
}
