#pragma once
// Guide_HandRub: a hand that rubs between dest1 and dest2. RubLoop runs endless passes; at the
// start of each the icon is shown at dest1 and isActionPlaying set again, then it moves to dest2
// over animTime / 2 and back over animTime / 2. Rub() runs one pass and then hides the icon and
// clears isActionPlaying. With loopOnAwake, RubLoop starts awakeDelay after the first frame.
//
// Scene-data fields: "icon", "dest1", "dest2", "animTime", "loopOnAwake", "awakeDelay".
// Bound by name: Rub, RubLoop (and KillActionSequence).
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/guides/guide.h"

class Guide_HandRub : public Guide {
 public:
  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::Transform> dest1;
  engine::Ref<engine::Transform> dest2;
  float animTime = 1;
  bool loopOnAwake = true;
  float awakeDelay = 1;

  void Rub();
  void RubLoop();

  static void Reflect(engine::TypeBuilder<Guide_HandRub>& t);

 protected:
  void OnStart() override;

 private:
  engine::Routine CStartLoop();
  // A pass's timeline, in a new sequence; none when the guide lacks what it moves.
  engine::Sequence BuildPass();
};
