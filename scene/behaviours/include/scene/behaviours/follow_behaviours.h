#pragma once
// Components that keep their object with another one (world positions):
//
// PositionFollow   sits at followTarget + offset every frame; once the target is gone it stays
//                  put, or destroys its own object when followDestroy. The number tag drives it.
// PositionFollowX  follows only the target's x (plus offset), keeping its own y and z.
// SmoothFollow     closes 15 % of the gap to (target - the offset it had when first active) each
//                  frame, so it lags more at higher frame rates; ImmediateMove jumps there.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/transform.h"

class PositionFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> followTarget;
  bool followDestroy = false;
  engine::Vec3 offset;

  // Authoring: offset = own position - target position.
  void CalculateOffset();

  static void Reflect(engine::TypeBuilder<PositionFollow>& t);

 protected:
  void OnUpdate() override;
};

class PositionFollowX : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  float offset = 0;

  static void Reflect(engine::TypeBuilder<PositionFollowX>& t);

 protected:
  void OnUpdate() override;
};

class SmoothFollow : public engine::Component {
 public:
  static constexpr float kFollowShare = 0.15f;

  engine::Ref<engine::Transform> followTarget;

  void ImmediateMove();

  static void Reflect(engine::TypeBuilder<SmoothFollow>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec3 _offset;
};
