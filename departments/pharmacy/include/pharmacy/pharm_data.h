#pragma once
// PharmData: the pharmacy's tuning asset (content/resources/Data/PharmData.json): how many
// capsules go into the bowl and how many strokes grind them in the powder game.
#include "engine/reflect.h"

namespace pharmacy {

struct PharmData {
  int capsuleDragCountMax = 3;
  int grindCountMax = 3;

  static void Reflect(engine::TypeBuilder<PharmData>& t);
};

}  // namespace pharmacy
