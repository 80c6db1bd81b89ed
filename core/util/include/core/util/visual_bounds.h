#pragma once
// VisualBounds: an authored rectangle standing for an object's visible extent, in the object's
// local units around its position; and tweened moves that fit one such rectangle onto another.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/tween/ease.h"

class VisualBounds : public engine::Component {
 public:
  engine::Vec2 offset{0, 0};  // the centre relative to the object's position
  engine::Vec2 scale{1, 1};   // the size
  bool showGizmo = true;      // outline drawing in an authoring tool
  engine::Color borderColor{0, 0, 1, 1};

  // offset and scale multiplied by the object's local scale (x and y).
  engine::Vec2 WorldOffset() const;
  engine::Vec2 WorldScale() const;
  // The object's world position (x, y) plus WorldOffset.
  engine::Vec2 Center() const;

  // The point (z ignored) lies inside the rectangle or on its edge.
  bool Contains(engine::Vec3 point) const;

  static void Reflect(engine::TypeBuilder<VisualBounds>& t);
};

class VisualBoundsExtentions {
 public:
  // Scales the bounds' object by the largest factor that fits its rectangle into the
  // destination's (the scale tween with the default ease, z scale 0) and moves it so the two
  // centres meet (with `ease`, z 0), both over moveTime. A rectangle of zero size cannot be
  // fitted: that is a log line and nothing moves.
  static void MoveTo(VisualBounds* bounds, VisualBounds* destination, float moveTime, engine::Ease ease);
  // Moves the object (default ease, z 0) so that the bounds' centre ends on the point.
  static void MoveTo(VisualBounds* bounds, engine::Vec2 destination, float moveTime);
};

// VisualBounds and the development aids (TestLog, TesterUtils, InspectorMemo, SampleScene).
void RegisterCoreBoundsAndAidTypes();
