/*
 * Turns a canvas's pixel size into its scale factor, either a fixed one or one that fits a
 * reference resolution to the screen. The result is finite and above zero, which lets Canvas
 * divide by it.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(Vec2 pixels) const {
  float scale = 1;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    scale = scaleFactor;
  } else {
    if (pixels.x <= 0 || pixels.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = pixels.x / referenceResolution.x;
    const float byHeight = pixels.y / referenceResolution.y;
    switch (screenMatchMode) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        const float blend = math::Clamp01(matchWidthOrHeight);
        // Blending logarithms treats doubling and halving as equal steps: ratios 2 and 0.5 at
        // blend 0.5 give 1, where a plain average would give 1.25.
        scale = std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), blend));
        break;
      }
      case ScreenMatchMode::Expand: scale = std::min(byWidth, byHeight); break;
      case ScreenMatchMode::Shrink: scale = std::max(byWidth, byHeight); break;
    }
  }
  // Catches a zero, negative or non-finite scaleFactor as well as a bad blend.
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine::ui
