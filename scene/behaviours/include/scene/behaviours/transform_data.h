#pragma once
// TransformData: a pose to return to or to take while dragged. The rotation is world Euler angles
// in degrees, as our transforms keep them (zero is no rotation).
#include "engine/math.h"
#include "engine/reflect.h"

struct TransformData {
  engine::Vec3 position;
  engine::Vec3 rotation;
  engine::Vec3 scale = engine::Vec3::One();

  static void Reflect(engine::TypeBuilder<TransformData>& t);
};
