#pragma once
// Guide_Holding: a press-and-hold hint. At its first frame the icon's scale is set to 1; with
// loopOnAwake, HoldingLoop starts awakeDelay later and runs endless passes: at the start of each
// the icon is shown and isActionPlaying set again; the icon grows to increaseEndSacleValue over
// increaseTime, then shrinks to decreaseEndScaleValue over decreaseTime, stays small for
// decreaseTime + holdingTime and snaps back to 1. With the defaults a pass lasts 1 + 3 + 3 + 1 = 8 s.
//
// Scene-data fields: "icon", "increaseTime", "holdingTime", "decreaseTime",
// "increaseEndSacleValue" (spelt as the content spells it), "decreaseEndScaleValue", "loopOnAwake",
// "awakeDelay". Bound by name: HoldingLoop (and KillActionSequence).
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/guides/guide.h"

class Guide_Holding : public Guide {
 public:
  engine::Ref<engine::Transform> icon;
  float increaseTime = 1;
  float holdingTime = 1;
  float decreaseTime = 3;
  float increaseEndSacleValue = 1.2f;
  float decreaseEndScaleValue = 0.8f;
  bool loopOnAwake = true;
  float awakeDelay = 1;

  void HoldingLoop();

  static void Reflect(engine::TypeBuilder<Guide_Holding>& t);

 protected:
  void OnStart() override;

 private:
  engine::Routine CStartLoop();
};
