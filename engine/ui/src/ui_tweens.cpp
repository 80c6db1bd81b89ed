/*
 * Builds tweens for UI graphics and rectangles. Each function hands Of a getter, a setter and an
 * end value, and Of wraps them around a reference to the component.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine::tween {
namespace {

// A getter and setter tween of a component, targeted at it and linked to it.
template <class T, class C, class Get, class Set>
Tween Of(C* owner, const char* what, Get get, Set set, T end, float duration) {
  // A null element gives a warning and a default Tween, so callers still get an object back.
  if (!owner) {
    LogWarning("tween::{}: the UI element is null", what);
    return Tween{};
  }
  const Ref<C> ref(owner);
  // Both lambdas dereference the reference unchecked, so they must not run once the owner is gone.
  return To<T>([ref, get] { return get(*ref.Get()); }, [ref, set](T v) { set(*ref.Get(), v); }, end, duration)
      .SetTarget(TweenTag(static_cast<const Object*>(owner)))
      .SetLink(ref);
}

}  // namespace

Tween Fade(ui::UIGraphic* graphic, float alpha, float duration) {
  return Of<float>(
      graphic, "Fade", [](ui::UIGraphic& g) { return g.color.a; },
      [](ui::UIGraphic& g, float a) { g.color.a = a; }, alpha, duration);
}

Tween ColorTo(ui::UIGraphic* graphic, Color color, float duration) {
  return Of<Color>(
      graphic, "ColorTo", [](ui::UIGraphic& g) { return g.color; },
      [](ui::UIGraphic& g, Color c) { g.color = c; }, color, duration);
}

Tween MoveAnchored(ui::UIRect* rect, Vec2 position, float duration) {
  return Of<Vec2>(
      rect, "MoveAnchored", [](ui::UIRect& r) { return r.AnchoredPosition(); },
      [](ui::UIRect& r, Vec2 p) { r.SetAnchoredPosition(p); }, position, duration);
}

Tween MoveAnchoredX(ui::UIRect* rect, float x, float duration) {
  return Of<float>(
      rect, "MoveAnchoredX", [](ui::UIRect& r) { return r.AnchoredPosition().x; },
      [](ui::UIRect& r, float v) {
        // Reads y afresh at each step, so a change made to y during the tween is kept.
        r.SetAnchoredPosition({v, r.AnchoredPosition().y});
      },
      x, duration);
}

Tween MoveAnchoredY(ui::UIRect* rect, float y, float duration) {
  return Of<float>(
      rect, "MoveAnchoredY", [](ui::UIRect& r) { return r.AnchoredPosition().y; },
      [](ui::UIRect& r, float v) {
        // The same for x, which lets an X and a Y move run on one rectangle together.
        r.SetAnchoredPosition({r.AnchoredPosition().x, v});
      },
      y, duration);
}

Tween Resize(ui::UIRect* rect, Vec2 size, float duration) {
  return Of<Vec2>(
      rect, "Resize", [](ui::UIRect& r) { return r.Size(); }, [](ui::UIRect& r, Vec2 s) { r.SetSize(s); },
      size, duration);
}

}  // namespace engine::tween
