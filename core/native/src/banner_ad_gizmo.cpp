/*
 * Publishes bannerHeight to the engine's type description under that text name.
 */
#include "core/native/banner_ad_gizmo.h"

void BannerAdGizmo::Reflect(engine::TypeBuilder<BannerAdGizmo>& t) {
  t.Field("bannerHeight", &BannerAdGizmo::bannerHeight);
}
