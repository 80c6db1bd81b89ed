#pragma once
// One-purpose components that change how an object looks, placed by scene data. "When first
// active" is the component's start, "when created" its creation.
//
// AlphaByPositionX      target's alpha = 1 - min(|x - alphaMaxPositionX|, maxDistance) / maxDistance.
// Blink                 when first active: hide target, wait, show, wait; `count` times.
// ScaleAnimation        an endless back-and-forth pulse between originScale and targetScale
//                       (animTime each way); Resume restarts it from originScale.
// ScaleByTimer          while the Timer on its object runs, scaleTarget's scale = its progress.
// RandomScale           when first active: a random x and y scale within the ranges.
// RotateZRandom         RotateZ(): a random angle about z.
// RandomObjectSelector  each time enabled: shows one random object of the list (hiding the rest),
//                       remembering its name; when disabled hides them all.
// RandomSpriteSelector  when first active: target shows a random sprite of the list.
// ToggleFlip            Play(): half a turn more about each flagged axis.
// ScrollTex             each frame: its sprite's texture offset = game time x (scrollX, scrollY),
//                       wrapping around.
// PieDropEffect         when first active: leaves its parent, survives scene loads, falls to
//                       world y -10 (ease-in quad) and goes.
// WolfLightningEffect   Play(): the lights flash one after another in a shuffled order.
// FollowSpriteColor     each frame: its sprite renderer takes followTarget's colour.
// FollowRendererEnable  each frame: alphaTarget is enabled exactly when followTarget is.
// Shake                 holds its object at its rest position, jittering within shakeAmount
//                       around it while shakeDuration lasts (ShakeExtension adds one on demand).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"

#include <memory>
#include <string>
#include <vector>

class Timer;

class AlphaByPositionX : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  float alphaMaxPositionX = 0;
  float maxDistance = 3;
  static void Reflect(engine::TypeBuilder<AlphaByPositionX>& t);

 protected:
  void OnUpdate() override;
};

class Blink : public engine::Component {
 public:
  int count = 3;
  float interval = 0.2f;
  engine::Ref<engine::GameObject> target;
  static void Reflect(engine::TypeBuilder<Blink>& t);

 protected:
  void OnStart() override;
};

class ScaleAnimation : public engine::Component {
 public:
  bool playOnAwake = false;
  float originScale = 1;
  float targetScale = 1.2f;
  float animTime = 0.5f;

  void Play();
  void Pause();
  void Resume();
  void Stop();

  static void Reflect(engine::TypeBuilder<ScaleAnimation>& t);

 protected:
  void OnCreate() override;
};

class ScaleByTimer : public engine::Component {
 public:
  engine::Ref<engine::Transform> scaleTarget;
  static void Reflect(engine::TypeBuilder<ScaleByTimer>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Ref<Timer> _timer;
};

class RandomScale : public engine::Component {
 public:
  float minX = 1, maxX = 1, minY = 1, maxY = 1;
  static void Reflect(engine::TypeBuilder<RandomScale>& t);

 protected:
  void OnStart() override;
};

class RotateZRandom : public engine::Component {
 public:
  void RotateZ();
  static void Reflect(engine::TypeBuilder<RotateZRandom>& t);
};

class RandomObjectSelector : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objList;
  std::string selectedName;
  static void Reflect(engine::TypeBuilder<RandomObjectSelector>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class RandomSpriteSelector : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  std::vector<std::shared_ptr<const engine::Sprite>> spriteList;
  static void Reflect(engine::TypeBuilder<RandomSpriteSelector>& t);

 protected:
  void OnStart() override;
};

class ToggleFlip : public engine::Component {
 public:
  bool flipX = false, flipY = false, flipZ = false;
  void Play();
  static void Reflect(engine::TypeBuilder<ToggleFlip>& t);
};

class ScrollTex : public engine::Component {
 public:
  float scrollX = 0.5f;
  float scrollY = 0.5f;
  static void Reflect(engine::TypeBuilder<ScrollTex>& t);

 protected:
  void OnUpdate() override;
};

class PieDropEffect : public engine::Component {
 public:
  static constexpr float kFloorY = -10;
  float moveDuration = 2;
  static void Reflect(engine::TypeBuilder<PieDropEffect>& t);

 protected:
  void OnStart() override;
};

class WolfLightningEffect : public engine::Component {
 public:
  static constexpr float kStagger = 0.05f;
  static constexpr float kFlashIn = 0.1f;
  static constexpr float kFlashOut = 0.2f;

  std::vector<engine::Ref<engine::SpriteRenderer>> lightList;
  void Play();
  static void Reflect(engine::TypeBuilder<WolfLightningEffect>& t);

 protected:
  void OnStart() override;
};

class FollowSpriteColor : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> followTarget;
  static void Reflect(engine::TypeBuilder<FollowSpriteColor>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::SpriteRenderer> _sprite;
};

class FollowRendererEnable : public engine::Component {
 public:
  engine::Ref<engine::Renderer> followTarget;
  engine::Ref<engine::Renderer> alphaTarget;
  void AlphaTargetSelf();
  static void Reflect(engine::TypeBuilder<FollowRendererEnable>& t);

 protected:
  void OnUpdate() override;
};

class Shake : public engine::Component {
 public:
  static constexpr float DEFAULT_SHAKE_AMOUNT = 0.1f;

  float shakeAmount = DEFAULT_SHAKE_AMOUNT;
  engine::Vec3 originPos;
  float shakeDuration = 0;

  void ShakeObj(float time) { shakeDuration = time; }
  void ShakeObjAtCurrentPosition(float time);

  static void Reflect(engine::TypeBuilder<Shake>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

class ShakeExtension {
 public:
  ShakeExtension() = delete;
  // Shakes t's object for `time` seconds, adding a Shake (resting where t is now) when it has none.
  static void Shake(engine::Transform* t, float time);
  static void Shake(engine::Transform* t, float time, float amount);
};
