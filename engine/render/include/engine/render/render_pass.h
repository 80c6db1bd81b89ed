#pragma once
// The render pass: draws the world once a frame in the World's render phase.
//
// A frame: the whole target is cleared black (letterbox bars stay black), the main camera's
// viewport is filled with its background colour, the enabled renderers of active objects are
// drawn in sorting order clipped to that viewport, and then the overlays (screen-space canvases,
// native stand-in screens) are drawn over the whole target in their order. The backend presents.
#include "engine/render/image.h"

#include <cstdint>
#include <functional>

namespace engine {

class Painter;

class RenderPass {
 public:
  // Adds the render-phase handler to the current world; again after World::Reset. Idempotent.
  static void Install();
  // The target the handler draws into; null draws nothing (the world still runs).
  static void SetPainter(Painter* painter);
  static Painter* CurrentPainter();

  // Draws one frame into the painter now, outside the phase as well (screenshots).
  static void RenderFrame(Painter& painter);

  using OverlayId = uint64_t;
  // Overlays draw after the world, unclipped, lowest order first, equal orders as added. One
  // added while overlays draw is first drawn next frame; one removed is not drawn again.
  static OverlayId AddOverlay(int order, std::function<void(Painter&)> draw);
  static void RemoveOverlay(OverlayId id);

  // Renderers drawn in the last frame (tests and benchmarks).
  static int LastDrawnCount();
};

// Renders the world through an off-screen software painter of that size (the byte-stable
// path) and returns the picture; the screen size is what it was before, afterwards.
Image RenderWorldToImage(int width = 1280, int height = 720);

}  // namespace engine
