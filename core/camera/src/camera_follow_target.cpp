/*
 * Moves its object toward a target a share of the remaining distance per frame. FollowTarget
 * starts this, and Reset stops it and returns to the position saved in OnCreate.
 */
#include "core/camera/camera_follow_target.h"

#include "engine/time.h"
#include "engine/transform.h"

void CameraFollowTarget::OnCreate() { originalPos = transform()->Position(); }

void CameraFollowTarget::FollowTarget(engine::Transform* target, float smoothValue) {
  targetTransform = target;
  SmoothValue = smoothValue;
  bFollow = true;
}

void CameraFollowTarget::Reset() {
  bFollow = false;
  transform()->SetPosition(originalPos);
}

void CameraFollowTarget::OnUpdate() {
  if (!bFollow) return;
  engine::Transform* target = targetTransform.Get();
  // bFollow stays set without a target, so movement begins once one is assigned.
  if (!target) return;
  // Clamping stops a long frame from overshooting: 0.5 s at SmoothValue 4 gives 2, used as 1.
  const float t = engine::math::Clamp01(engine::Time::DeltaTime() * SmoothValue);
  transform()->SetPosition(engine::Vec3::Lerp(transform()->Position(), target->Position(), t));
}

void CameraFollowTarget::Reflect(engine::TypeBuilder<CameraFollowTarget>& t) {
  t.Field("SmoothValue", &CameraFollowTarget::SmoothValue)
      .Field("targetTransform", &CameraFollowTarget::targetTransform)
      .Field("bFollow", &CameraFollowTarget::bFollow)
      .Method("Reset", &CameraFollowTarget::Reset);
}
