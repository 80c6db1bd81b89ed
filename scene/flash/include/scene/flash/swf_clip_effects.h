#pragma once
// Effect components around frame clips:
//
// MotionBlurSwfClip  while isOn, every `interval` seconds leaves a copy of the target clip's object
//                    behind it (same parent, drawn just behind, white at alpha 0.3) that fades out
//                    and drifts `dir` units along x over `duration`, then goes. With the defaults
//                    about four copies trail behind. Clear() removes the copies still alive at once;
//                    it touches only copies it made, never other clips under the same parent.
// SmokeSceneEffect   a one-shot clip that outlives a scene change: when created it plays once,
//                    leaves its parent and is kept across loads; it removes itself once stopped.
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <vector>

class MotionBlurSwfClip : public engine::Component {
 public:
  static constexpr float kCopyAlpha = 0.3f;

  engine::Ref<engine::FrameClip> target;
  bool isOn = false;
  float interval = 0.2f;
  float duration = 0.8f;
  float dir = -2;

  void Clear();
  // The trail copies still alive, oldest first.
  std::vector<engine::GameObject*> Copies() const;

  static void Reflect(engine::TypeBuilder<MotionBlurSwfClip>& t);

 protected:
  void OnUpdate() override;

 private:
  void MakeCopy();

  float _timer = 0;
  std::vector<engine::Ref<engine::GameObject>> copies_;
};

class SmokeSceneEffect : public engine::Component {
 public:
  engine::Ref<engine::FrameClipController> swfClipController;

  static void Reflect(engine::TypeBuilder<SmokeSceneEffect>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
