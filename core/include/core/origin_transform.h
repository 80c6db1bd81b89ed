#pragma once
// OriginTransform: the resting pose the toolkit's attention tweens return an object to. The
// toolkit adds it the first time an attention tween needs one; each recording overwrites the last.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"

class OriginTransform : public engine::Component {
 public:
  engine::Vec3 position;  // kept with the record; the toolkit never writes it
  engine::Vec3 scale = engine::Vec3::One();
  engine::Vec3 eulerAngles;

  static void Reflect(engine::TypeBuilder<OriginTransform>& t);
};

// Registers the toolkit's component (OriginTransform). Again is harmless.
void RegisterCoreToolkitTypes();
