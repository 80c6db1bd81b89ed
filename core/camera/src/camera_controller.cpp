/*
 * Eases the camera's viewport toward a target aspect ratio, leaving bars where the screen's shape
 * differs. SetAspectRatio only stores targetRatio; OnUpdate then moves ratio toward it and has the
 * viewport recomputed. Each fit starts from the viewport saved in OnCreate, not from the last
 * result, so repeated changes do not add up.
 */
#include "core/camera/camera_controller.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/time.h"

#include <algorithm>
#include <cmath>

using engine::Rect;
using engine::Vec2;

// Both ratios start equal, so OnUpdate leaves the viewport alone until the target differs.
CameraController::CameraController() : targetRatio(DeviceRatio()), ratio(DeviceRatio()) {}

float CameraController::DeviceRatio() {
  return float(engine::Camera::ScreenWidth()) / float(std::max(1, engine::Camera::ScreenHeight()));
}

Vec2 CameraController::DeviceCameraSize() { return {DeviceRatio() * 10, 10}; }

Vec2 CameraController::CameraSize() const {
  // The orthographic size is half the view's height: size 5 at a target ratio of 2 gives 20 by 10.
  // The target is used rather than the eased ratio, so the result is already the final one during
  // a move.
  const float size = cam ? cam->orthographicSize : ORTHOGONAL_CAMERA_SIZE;
  return {2 * size * targetRatio, 2 * size};
}

void CameraController::OnCreate() {
  cam = GetComponent<engine::Camera>();
  if (engine::Camera* c = cam.Get()) {
    originViewPort = c->viewportRect;
  } else {
    engine::LogError("CameraController \"{}\" has no camera on its object", gameObject()->Path());
  }
}

void CameraController::SetAspectRatio(ECameraAspectRatio aspect) {
  switch (aspect) {
    // The cap applies here but not in the constructor, so on a screen wider than MAX_RATIO this
    // choice brings in side bars.
    case ECameraAspectRatio::DeviceRatio: targetRatio = std::min(DeviceRatio(), MAX_RATIO); break;
    case ECameraAspectRatio::Aspect_16_9: targetRatio = RATIO_16_9; break;
    default: break;
  }
}

void CameraController::SetAspectRatio(float setBy) {
  // A ratio that is not a positive number would squash the viewport to nothing.
  if (!(setBy > 0) || !std::isfinite(setBy)) {
    engine::LogError("CameraController: aspect ratio {} is not a positive number; kept {}", setBy,
                     targetRatio);
    return;
  }
  targetRatio = std::min(setBy, MAX_RATIO);
}

void CameraController::OnUpdate() {
  if (std::fabs(targetRatio - ratio) > engine::kEpsilon) {
    // Each step covers a share of the remaining gap, so the move slows down as it nears the
    // target; the kEpsilon test ends it.
    ratio = engine::math::Lerp(ratio, targetRatio, letterboxMoveSpeed * engine::Time::DeltaTime());
    CalculateAndSetCameraRatio(ratio);
  }
}

// Two candidates of the same shape are built, one filling the width of o and one its height. With
// a full-screen o, target 1.5 on a screen of 2 gives 1 by 1.33 and 0.75 by 1; the second fits, and
// an anchor.x of 0.5 puts it at x = 0.125.
Rect CameraController::FitViewport(float targetAspect, float screenRatio, Rect o, Vec2 anchor) {
  // The viewport's shape relative to the whole screen: bars above and below, or at the sides.
  Vec2 relative =
      targetAspect >= screenRatio ? Vec2{1, screenRatio / targetAspect} : Vec2{targetAspect / screenRatio, 1};
  Rect a;  // fit the width
  a.width = o.width;
  a.height = o.width * relative.y / relative.x;
  a.x = o.x;
  a.y = engine::math::Lerp(o.y, o.y + (o.height - a.height), anchor.y);
  Rect b;  // fit the height
  b.width = o.height * relative.x / relative.y;
  b.height = o.height;
  b.x = engine::math::Lerp(o.x, o.x + (o.width - b.width), anchor.x);
  b.y = o.y;
  const bool aFits = a.height <= o.height && a.width <= o.width;
  const bool bFits = b.height <= o.height && b.width <= o.width;
  // The larger candidate wins if it stays inside o, otherwise the smaller one is taken.
  if (a.width >= b.width && a.height >= b.height) return aFits ? a : b;
  return bFits ? b : a;
}

void CameraController::CalculateAndSetCameraRatio(float targetAspect) {
  engine::Camera* c = cam.Get();
  // A ratio of 0 would make relative.x 0 and the fit would divide by it.
  if (!c || !(targetAspect > 0)) return;
  c->viewportRect = FitViewport(targetAspect, DeviceRatio(), originViewPort, vectorAnchor);
}

void CameraController::Reflect(engine::TypeBuilder<CameraController>& t) {
  t.Field("letterboxMoveSpeed", &CameraController::letterboxMoveSpeed)
      .Field("camBorderColor", &CameraController::camBorderColor)
      .Field("targetRatio", &CameraController::targetRatio)
      .Field("ratio", &CameraController::ratio)
      .Field("vectorAnchor", &CameraController::vectorAnchor)
      .Method("SetAspectRatio",
              static_cast<void (CameraController::*)(ECameraAspectRatio)>(&CameraController::SetAspectRatio));
}
