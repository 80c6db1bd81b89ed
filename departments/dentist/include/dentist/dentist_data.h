#pragma once
// DentistData: the dentist's tuning asset (content/resources/Data/DentistData.json): how long
// each tool must stay on a target, and how many pulls free a loose molar.
#include "engine/reflect.h"

struct DentistData {
  float sterilizerDuration = 1.5f;
  float waterflossDuration = 1.5f;
  float drillDuration = 1.5f;
  float fillerDuration = 1.5f;
  float extractDuration = 1.5f;
  int extractDragCount = 3;

  static void Reflect(engine::TypeBuilder<DentistData>& t);
};
