#pragma once
// PositionByScreen: pins its object to one edge of the screen when it is created. The edges are
// those of a camera centred at the origin, at the device's ratio capped at MAX_SCREEN_RATIO; a
// positive offset pushes the object outwards, a negative one inwards.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

class PositionByScreen : public engine::Component {
 public:
  enum class EAnchorDirection { TOP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

  static constexpr float MAX_SCREEN_RATIO = 2.16666f;

  EAnchorDirection anchor = EAnchorDirection::TOP;
  float offset = 0;  // world units

  // The object's position with the anchored coordinate replaced.
  engine::Vec3 GetPosition() const;

  static void Reflect(engine::TypeBuilder<PositionByScreen>& t);

 protected:
  void OnCreate() override;
};
