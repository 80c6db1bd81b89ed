/*
 * Maps world units to screen pixels (y up) and painter pixels (y down), and back. Everything
 * starts from the viewport's pixel rectangle: its height sets the scale and its centre is where
 * the camera's position lands.
 */
#include "engine/render/camera_math.h"

#include <cmath>

namespace engine {

Rect CameraMath::ViewportPixels() const {
  const float w = float(screenWidth), h = float(screenHeight);
  const float x0 = math::Clamp01(viewport.x) * w, y0 = math::Clamp01(viewport.y) * h;
  const float x1 = math::Clamp01(viewport.xMax()) * w, y1 = math::Clamp01(viewport.yMax()) * h;
  // Edges are clamped separately, so a viewport of x 0.75 and width 0.5 on 1280 pixels runs from
  // 960 to 1280, 320 wide.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float CameraMath::Aspect() const {
  const Rect r = ViewportPixels();
  return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Affine2 CameraMath::WorldToScreenMatrix() const {
  const Rect r = ViewportPixels();
  const float size = orthographicSize != 0 ? orthographicSize : 1e-4f;
  // orthographicSize is half the visible height: 720 pixels at size 5 give 72 pixels per unit.
  const float ppu = r.height > 0 ? r.height / (2 * size) : 0.0f;  // pixels per world unit
  // World camera position lands on the viewport's centre.
  const Vec2 c = r.center();
  return {ppu, 0, 0, ppu, c.x - position.x * ppu, c.y - position.y * ppu};
}

Affine2 CameraMath::WorldToPainterMatrix() const {
  const Affine2 flip{1, 0, 0, -1, 0, float(screenHeight)};
  return flip * WorldToScreenMatrix();
}

Vec3 CameraMath::ScreenToWorld(Vec3 screen) const {
  const auto inverse = WorldToScreenMatrix().Inverse();
  // A viewport without height has scale 0 and no inverse, so the camera's own position is
  // returned.
  const Vec2 p = inverse ? inverse->Apply(screen.xy()) : position.xy();
  return {p.x, p.y, position.z + screen.z};
}

Vec3 CameraMath::WorldToScreen(Vec3 world) const {
  const Vec2 p = WorldToScreenMatrix().Apply(world.xy());
  return {p.x, p.y, world.z - position.z};
}

PixelRect CameraMath::PainterClip() const {
  const Rect r = ViewportPixels();
  // The small nudge absorbs float error: a right edge at 640.0002 would otherwise round up to 641.
  const int x0 = static_cast<int>(std::floor(r.x + 1e-3f)), x1 = static_cast<int>(std::ceil(r.xMax() - 1e-3f));
  const int yTop = static_cast<int>(std::floor(screenHeight - r.yMax() + 1e-3f));
  const int yBottom = static_cast<int>(std::ceil(screenHeight - r.y - 1e-3f));
  return {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
}

}  // namespace engine
