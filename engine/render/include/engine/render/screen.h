#pragma once
// The output's size in pixels and its density. The render pass keeps the size equal to its
// painter's output each frame; before any painter it is the 1280 x 720 design screen.
namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);  // sizes below 1 are refused
  // Dots per inch. 160 (one density-independent pixel per pixel) unless the platform knows better.
  static float Dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
