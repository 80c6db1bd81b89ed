#pragma once
// CameraZoomIn: moves its camera over a point and zooms it by a progress value. The zoom's action
// (a zoom sound) runs at most once in the component's life.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <functional>

namespace engine {
class Camera;
}

class CameraZoomIn : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Vec3 originalPos;
  float originalSize = 5;
  // The smallest orthographic size.
  float minimumSzie = 2.5f;
  float curCamSize = 0;
  bool bZoomSoundPlayed = false;

  // Over p, at the camera's own depth.
  void FocusInAtTarget(engine::Vec3 p);
  void FocusOut();
  // size = clamp(originalSize * maxValue / value - originalSize, minimumSzie, originalSize): the
  // initial size up to value = maxValue / 2, then smaller as value grows.
  void ZoomIn(float value, float maxValue, const std::function<void()>& action);
  void ResetZoom();

  static void Reflect(engine::TypeBuilder<CameraZoomIn>& t);

 protected:
  void OnCreate() override;
};
