#pragma once
// EyeData: the eye clinic's tuning asset (content/resources/Data/EyeData.json): how long the
// doctor's light must be held, how long the inhaler needs per speck of dirt, how many dabs a
// heart takes and how long the eye drop stays over each eye.
#include "engine/reflect.h"

struct EyeData {
  float eyeLightHoldTimeSec = 2;
  float dirtyRemoveTimeSec = 1;
  int heartTouchCount = 3;
  float eyeDropJudgeTimeSec = 1.5f;

  static void Reflect(engine::TypeBuilder<EyeData>& t);
};
