#pragma once
// CameraAspectSetter: the scene's choice of screen ratio, applied to the main camera's
// CameraController when the scene starts.
#include "core/camera/camera_controller.h"
#include "engine/component.h"
#include "engine/reflect.h"

class CameraAspectSetter : public engine::Component {
 public:
  CameraController::ECameraAspectRatio aspectRatio = CameraController::ECameraAspectRatio::DeviceRatio;

  static void Reflect(engine::TypeBuilder<CameraAspectSetter>& t);

 protected:
  void OnStart() override;
};
