/*
 * Moves a camera over a point and shrinks its orthographic size with progress. OnCreate saves the
 * position and size that FocusOut and ResetZoom restore, and both the zoom formula and its upper
 * limit use that saved size.
 */
#include "core/camera/camera_zoom_in.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

#include <cmath>

void CameraZoomIn::OnCreate() {
  cam = GetComponent<engine::Camera>();
  originalPos = transform()->Position();
  if (engine::Camera* c = cam.Get()) {
    originalSize = c->orthographicSize;
  } else {
    engine::LogError("CameraZoomIn \"{}\" has no camera on its object", gameObject()->Path());
  }
}

void CameraZoomIn::FocusInAtTarget(engine::Vec3 p) { transform()->SetPosition({p.x, p.y, originalPos.z}); }

void CameraZoomIn::FocusOut() { transform()->SetPosition(originalPos); }

void CameraZoomIn::ZoomIn(float value, float maxValue, const std::function<void()>& action) {
  engine::Camera* c = cam.Get();
  if (!c) return;
  // With originalSize 5, minimumSzie 2.5 and maxValue 10, a value of 5 gives 5, 6 gives about
  // 3.33, and 8 gives 1.25, raised to 2.5.
  float size = originalSize * maxValue / value - originalSize;
  // 0 / 0 has no size at all: stay at the initial one, as a value of 0 alone does.
  if (std::isnan(size)) size = originalSize;
  size = engine::math::Clamp(size, minimumSzie, originalSize);
  const float before = c->orthographicSize;
  c->orthographicSize = size;
  if (size != before && action && !bZoomSoundPlayed) {
    // Set before the call, so an action that itself calls ZoomIn cannot run twice. ResetZoom does
    // not clear it.
    bZoomSoundPlayed = true;
    action();
  }
}

void CameraZoomIn::ResetZoom() {
  if (engine::Camera* c = cam.Get()) c->orthographicSize = originalSize;
}

void CameraZoomIn::Reflect(engine::TypeBuilder<CameraZoomIn>& t) {
  t.Field("minimumSzie", &CameraZoomIn::minimumSzie)
      .Method("FocusInAtTarget", &CameraZoomIn::FocusInAtTarget)
      .Method("FocusOut", &CameraZoomIn::FocusOut)
      .Method("ResetZoom", &CameraZoomIn::ResetZoom);
}
