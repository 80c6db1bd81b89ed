#pragma once
// PositionByPlatform: lifts its object by `height` when created, on the platform the field names
// (the field decides, not the device). A UI element under a canvas that scales with the screen
// moves its anchored position by height / 10 of the reference height; anything else moves its
// world position by `height` units.
#include "engine/component.h"
#include "engine/reflect.h"

class PositionByPlatform : public engine::Component {
 public:
  enum class EPlatform { IOS = 0, Android = 1 };

  EPlatform platform = EPlatform::IOS;
  float height = 0;

  void MovePosition();

  static void Reflect(engine::TypeBuilder<PositionByPlatform>& t);

 protected:
  void OnCreate() override;
};
