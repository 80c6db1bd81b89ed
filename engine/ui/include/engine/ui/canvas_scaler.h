#pragma once
// CanvasScaler: how big a canvas unit is on the screen. Sits on the canvas's object.
//
//   ConstantPixelSize    one canvas unit is scaleFactor pixels.
//   ScaleWithScreenSize  the canvas keeps the reference resolution's size along the axis chosen by
//                        screenMatchMode; with MatchWidthOrHeight it blends between matching the
//                        width (0) and the height (1) in log space, so a blend of 0.5 of a screen
//                        twice as wide and equally high scales by sqrt(2).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // The scale for a surface of this many pixels; 1 for an empty surface or a bad setting.
  float ScaleFor(Vec2 pixels) const;

  static void Reflect(TypeBuilder<CanvasScaler>& t);
};

}  // namespace engine::ui
