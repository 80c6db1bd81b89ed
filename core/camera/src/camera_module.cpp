/*
 * Makes the camera and placement components known to the registry under the names scene data uses.
 * The enums that their fields and methods take are registered first, then the components
 * themselves.
 */
#include "core/camera/camera_module.h"

#include "core/camera/camera_aspect_setter.h"
#include "core/camera/camera_controller.h"
#include "core/camera/camera_follow_target.h"
#include "core/camera/camera_zoom_in.h"
#include "core/camera/canvas_camera_auto_setter.h"
#include "core/camera/position_by_platform.h"
#include "core/camera/position_by_screen.h"
#include "engine/reflect.h"

void RegisterCoreCameraTypes() {
  using engine::Registry;
  using Aspect = CameraController::ECameraAspectRatio;
  using Anchor = PositionByScreen::EAnchorDirection;
  using Platform = PositionByPlatform::EPlatform;
  // The name pairs are written by hand, so a new enumerator has no name for data until it is added
  // here as well.
  Registry::RegisterEnum<Aspect>(
      "ECameraAspectRatio", {{"DeviceRatio", Aspect::DeviceRatio}, {"Aspect_16_9", Aspect::Aspect_16_9}});
  Registry::RegisterEnum<Anchor>(
      "EAnchorDirection",
      {{"TOP", Anchor::TOP}, {"DOWN", Anchor::DOWN}, {"LEFT", Anchor::LEFT}, {"RIGHT", Anchor::RIGHT}});
  Registry::RegisterEnum<Platform>("EPlatform", {{"IOS", Platform::IOS}, {"Android", Platform::Android}});

  // These strings are separate from the C++ class names: a class can be renamed freely, but
  // changing its string breaks scene data that uses it.
  Registry::Register<CameraController>("CameraController");
  Registry::Register<CameraAspectSetter>("CameraAspectSetter");
  Registry::Register<PositionByScreen>("PositionByScreen");
  Registry::Register<PositionByPlatform>("PositionByPlatform");
  Registry::Register<CanvasCameraAutoSetter>("CanvasCameraAutoSetter");
  Registry::Register<CameraFollowTarget>("CameraFollowTarget");
  Registry::Register<CameraZoomIn>("CameraZoomIn");
}
