#pragma once
// AmbulanceData: the drive's tuning asset (content/resources/Data/AmbulanceData.json): how long
// the drive lasts, how fast the cars come, and how strongly and how long a boost car speeds the
// game up and a crash slows it down. Durations are game seconds.
#include "engine/reflect.h"

struct AmbulanceData {
  float driveTime = 8;
  float extraCarSpeed = 6;  // world units per second
  float boostTimeScale = 1.5f;
  float boostDuration = 2;
  float slowTimeScale = 0.6f;
  float slowDuration = 1.5f;

  static void Reflect(engine::TypeBuilder<AmbulanceData>& t);
};
