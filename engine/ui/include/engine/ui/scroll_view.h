#pragma once
// ScrollView: drags its content rectangle around inside a viewport.
//
// The content moves by its anchored position, on the axes that are switched on, following the
// pointer 1:1 while dragged. Past the content's edges:
//   Unrestricted  nothing holds it
//   Elastic       it can be pulled out with growing resistance (never more than a viewport's
//                 size) and springs back once released, in about `elasticity` seconds
//   Clamped       it stops at the edges
// With inertia it glides on after a release, slowing by decelerationRate (the share of speed left
// after one second); a press stops it. Content smaller than the viewport rests where its pivot
// puts it. onValueChanged gets the normalised position whenever the content moved in a frame.
// The motion runs on real time, so a paused game can still scroll a popup.
//
// The viewport clips what is drawn below it to its rectangle, and pointers miss what lies outside
// it (ViewportClip); a nested scroll view clips within its parent's viewport.
//
// Begin drag, drag and end drag are also delivered to the other components of its object that
// implement the handler interfaces (a carousel on the same object hears them).
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollView : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  Ref<UIRect> content;
  Ref<UIRect> viewport;  // none: its own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged;

  // Per axis: 0 with the content's left (bottom) edge at the viewport's, 1 with its right (top)
  // edge at the viewport's. Content no larger than the viewport reads 0.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  // Canvas units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // The viewport rectangle `object` clips its tree to: it is the viewport of an enabled scroll
  // view on itself or on its parent. Null when it clips nothing.
  static const UIRect* ViewportClip(const GameObject* object);
  // Whether a screen point falls outside a viewport around `object` (then a pointer misses it).
  static bool ClipsAway(const GameObject* object, Vec2 screen);

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  static void Reflect(TypeBuilder<ScrollView>& t);

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Span {
    Vec2 viewMin, viewMax, contentMin, contentMax;  // in the viewport's space
  };
  UIRect* View() const;
  bool Measure(Span& span) const;
  // The move that brings the content back into its allowed range after moving by `delta`: 0
  // inside it, and always 0 when unrestricted.
  Vec2 Correction(const Span& span, Vec2 delta) const;
  void MoveContent(Vec2 position);

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStart_;  // the pointer in the viewport's space when the drag began
  Vec2 contentStart_;  // the content's anchored position then
  Vec2 lastPosition_;
  bool haveLast_ = false;
  Vec2 lastView_;  // the viewport's size at the last frame, to notice a resize
};

}  // namespace engine::ui
