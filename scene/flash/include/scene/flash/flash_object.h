#pragma once
// FlashObject: the frame-animated scene object nearly every character, tool and target of the
// mini-games is. It plays named animations (SwfSimpleAnimator over its animation children),
// shows keyed still pictures (StillImageController), keeps a table of its sounds, reports a
// collision area, is touched and dragged through its UserInput, blinks and pulses, and remembers
// its start pose. `HP` is a hit counter the games use as a live flag: 1 live, 0 consumed.
//
// useAnimation and useImage tie the two kinds of picture: with useImage, playing an animation
// hides every still picture first; with useAnimation, showing a picture hides the animation.
//
// The start position is taken at creation, which for an object that starts inactive is its first
// activation. The sound table is built each time the object is enabled and emptied when it is
// disabled; for a repeated play key the first row counts.
#include "core/sound/sound_data.h"
#include "engine/anim/clip_playback.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider;
class FrameClip;
class GameObject;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class StillImage;
class StillImageController;
class SwfSimpleAnimator;

class FlashObject : public engine::Component {
 public:
  using SoundData = Vorlin::Module::Sound::SoundData;

  bool useAnimation = false;
  std::vector<std::string> animationNames;
  bool useImage = false;
  std::vector<std::string> imgNames;
  engine::Ref<::StillImageController> stillImageController;
  std::vector<SoundData> soundDataList;
  // Objects tied to this one that other steps animate with it.
  std::vector<engine::Ref<engine::GameObject>> relativeList;
  engine::Ref<engine::Collider> collisionCollider;
  engine::Ref<Vorlin::Module::Input::UserInput> userInput;

  int HP = 0;
  engine::Vec3 StartPosition;
  engine::Vec3 StartScale;  // zero until SaveStartScale

  // Raised once, with the object, when it is destroyed.
  engine::Event<FlashObject*> OnDestroyEvent;

  const std::string& CurrentAnimationKey() const { return _currentAnimationKey; }
  const std::string& CurrentImageName() const { return _currentImageName; }
  bool Blinking() const { return _blinking; }

  // Same-object lookups, cached on first use; null when the object has none.
  SwfSimpleAnimator* SwfAnimator();
  ::StillImageController* StillImageController();
  Vorlin::Module::Input::UserInput* UserInput();
  engine::Collider* CollisionCollider() const;

  // ---- animations ----
  void PlayAnimation(const std::string& animationKey);
  void PlayAnimation(const std::string& animationKey, int frame);
  // animationNames[index] from frame 0; an index out of range does nothing.
  void PlayAnimation(int index);
  void PlayAnimation();
  void PlayAnimationWithFrame(const std::string& animationKey, int startFrame);
  void ResumeAnimation();
  // Stops where it is, then shows `frame` when it is 0 or more.
  void PauseAnimation(int frame);
  void StopAnimation();  // hidden and rewound
  void HideAnimation();  // the same
  bool IsPlaying();
  engine::FrameClip* CurrentClip();
  void SetAnimationRateScale(float rateScale);
  // Adds cbEnded to the end event of the current animation's clip: it runs each time that clip
  // plays to its end (not when it is stopped or hidden by a call), and each call adds one more
  // listener. Give an owner to drop the listener with it once the owner is destroyed.
  engine::ListenerId SetOnAnimationEnd(std::function<void()> cbEnded, const engine::Object* owner = nullptr);
  void AnimationEnable() {}
  void AnimationDisable() {}

  // ---- still pictures ----
  StillImage* ShowImage(const std::string& imgKey);
  // imgNames[index]; an index out of range does nothing.
  StillImage* ShowImage(int index);
  StillImage* ShowImage();
  void HideImage();
  void HideImage(const std::string& imgKey);

  // ---- sounds ----
  // The row of that play key, none when there is no such row.
  std::optional<SoundData> GetSound(const std::string& playKey) const;
  // Kept for the callers that have it; it plays nothing (play the row from GetSound instead).
  void PlaySound(const std::string& playKey, int allowOverlapCount) {}

  // ---- object, pose and collision ----
  void SetActive(bool active);
  bool IsActive() const;
  void SaveStartPosition();
  void SaveStartScale();
  // The collider's world bounds; empty at the object's position without a collider.
  engine::Bounds GetCollisionBounds() const;
  // World rotation (0, 180, 0) when flipped, else none.
  void FlipAxisY(bool flip);

  // ---- attention ----
  // The whole tree at `opacity`, then at full alpha, `interval` seconds each, loopTime times;
  // then Blinking is false again and onEnded runs. Untagged: it runs beside the object's fades.
  void Blink(float interval, float opacity, int loopTime, std::function<void()> onEnded = nullptr);
  // Scale to now x mul and back, 0.15 s each way, tagged with the transform. A call during a
  // running pulse starts from the scale of that moment.
  void ScaleUpDown(float mul);

  static constexpr float SCALE_UP_DOWN_TIME = 0.15f;

  static void Reflect(engine::TypeBuilder<FlashObject>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildSoundDict();

  engine::Ref<SwfSimpleAnimator> _swfAnimator;
  std::unordered_map<std::string, SoundData> _soundDict;
  std::string _currentAnimationKey;
  std::string _currentImageName;
  bool _blinking = false;
};
