#pragma once
// Guide: the base of the hints that run a tween sequence (hand drag, hand rub, holding, cut).
//
// A hint pass first kills the previous pass's sequence, so one guide never runs two. The sequence
// is linked to the guide: destroying the guide kills it, and its callbacks (which show and hide
// the icon and set isActionPlaying) never run on a guide that is gone. Tweens do not follow
// activity: switching the guide's object off leaves a running pass to play out, while routines
// (the start delay, the hand-drag loop) stop with the object.
//
// Bound by name: KillActionSequence.
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <functional>

namespace engine {
class Transform;
}

class Guide : public engine::Component {
 public:
  engine::Sequence actionSequence;  // the running pass, or none
  bool isActionPlaying = false;

  // Stops the running pass where it is, without completing it, and forgets it.
  void KillActionSequence();

  static void Reflect(engine::TypeBuilder<Guide>& t);

 protected:
  void OnDestroy() override;

  // Kills the previous pass and starts an empty sequence as the new one.
  engine::Sequence BeginActionSequence();
  // Shows or hides a hint graphic (its object's own active flag); none is ignored.
  static void SetShown(engine::Transform* icon, bool shown);
  // A pass clock: `apply` gets 0 .. length seconds, linearly, over `length` seconds. Hints whose
  // legs drive one value (a hand's position, a ring's scale) run every leg from one clock: then a
  // looping pass that rewinds never has a later leg put back its start over an earlier one.
  engine::Tween PassClock(float length, std::function<void(float)> apply);
  // Eased progress (the project's default ease) of `elapsed` seconds into a leg of `length`.
  static float LegProgress(float elapsed, float length);
  // False, with an error line naming the field, when a transform the hint needs is missing.
  bool Require(engine::Transform* t, const char* field);
};
