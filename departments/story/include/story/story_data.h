#pragma once
// StoryData: the story's tuning asset (content/resources/Data/StoryData.json): how far a tap
// walks the pair, how fast they walk, and how long the stethoscope listens at each spot.
#include "engine/reflect.h"

struct StoryData {
  float walkToHospitalDuration = 1;  // seconds of walking one tap buys
  float walkToHospitalSpeed = 2;     // world units per second
  float stethoscopeDuration = 1.5f;  // seconds of holding per spot

  static void Reflect(engine::TypeBuilder<StoryData>& t);
};
