#pragma once
// UIRect: the rectangle of a UI element, placed inside its parent's rectangle by anchors.
//
// It sits beside the object's Transform and drives the Transform's local x and y: the pivot of
// the rectangle is the Transform's origin. Units are canvas units (the reference resolution's
// pixels under a scaling canvas); the canvas maps them to the screen or into the camera's world.
//
//   anchorMin, anchorMax  normalised corners of the anchor box in the parent's rectangle
//   pivot                 normalised point of this rectangle that sits at the Transform's origin
//   anchoredPosition      the pivot's offset from the anchor box's pivot-weighted point
//   sizeDelta             this rectangle's size minus the anchor box's size
//
// Writes take effect at once. A Transform moved directly (a tween of its local position, a
// world position written by game code) is read back as the anchored position it amounts to. A
// reparent that keeps the world position keeps the place on the screen; one that keeps the local
// values keeps the anchored position.
// When a parent's rectangle changes (the screen was resized, a parent's anchors changed), the
// frame's layout pass, run from each canvas down, moves the children so their anchored
// positions stay; it writes a Transform only when its position really changed.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

#include <array>

namespace engine::ui {

class Canvas;

class UIRect final : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  // Keeps the anchored position, so the rectangle moves around its new pivot.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // z is the Transform's local z.
  Vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 position);

  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  // The rectangle's size (the anchor box's size plus sizeDelta); SetSize changes sizeDelta.
  Vec2 Size() const;
  void SetSize(Vec2 size);

  // In the element's own space: the pivot is at (0, 0).
  Rect LocalRect() const;
  // Bottom-left, bottom-right, top-right, top-left, in world space (the canvas's world: screen
  // pixels for an overlay canvas, camera units for a camera canvas).
  std::array<Vec3, 4> WorldCorners() const;

  // The canvas at the root of this element's hierarchy; null outside any canvas.
  Canvas* RootCanvas() const;
  // A screen point (pixels, bottom-left origin) in this element's space; false outside a canvas
  // or when the element is squashed flat.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The rectangle of the parent in the parent's space, as children are placed in it: the parent's
  // UIRect, or a root canvas's full rectangle, or an empty one at the origin.
  Rect ParentRect() const;

  // LocalRect for a given parent rectangle (the layout pass has it at hand).
  Rect LocalRectIn(const Rect& parentRect) const;
  // The layout pass: places this element in `parentRect` (writing the Transform only when the
  // position changed) and returns its rectangle for its children.
  Rect Layout(const Rect& parentRect);

  static void Reflect(TypeBuilder<UIRect>& t);

 protected:
  void OnCreate() override;
  void OnCloned(const Component& original) override;

 private:
  // Where the pivot sits in the parent's space when the anchored position is zero.
  Vec2 ReferencePoint(const Rect& parentRect) const;
  Vec2 SizeIn(const Rect& parentRect) const;
  // Takes over a direct move of the Transform as the anchored position.
  void Sync() const;
  void Apply(const Rect& parentRect);
  void Apply() { Apply(ParentRect()); }
  // After a change of this rectangle: its children follow at once.
  void Resized();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};

  // What the last placement wrote, to notice direct moves and changed parents.
  mutable bool placed_ = false;
  mutable Vec2 placedLocal_;
  mutable Vec2 placedReference_;
  mutable ObjectHandle placedParent_;
  bool cloned_ = false;
  Vec2 clonedLocal_;  // the original's Transform position when it was copied
};

}  // namespace engine::ui
