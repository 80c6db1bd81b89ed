#pragma once
// TweenComponent: a tween of its own transform, authored in scene data. It makes its tween when
// created (paused unless `autoplay`) and keeps it after it completes, so Restart, scene-data
// bindings and TweenManager::Restart(id) can play it again; the tween dies with the component.
//
//   {"type": "TweenComponent", "kind": "Shake", "id": "shake", "autoplay": false,
//    "duration": 0.5, "endValue": [0.3, 0.3, 0], "vibrato": 20, "randomness": 90}
//
// `endValue` is the end of a move, scale or rotation, the strength of a punch or shake and the
// landing point of a jump. Punch and shake move the local position, paths and jumps the world
// position. The start value is read when the tween first plays.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"

#include <string>
#include <vector>

namespace engine {

class TweenComponent : public Component {
 public:
  enum class Kind { Move, MoveLocal, Scale, Rotate, RotateLocal, Punch, Shake, Jump, Path };

  Kind kind = Kind::Move;
  Vec3 endValue;
  float duration = 1;  // seconds, or units per second when speedBased
  float delay = 0;
  Ease ease = Ease::Default;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool speedBased = false;
  bool unscaledTime = false;
  bool autoplay = true;
  std::string id;  // the tween's tag
  RotateMode rotateMode = RotateMode::Signed;
  int vibrato = 10;        // punch and shake
  float elasticity = 1;    // punch
  float randomness = 90;   // shake
  bool fadeOut = true;     // shake
  float jumpPower = 1;     // jump
  int jumps = 1;           // jump
  std::vector<Vec3> waypoints;  // path
  PathKind pathKind = PathKind::Linear;

  Event<> onStart;        // each time the tween starts from its beginning
  Event<> onComplete;
  Event<int> onWaypoint;  // path: the index reached, 0 being the start

  void Play();
  void Pause();
  // From the start values again, playing; also after the tween completed or was killed.
  void Restart();
  void Complete();
  void Kill();
  // Every tween tagged `tweenId`, this component's or not.
  void RestartById(std::string tweenId);

  // The tween itself, for a routine to wait on (empty after Kill).
  Tween GetTween() const { return tween_; }

  static void Reflect(TypeBuilder<TweenComponent>& t);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // A live tween, made now if there is none.
  Tween& Current();
  void Build();

  Tween tween_;
};

}  // namespace engine
