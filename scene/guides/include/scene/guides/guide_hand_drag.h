#pragma once
// Guide_HandDrag: a hand that drags from `start` to `to`, over and over. Each pass shows the icon
// (the child "pivot") at start, waits moveStartDelay, slides to where `to` is at the pass's start
// over moveTime, waits moveEndDelay and hides the icon; the next pass begins in the frame after.
// With the defaults a pass lasts 0.2 + 1 + 0.2 s.
//
// With loopOnAwake the loop starts awakeDelay after the guide's first frame. Play() starts it
// afresh after awakeDelay: any loop still running stops and its pass is cut short with the icon
// hidden, so repeated calls never stack loops that fight over the hand.
//
// Scene-data fields: "icon", "start", "to", "moveTime", "moveStartDelay", "moveEndDelay",
// "loopOnAwake", "awakeDelay". Bound by name: Play (and KillActionSequence).
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/guides/guide.h"

class Guide_HandDrag : public Guide {
 public:
  engine::Ref<engine::Transform> icon;  // the child "pivot", found at creation
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> to;
  float moveTime = 1;
  float moveStartDelay = 0.2f;
  float moveEndDelay = 0.2f;
  bool loopOnAwake = true;
  float awakeDelay = 1;

  void Play();

  static void Reflect(engine::TypeBuilder<Guide_HandDrag>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine CLoop();
  // One pass; false when the guide lacks what it moves.
  bool Pass();
  engine::RoutineHandle loop_;
};
