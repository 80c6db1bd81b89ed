#pragma once
// PositionByAd: lifts a scene element, when it is created, by the share of the screen height a
// banner of `bannerHeight` density-independent pixels takes. A UI element moves in its canvas's
// reference pixels (it needs a canvas scaler above it); any other object moves in world units,
// 10 of them being the visible height at the design camera size.
#include "engine/component.h"
#include "engine/reflect.h"

class PositionByAd : public engine::Component {
 public:
  float bannerHeight = 50;  // density-independent pixels

  static void Reflect(engine::TypeBuilder<PositionByAd>& t);

 protected:
  void OnCreate() override;
};
