#pragma once
// UIGraphic: the base of everything a canvas draws and pointers hit. It fills its object's
// UIRect, or, on a root canvas's own object, the whole canvas; elsewhere without a UIRect it
// draws nothing and is never hit.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/render/affine.h"

namespace engine {
class Painter;
}

namespace engine::ui {

class UIRect;

struct UIDrawContext {
  Painter& painter;
  Affine2 worldToPainter;  // the canvas's world to painter pixels
};

class UIGraphic : public Component {
 public:
  Color color = Color::White();
  // False: pointers pass through it (it is left out of raycasts).
  bool raycastTarget = true;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // A control's state colour (normal, pressed, disabled), multiplied into the colour when drawn,
  // so the graphic's own colour and its tweens stay untouched.
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color DrawColor() const { return color * stateTint_; }

  // The rectangle it fills, in its own space; false when it has none.
  bool Area(Rect& area) const;
  // The element's space to painter pixels.
  Affine2 LocalToPainter(const UIDrawContext& context) const;
  // Whether a screen point falls on it (its rectangle, in its canvas).
  virtual bool HitTest(Vec2 screen) const;

  virtual void Draw(const UIDrawContext& context) const = 0;

  static void Reflect(TypeBuilder<UIGraphic>& t);

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine::ui
