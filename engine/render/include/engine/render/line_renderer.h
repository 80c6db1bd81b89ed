#pragma once
// LineRenderer: a polyline of a width in world units, its colour running from startColor at
// the first point to endColor at the last along its length.
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;  // world units; not scaled by the transform
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;  // false: points are in the object's local space

  Bounds WorldBounds() const override;
  void Draw(const RenderContext& context) const override;

  static void Reflect(TypeBuilder<LineRenderer>& t);
};

}  // namespace engine
