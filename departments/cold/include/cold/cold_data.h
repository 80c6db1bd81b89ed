#pragma once
// ColdData: the cold clinic's tuning asset (content/resources/Data/ColdData.json).
#include "engine/reflect.h"

struct ColdData {
  float earCheckDuration = 1.5f;    // game seconds the thermometer must stay in the ear
  float scopeCheckDuration = 1.5f;  // game seconds the stethoscope must stay on the body

  static void Reflect(engine::TypeBuilder<ColdData>& t);
};
