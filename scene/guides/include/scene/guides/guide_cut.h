#pragma once
// Guide_Cut: a cut line revealed by a mask sweeping down across it. PlayLoop runs endless passes:
// at the start of each isActionPlaying is set, the icon shown and the mask put at local
// (0, height, 0); after moveStartDelay the mask moves down by 2 x height over moveTime, then the
// pass waits moveEndDelay and loopDelay. The icon stays shown while the loop runs. Play() runs one
// such sweep without the loop delay, then hides the icon and clears isActionPlaying. With
// loopOnAwake, PlayLoop starts awakeDelay after the first frame.
//
// Scene-data fields: "icon", "mask", "moveTime", "loopDelay", "moveStartDelay", "moveEndDelay",
// "loopOnAwake", "awakeDelay", "height". Bound by name: Play, PlayLoop (and KillActionSequence).
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/guides/guide.h"

class Guide_Cut : public Guide {
 public:
  engine::Ref<engine::Transform> icon;
  engine::Ref<engine::Transform> mask;
  float moveTime = 1.5f;
  float loopDelay = 0.5f;
  float moveStartDelay = 0.5f;
  float moveEndDelay = 0.5f;
  bool loopOnAwake = true;
  float awakeDelay = 1;
  float height = 2;

  void Play();
  void PlayLoop();

  static void Reflect(engine::TypeBuilder<Guide_Cut>& t);

 protected:
  void OnStart() override;

 private:
  engine::Routine CStartLoop();
  // The sweep shared by both forms, in a new sequence; none when the guide lacks what it moves.
  engine::Sequence BuildSweep();
};
