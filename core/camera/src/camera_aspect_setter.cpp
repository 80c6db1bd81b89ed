/*
 * Hands the authored aspectRatio to the CameraController on the main camera's object once, at
 * start. Without a main camera or that component it logs an error and changes nothing.
 */
#include "core/camera/camera_aspect_setter.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"

void CameraAspectSetter::OnStart() {
  engine::Camera* main = engine::Camera::Main();
  CameraController* controller = main ? main->GetComponent<CameraController>() : nullptr;
  if (!controller) {
    engine::LogError("CameraAspectSetter \"{}\": the main camera has no CameraController",
                     gameObject()->Path());
    return;
  }
  controller->SetAspectRatio(aspectRatio);
}

void CameraAspectSetter::Reflect(engine::TypeBuilder<CameraAspectSetter>& t) {
  t.Field("aspectRatio", &CameraAspectSetter::aspectRatio);
}
