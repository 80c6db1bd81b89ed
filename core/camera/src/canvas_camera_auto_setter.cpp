/*
 * Points the canvas on this object at the current main camera. SetCamera is also a bound method,
 * so it can be called again after the main camera changes.
 */
#include "core/camera/canvas_camera_auto_setter.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

void CanvasCameraAutoSetter::SetCamera() {
  auto* canvas = GetComponent<engine::ui::Canvas>();
  if (!canvas) {
    engine::LogError("CanvasCameraAutoSetter \"{}\" has no canvas on its object", gameObject()->Path());
    return;
  }
  canvas->worldCamera = engine::Camera::Main();
}

void CanvasCameraAutoSetter::Reflect(engine::TypeBuilder<CanvasCameraAutoSetter>& t) {
  t.Method("SetCamera", &CanvasCameraAutoSetter::SetCamera);
}
