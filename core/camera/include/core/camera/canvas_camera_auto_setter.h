#pragma once
// CanvasCameraAutoSetter: binds the UI canvas on its object to the main camera when created (a
// canvas authored in a template cannot name the scene's camera).
#include "engine/component.h"
#include "engine/reflect.h"

class CanvasCameraAutoSetter : public engine::Component {
 public:
  void SetCamera();

  static void Reflect(engine::TypeBuilder<CanvasCameraAutoSetter>& t);

 protected:
  void OnCreate() override { SetCamera(); }
};
