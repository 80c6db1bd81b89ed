/*
 * Scrolls a content rectangle behind a viewport, by dragging, by coasting afterwards, or by
 * setting a normalised position. Measure brings both rectangles into the viewport's space, and
 * Correction works out how far the content must move to cover the view again. The drag handlers
 * place the content straight from the pointer; OnLateUpdate tracks its speed meanwhile and, once
 * the drag ends, coasts or springs it back. It also compares with the last frame to raise
 * onValueChanged. ViewportClip and ClipsAway let drawing and hit testing share the same viewport.
 */
#include "engine/ui/scroll_view.h"

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Pulled `out` past an edge of a view `size` long, the content shows this far out: nearly half of
// it at first, never more than the view's size.
float Resist(float out, float size) {
  if (size <= 0) return 0;
  // For a view 200 long, a pull of 100 shows as 10000 / 250 = 40. The sign of `out` is kept, so it
  // works at both edges.
  return 0.5f * out * size / (0.5f * std::fabs(out) + size);
}

// One step of a critically damped spring towards 0; exact for any step length.
float Spring(float offset, float& velocity, float omega, float dt) {
  const float decay = std::exp(-omega * dt);
  const float k = (velocity + omega * offset) * dt;
  velocity = (velocity - omega * k) * decay;
  return (offset + k) * decay;
}

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

const UIRect* ScrollView::ViewportClip(const GameObject* object) {
  if (!object) return nullptr;
  const Transform* t = object->transform();
  // Looks only at the object and its parent, so a viewport clips when it is the scroll view's own
  // object or a direct child of it.
  for (const Transform* owner : {t, static_cast<const Transform*>(t->Parent())}) {
    if (!owner) continue;
    const size_t count = owner->gameObject()->ComponentCount();
    for (size_t i = 0; i < count; ++i) {
      const auto* view = dynamic_cast<const ScrollView*>(owner->gameObject()->ComponentAt(i));
      if (!view || !view->IsActiveAndEnabled()) continue;
      const UIRect* rect = view->View();
      if (rect && rect->gameObject() == object) return rect;
    }
  }
  return nullptr;
}

bool ScrollView::ClipsAway(const GameObject* object, Vec2 screen) {
  // Goes all the way up, since with nested scroll views a point must lie inside every viewport
  // above the object to hit it.
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
    const UIRect* rect = ViewportClip(t->gameObject());
    if (!rect) continue;
    if (!rect->ContainsScreenPoint(screen)) return true;
  }
  return false;
}

// Without a viewport of its own the scroll view's rectangle serves as one.
UIRect* ScrollView::View() const {
  if (UIRect* v = viewport.Get()) return v;
  return GetComponent<UIRect>();
}

bool ScrollView::Measure(Span& span) const {
  const UIRect* view = View();
  const UIRect* c = content.Get();
  if (!view || !c) return false;
  // False when the view is squashed flat and has no inverse; callers then leave the content where
  // it is.
  const auto toView = WorldAffine(*view->transform()).Inverse();
  if (!toView) return false;
  const Rect viewRect = view->LocalRect();
  span.viewMin = {viewRect.x, viewRect.y};
  span.viewMax = {viewRect.xMax(), viewRect.yMax()};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Taking the extremes of all four corners gives a box around the content even when it is rotated
  // or scaled.
  for (const Vec3& corner : c->WorldCorners()) {
    const Vec2 p = toView->Apply(corner.xy());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as view-sized around its pivot.
  const Vec2 pivot = c->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // For a view 300 high and content 100 high with pivot y = 1, the extra 200 all goes below, so
    // the content rests at the top. This also guarantees a span at least as long as the view,
    // which Correction relies on.
    const float extra =
        (Axis(span.viewMax, axis) - Axis(span.viewMin, axis)) - (Axis(hi, axis) - Axis(lo, axis));
    if (extra > 0) {
      Axis(lo, axis) -= extra * Axis(pivot, axis);
      Axis(hi, axis) += extra * (1 - Axis(pivot, axis));
    }
  }
  span.contentMin = lo;
  span.contentMax = hi;
  return true;
}

// `delta` is a move not yet made, so a position can be tested before it is written. With a view of
// 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap at the low end and gives -20.
Vec2 ScrollView::Correction(const Span& span, Vec2 delta) const {
  Vec2 correction;
  if (movementType == MovementType::Unrestricted) return correction;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = Axis(span.contentMin, axis) + Axis(delta, axis);
    const float hi = Axis(span.contentMax, axis) + Axis(delta, axis);
    if (lo > Axis(span.viewMin, axis)) {
      Axis(correction, axis) = Axis(span.viewMin, axis) - lo;
    } else if (hi < Axis(span.viewMax, axis)) {
      Axis(correction, axis) = Axis(span.viewMax, axis) - hi;
    }
  }
  return correction;
}

void ScrollView::MoveContent(Vec2 position) {
  if (UIRect* c = content.Get()) {
    if (c->AnchoredPosition() != position) c->SetAnchoredPosition(position);
  }
}

