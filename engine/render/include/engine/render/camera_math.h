#pragma once
// Orthographic camera maths, free of objects so it can be tested and reused alone.
//
// Screen coordinates are pixels with the origin at the BOTTOM-left and y up (the game's
// convention); SDL's top-left window pixels convert with SdlToScreen. The viewport is a
// normalised rect of the screen (bottom-left origin): a letterboxed camera draws only inside
// it and the bars keep the clear colour. The camera does not rotate.
#include "engine/math.h"
#include "engine/render/affine.h"
#include "engine/render/painter.h"

namespace engine {

struct CameraMath {
  Vec3 position{0, 0, -10};
  float orthographicSize = 5;  // half the view height in world units
  Rect viewport{0, 0, 1, 1};
  int screenWidth = 1280, screenHeight = 720;

  // The viewport in screen pixels (bottom-left origin), clamped to the screen.
  Rect ViewportPixels() const;
  // Width over height of the viewport in pixels; 1 for an empty one.
  float Aspect() const;
  // Half the view width in world units.
  float HalfWidth() const { return orthographicSize * Aspect(); }

  // z of a screen point is its distance in front of the camera, as in the engines we mirror:
  // world z = camera z + screen z, and back.
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;

  // World (x, y) to screen pixels, bottom-left origin.
  Affine2 WorldToScreenMatrix() const;
  // World (x, y) to painter pixels (top-left origin): what renderers draw with.
  Affine2 WorldToPainterMatrix() const;
  // The viewport as a painter clip rect (top-left origin), rounded outwards to whole pixels.
  engine::PixelRect PainterClip() const;

  static Vec2 SdlToScreen(Vec2 sdlPixel, int screenHeight) { return {sdlPixel.x, screenHeight - sdlPixel.y}; }
  static Vec2 ScreenToSdl(Vec2 screen, int screenHeight) { return {screen.x, screenHeight - screen.y}; }
};

}  // namespace engine
