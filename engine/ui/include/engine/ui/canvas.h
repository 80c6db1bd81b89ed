#pragma once
// Canvas: the root of a UI tree and the surface it is drawn on.
//
//   ScreenSpaceOverlay  drawn over everything the camera renders, after the world. Its world space
//                       is the screen: pixels with a bottom-left origin.
//   ScreenSpaceCamera   placed in front of `worldCamera`, covering its viewport, and drawn with the
//                       world as one renderer, sorted by its sorting layer and order. Its world
//                       space is the camera's, so a UI element's world x compares directly with the
//                       camera's half width. Without a live camera it behaves as an overlay.
//
// The canvas sets its own Transform (position and scale) every frame and gives its children a
// rectangle of the screen's (or viewport's) size divided by the scale factor of a CanvasScaler on
// the same object (1 without one). A canvas inside another canvas is part of its parent's tree:
// it neither places itself nor draws on its own.
//
// Overlay canvases draw lowest (sorting layer rank, sorting order) first, ties in the order they
// were enabled; within a canvas, graphics draw in hierarchy order, so later siblings are on top.
// Pointer hits need a UIRaycaster on the canvas's object (ui_raycaster.h).
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/affine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Renderer {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;  // in front of the camera, along z

  // Camera mode with a live, enabled camera.
  bool UsesCamera() const;
  Camera* EffectiveCamera() const;
  // No enabled canvas above it.
  bool IsRoot() const;
  Canvas* RootCanvas();

  // The scale factor in use (from a CanvasScaler, else 1).
  float ScaleFactor() const;
  // The rectangle children are laid out in: screen (or viewport) pixels / scale factor.
  Vec2 Size() const;
  // Target pixels of the surface the canvas covers: the screen, or the camera's viewport.
  Rect PixelRect() const;
  // From a screen point to the canvas's world (see above).
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  // False when the screen point is outside the surface (a camera canvas's letterbox bars).
  bool CoversScreenPoint(Vec2 screen) const;
  // World to painter pixels (top-left origin) for a painter of this height.
  Affine2 WorldToPainter(int painterHeight) const;

  // Places the canvas's Transform for the current screen and camera (a no-op when unchanged).
  void Place();
  // Place, then lay out the whole tree below.
  void LayoutTree();

  // The order among canvases: overlays above camera canvases, then layer rank, order, enabling.
  struct Order {
    int overlay = 0, rank = 0, order = 0;
    uint64_t sequence = 0;
    auto operator<=>(const Order&) const = default;
  };
  Order DrawOrder() const;

  // Renderer: a camera canvas draws its tree with the world; an overlay one stays out of it.
  Bounds WorldBounds() const override;
  void Draw(const RenderContext& context) const override;
  // Draws the tree with a world-to-painter map.
  void DrawTree(Painter& painter, const Affine2& worldToPainter) const;

  static void Reflect(TypeBuilder<Canvas>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t sequence_ = 0;
};

}  // namespace engine::ui