// 0 when the low edges meet and 1 when the high ones do. A view of 0 to 100 with content from -50
// to 250 has a room of 200 and gives 50 / 200 = 0.25. An axis without room stays 0.
Vec2 ScrollView::NormalizedPosition() const {
  Span span;
  Vec2 n;
  if (!Measure(span)) return n;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = (Axis(span.contentMax, axis) - Axis(span.contentMin, axis)) -
                       (Axis(span.viewMax, axis) - Axis(span.viewMin, axis));
    if (room > 1e-3f) Axis(n, axis) = (Axis(span.viewMin, axis) - Axis(span.contentMin, axis)) / room;
  }
  return n;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Span span;
  UIRect* c = content.Get();
  if (!c || !Measure(span)) return;
  Vec2 anchored = c->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float room = (Axis(span.contentMax, axis) - Axis(span.contentMin, axis)) -
                       (Axis(span.viewMax, axis) - Axis(span.viewMin, axis));
    if (room <= 1e-3f) continue;
    // The inverse of NormalizedPosition: in that example 0.5 wants the low edge at -100, a shift
    // of -50. Values outside 0 to 1 are not clamped here.
    const float wantedMin = Axis(span.viewMin, axis) - Axis(position, axis) * room;
    Axis(anchored, axis) += wantedMin - Axis(span.contentMin, axis);
    // Otherwise leftover coasting would carry the content away from the position just set.
    Axis(velocity_, axis) = 0;
  }
  MoveContent(anchored);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, NormalizedPosition().y});
}
void ScrollView::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({NormalizedPosition().x, y});
}

// Pressing on coasting content stops it at once, before the drag threshold is reached.
void ScrollView::OnPotentialDrag(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const UIRect* view = View();
  UIRect* c = content.Get();
  if (!view || !c || !IsActiveAndEnabled()) return;
  // From where the press began, so the content keeps up with the finger past the threshold.
  if (!view->ScreenToLocal(event.pressPosition, pointerStart_)) return;
  contentStart_ = c->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const UIRect* view = View();
  UIRect* c = content.Get();
  if (!dragging_ || !view || !c) return;
  Vec2 pointer;
  if (!view->ScreenToLocal(event.position, pointer)) return;
  const Vec2 current = c->AnchoredPosition();
  // Worked out from the start of the drag rather than added up per event, so resistance is applied
  // to the full pull and does not compound.
  Vec2 wanted = contentStart_ + (pointer - pointerStart_);
  if (!horizontal) wanted.x = current.x;
  if (!vertical) wanted.y = current.y;
  Span span;
  if (movementType != MovementType::Unrestricted && Measure(span)) {
    const Vec2 correction = Correction(span, wanted - current);
    for (int axis = 0; axis < 2; ++axis) {
      // The correction points back to the edge, so its negative is how far past the edge the
      // pointer asks for. Clamped stops at the edge; Elastic adds the reduced overshoot.
      const float out = -Axis(correction, axis);
      if (out == 0) continue;
      Axis(wanted, axis) += Axis(correction, axis);  // back to the edge
      if (movementType == MovementType::Elastic) {
        Axis(wanted, axis) += Resist(out, Axis(span.viewMax, axis) - Axis(span.viewMin, axis));
      }
    }
  }
  MoveContent(wanted);
}

// velocity_ is left alone, so OnLateUpdate goes on with the speed gathered during the drag.
void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnLateUpdate() {
  UIRect* c = content.Get();
  Span span;
  if (!c || !Measure(span)) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vec2 start = c->AnchoredPosition();
  Vec2 position = start;

  if (!dragging_ && dt > 0) {
    const Vec2 correction = Correction(span, {});
    for (int axis = 0; axis < 2; ++axis) {
      float& v = Axis(velocity_, axis);
      if (!(axis == 0 ? horizontal : vertical)) {
        v = 0;
        continue;
      }
      const float off = Axis(correction, axis);
      if (movementType == MovementType::Elastic && off != 0) {
        // A smaller elasticity gives a stiffer spring: 0.1 gives an omega of 40. The lower bound
        // avoids dividing by zero.
        const float omega = 4 / std::max(elasticity, 1e-3f);
        // The spring runs on the distance past the edge, which is -off. Adding `off` goes to the
        // edge and `rest` steps back out by what remains.
        float rest = Spring(-off, v, omega, dt);
        // Ends the approach, which would otherwise creep on and keep raising onValueChanged.
        if (std::fabs(rest) < 0.01f && std::fabs(v) < 1) rest = v = 0;
        Axis(position, axis) += off + rest;
      } else if (inertia) {
        // The rate is the share of speed kept after one second, so the power makes slowing
        // independent of frame length.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        Axis(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The span was measured before this frame's move, so the move is passed as the delta.
      // Hitting an edge also ends the speed on that axis.
      const Vec2 back = Correction(span, position - start);
      position += back;
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    MoveContent(position);
  }

  // During a drag `position` is still where OnDrag left the content, so the difference is the
  // frame's real movement. Blending, by 0.2 at a dt of 0.02, keeps one uneven frame from deciding
  // the throw.
  if (dragging_ && inertia && dt > 0 && haveLast_) {
    const Vec2 frameVelocity = (position - lastPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
  }

  const Vec2 now = c->AnchoredPosition();
  const Vec2 viewSize = span.viewMax - span.viewMin;
  // A resized view also counts, as it changes the normalised position. The first frame only
  // records, having nothing to compare with.
  if (haveLast_ && (now != lastPosition_ || viewSize != lastView_))
    onValueChanged.Invoke(NormalizedPosition());
  // `now` was read before the event, so content moved by a listener is noticed as a change next
  // frame.
  lastPosition_ = now;
  lastView_ = viewSize;
  haveLast_ = true;
}

void ScrollView::Reflect(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Method("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollView::StopMovement);
}

}  // namespace engine::ui
