#pragma once
// SwfSimpleAnimator: picks among the SwfSimpleAnimation children of its object by name. Exactly
// one of them is current, or none after a play of an unknown name (until the next good one).
//
// Init collects the animations of the direct children in order; the last child whose renderer
// is on in the scene data becomes current, else the first. It runs at creation, or at the first
// operation when that comes earlier.
#include "engine/anim/clip_playback.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flash/swf_simple_animation.h"

#include <string>
#include <vector>

class SwfSimpleAnimator : public engine::Component {
 public:
  engine::Ref<SwfSimpleAnimation> curAnim;
  std::vector<engine::Ref<SwfSimpleAnimation>> animations;
  bool initialized = false;

  void Init();

  SwfSimpleAnimation* CurAnim();
  void SetCurAnim(SwfSimpleAnimation* anim);

  // Hides the current animation, then plays the first one named exactly `animName` from
  // `frame`. With no such name, none is current and nothing plays.
  void Play(const std::string& animName, int frame);
  SwfSimpleAnimation* GetAnim(const std::string& animName);

  // These act on the current animation and do nothing without one.
  void Resume();
  void Stop();  // hidden and rewound
  void Pause();
  void SetFrame(int frame);
  bool IsStopped();  // true without a current animation
  bool IsPlaying();
  int GetZOrder();   // the current clip's sorting order; 0 without one
  void SetLoopMode(engine::ClipLoopMode mode);

  const std::vector<engine::Ref<SwfSimpleAnimation>>& GetAllAnimations();

  static void Reflect(engine::TypeBuilder<SwfSimpleAnimator>& t);

 protected:
  void OnCreate() override;

 private:
  void EnsureInit();
};
