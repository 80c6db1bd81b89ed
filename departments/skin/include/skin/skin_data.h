#pragma once
// SkinData: the skin clinic's tuning asset (content/resources/Data/SkinData.json): how big and how
// turned the germs on the hand and the face are, how many taps a wandering germ takes, and how
// much rubbing turns the ointment's cap and how many turns open it.
#include "engine/reflect.h"

struct SkinData {
  struct Range {
    float min = 0;
    float max = 0;
    float Pick() const;  // uniform in [min, max]
  };

  Range handGermScale{0.8f, 1.2f};
  Range handGermRotateZ{-30, 30};
  Range faceGermScale{0.6f, 0.9f};
  Range faceGermRotateZ{-30, 30};
  int moveGermTouchCount = 3;
  float capDragDistance = 3;
  int capSpinCount = 2;

  static void Reflect(engine::TypeBuilder<SkinData>& t);
};
