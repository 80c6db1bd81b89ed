#pragma once
// CameraController: caps how wide the visible frame may get by letterboxing the camera's
// viewport, and eases between ratios.
//
// The design frame is 1280 x 720 at 100 pixels per unit: orthographic size 5, 10 units high.
// Screens wider than 13:6 show bars left and right once a ratio is chosen; SetAspectRatio moves
// the target and the viewport glides to it over about half a second. Until the first call the
// camera shows the device's full width.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace engine {
class Camera;
}

class CameraController : public engine::Component {
 public:
  enum class ECameraAspectRatio { DeviceRatio = 0, Aspect_16_9 = 1 };

  static constexpr float ORTHOGONAL_CAMERA_SIZE = 5;
  static constexpr float MAX_RATIO = 2.1666667f;  // 13 / 6
  static constexpr float RATIO_16_9 = 1.7777778f;

  // Easing rate of the ratio, per second.
  float letterboxMoveSpeed = 5;
  // Editor drawing colour of the camera's frame.
  engine::Color camBorderColor{1, 0, 0, 1};
  // Width over height wanted, and the one applied now.
  float targetRatio;
  float ratio;
  engine::Ref<engine::Camera> cam;
  // The camera's viewport when the component was created.
  engine::Rect originViewPort{0, 0, 1, 1};
  // Where a narrowed viewport sits inside the initial one (0 left / bottom, 1 right / top).
  engine::Vec2 vectorAnchor{0.5f, 0.5f};

  CameraController();

  // Screen width / height.
  static float DeviceRatio();
  // The visible world size at the design camera size, without any cap.
  static engine::Vec2 DeviceCameraSize();
  // The visible world size once the ratio has settled.
  engine::Vec2 CameraSize() const;

  void SetAspectRatio(ECameraAspectRatio aspect);
  void SetAspectRatio(float setBy);
  // Fits the viewport to `targetAspect` inside the initial viewport.
  void CalculateAndSetCameraRatio(float targetAspect);

  // The viewport for a ratio on a screen of ratio `screenRatio` (the maths of the fit, alone).
  static engine::Rect FitViewport(float targetAspect, float screenRatio, engine::Rect origin,
                                  engine::Vec2 anchor);

  static void Reflect(engine::TypeBuilder<CameraController>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
