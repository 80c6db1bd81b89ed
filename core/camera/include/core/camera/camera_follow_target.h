#pragma once
// CameraFollowTarget: glides its object (a camera) after a target each frame while following,
// and goes back to where it started on Reset.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace engine {
class Transform;
}

class CameraFollowTarget : public engine::Component {
 public:
  // Share of the remaining distance covered per second.
  float SmoothValue = 1;
  engine::Ref<engine::Transform> targetTransform;
  // The world position when the component was created.
  engine::Vec3 originalPos;
  bool bFollow = false;

  void FollowTarget(engine::Transform* target, float smoothValue);
  void Reset();

  static void Reflect(engine::TypeBuilder<CameraFollowTarget>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
