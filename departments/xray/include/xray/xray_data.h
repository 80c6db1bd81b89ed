#pragma once
// XrayData: the x-ray room's tuning asset (content/resources/Data/XrayData.json).
#include "engine/reflect.h"

struct XrayData {
  float xrayDownSpeed = 3;  // world units per second while the down button is held

  static void Reflect(engine::TypeBuilder<XrayData>& t);
};
