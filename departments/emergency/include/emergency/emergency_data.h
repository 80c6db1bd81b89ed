#pragma once
// EmergencyData: the emergency room's tuning asset (content/resources/Data/EmergencyData.json):
// how many catches fill the bed run's gauge, how fast the bed is pushed and rolls back, and the
// drop levels that make first-aid items fall faster as the gauge fills.
#include "engine/reflect.h"

#include <vector>

struct EmergencyData {
  struct DropItemLevel {
    float gaugeRatio = 0;      // gauge fill (0..1) from which the level applies
    float dropInterval = 1;    // seconds between item drops from then on
  };

  int bedRunGaugeMax = 10;
  float moveFrontSpeed = 12;   // world units per second
  float moveBackSpeed = 3;
  float moveFrontDurtion = 0.5f;  // game seconds of one push
  std::vector<DropItemLevel> levels;

  static void Reflect(engine::TypeBuilder<EmergencyData>& t);
};
