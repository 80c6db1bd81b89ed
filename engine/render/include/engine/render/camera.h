#pragma once
// Camera: the one orthographic camera the world is drawn with.
//
// The main camera is the first enabled camera tagged "MainCamera", or else the first enabled
// camera, in the order they were enabled. Screen points are pixels with a bottom-left origin.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/render/camera_math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;            // half the view height in world units
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  Rect viewportRect{0, 0, 1, 1};         // normalised; letterboxing narrows it

  static Camera* Main();

  // The screen's z is the distance in front of the camera (world z = camera z + screen z).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  float Aspect() const { return Math().Aspect(); }
  // The camera's maths for the current screen size and its transform's position.
  CameraMath Math() const;

  static int ScreenWidth();
  static int ScreenHeight();

  static void Reflect(TypeBuilder<Camera>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
