#pragma once
// BannerAdGizmo: shows the banner's nominal height in a scene editor. The game has no editor,
// so the component only keeps its field for scene data.
#include "engine/component.h"
#include "engine/reflect.h"

class BannerAdGizmo : public engine::Component {
 public:
  float bannerHeight = 50;  // density-independent pixels

  static void Reflect(engine::TypeBuilder<BannerAdGizmo>& t);
};
