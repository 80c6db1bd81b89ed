#pragma once
// VorlinExtensionMethod: the house toolkit every step and behaviour uses on scene objects: play a
// keyed sound and learn its length, call back after a delay on the calling step, pick and shuffle
// at random, drawing order over a tree, colours and alpha, fades, and the attention tweens that
// invite a child to touch something. It keeps no state of its own.
//
// "The tree" of an object is the object and all its descendants, inactive ones included,
// depth-first with the object first. Operations take the object they work on first; a component
// stands for its game object, so tags and trees are the same whichever one a caller holds.
//
// Tween tags: FadeChildren and Kill use the object's instance id as an integer tag; the attention
// tweens use the strings "<id>_scale", "<id>_scaleupdown", "<id>_scale_loop" and "<id>_swing_loop".
// The two kinds never stop each other, and stopping by tag never runs a completion.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/transform.h"

namespace engine {
class Component;
class FrameClip;
class GameObject;
class LineRenderer;
class SkeletonAnimation;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class VorlinExtensionMethod {
 public:
  VorlinExtensionMethod() = delete;

  // ---- sound and time ----

  // Plays the key through the sound manager and returns the clip's length in seconds: 0 when
  // nothing played (no row, or the music already playing), -1 for an effect repeating at an
  // interval. `obj` only says who asks.
  template <class T>
  static float PlaySound(const T& obj, const std::string& soundKey, std::function<void()> onEnded = nullptr) {
    (void)obj;
    return PlaySoundKey(soundKey, std::move(onEnded));
  }
  static float PlaySoundKey(const std::string& soundKey, std::function<void()> onEnded = nullptr);

  // Runs `action` after `delayTime` seconds of game time (at least one frame), as a routine of
  // `obj`: it never runs if obj's object is deactivated or destroyed first.
  static void DelaySec(engine::Component* obj, float delayTime, std::function<void()> action);

  // frameCount frames of the clip in seconds; 0 for a clip without frames.
  static float GetTime(const engine::FrameClip* clip, int frameCount);

  // ---- random choice (the engine's generator) ----

  template <class T>
  static T SelectRandom(const std::vector<T>& list) {
    if (list.empty()) {
      engine::LogError("SelectRandom: the list is empty");
      return T{};
    }
    return list[static_cast<size_t>(engine::random::Range(0, static_cast<int>(list.size())))];
  }

  template <class T>
  static T PopRandom(std::vector<T>& list) {
    if (list.empty()) {
      engine::LogError("PopRandom: the list is empty");
      return T{};
    }
    const auto index = static_cast<size_t>(engine::random::Range(0, static_cast<int>(list.size())));
    T picked = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
  }

  // Unbiased, in place.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = engine::random::Range(i, count);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  // The objects trade world positions as they trade slots, so each slot keeps its place on the
  // screen. Each step draws over the whole list (not an unbiased shuffle, unlike Shuffle).
  // Elements are anything with ->transform(): T*, engine::Ref<T>, GameObject*.
  template <class T>
  static void ShufflePosition(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int a = 0; a + 1 < count; ++a) {
      const int j = engine::random::Range(0, count);
      if (j == a) continue;
      auto& slotA = list[static_cast<size_t>(a)];
      auto& slotJ = list[static_cast<size_t>(j)];
      engine::Transform* ta = slotA ? slotA->transform() : nullptr;
      engine::Transform* tj = slotJ ? slotJ->transform() : nullptr;
      const engine::Vec3 posA = ta ? ta->Position() : engine::Vec3{};
      const engine::Vec3 posJ = tj ? tj->Position() : engine::Vec3{};
      std::swap(slotA, slotJ);
      if (ta) ta->SetPosition(posJ);  // the old occupant of a now sits in slot j
      if (tj) tj->SetPosition(posA);
    }
  }

  // ---- drawing order ----

  // The order of obj's own sprite renderer, else its mesh renderer, else its clip, else
  // GetZOrderFirstChild.
  static int GetZOrder(const engine::GameObject* obj);
  static int GetZOrder(const engine::Component* obj);
  // The first sprite renderer of the tree, else the first mesh renderer, else the first clip; 0.
  static int GetZOrderFirstChild(const engine::GameObject* obj);
  static int GetZOrderFirstChild(const engine::Component* obj);
  // obj's own sprite renderer, mesh renderer and clip.
  static void SetZOrder(engine::GameObject* obj, int order);
  static void SetZOrder(engine::Component* obj, int order);
  static void SetZOrderRecursive(engine::GameObject* obj, int order);
  static void SetZOrderRecursive(engine::Component* obj, int order);
  // Every sprite renderer, mesh renderer and clip of the tree, each drawn thing once (a clip
  // sorts by its object's mesh renderer, which is shifted already).
  static void IncreaseZOrder(engine::GameObject* obj, int value);
  static void IncreaseZOrder(engine::Component* obj, int value);
  static void DecreaseZOrder(engine::GameObject* obj, int value);
  static void DecreaseZOrder(engine::Component* obj, int value);
  // Every sprite renderer, mesh renderer, UI canvas and clip of the tree.
  static void SetLayer(engine::GameObject* obj, const std::string& layerName);
  static void SetLayer(engine::Component* obj, const std::string& layerName);

  // ---- colour and alpha (alpha setters keep the rgb) ----

  // Every sprite renderer, UI image, UI text and clip tint of the tree.
  static void ColorChildren(engine::GameObject* obj, engine::Color color);
  static void ColorChildren(engine::Component* obj, engine::Color color);
  static void SetColor(engine::SkeletonAnimation* skeleton, engine::Color color);
  static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
  // obj's own sprite renderer, clip tint and UI image.
  static void SetAlpha(engine::GameObject* obj, float alpha);
  static void SetAlpha(engine::Component* obj, float alpha);
  // Every sprite renderer, UI image, clip tint and skeleton of the tree (not texts or lines).
  static void SetChildrenAlpha(engine::GameObject* obj, float alpha);
  static void SetChildrenAlpha(engine::Component* obj, float alpha);

  // ---- fades: a duration of exactly 0 sets the value at once, any other one tweens it ----

  // Untagged: FadeChildren and Kill do not stop these.
  static void Fade(engine::SpriteRenderer* renderer, float alpha, float duration);
  static void Fade(engine::SkeletonAnimation* skeleton, float alpha, float duration);
  static void Fade(engine::ui::Image* image, float alpha, float duration);
  static void Fade(engine::ui::Text* text, float alpha, float duration);
  static void Fade(engine::FrameClip* clip, float alpha, float duration);
  // Start and end colour to the new alpha together.
  static void Fade(engine::LineRenderer* line, float alpha, float duration);

  // Stops obj's tagged fades, then fades every sprite renderer, UI image, UI text, skeleton,
  // clip and line renderer of the tree.
  static void FadeChildren(engine::GameObject* obj, float alpha, float fadeTime);
  static void FadeChildren(engine::Component* obj, float alpha, float fadeTime);
  // The same, with the fades of all but the line renderers tagged with obj's id, and endCallback
  // run once, when the first of them completes. A later FadeChildren or Kill of obj drops it.
  // When nothing is tweened (no such renderer, or a fade time of 0) it runs a frame later.
  static void FadeChildren(engine::GameObject* obj, float alpha, float fadeTime, std::function<void()> endCallback);
  static void FadeChildren(engine::Component* obj, float alpha, float fadeTime, std::function<void()> endCallback);
  // Stops the tweens tagged with obj's id (without completing them).
  static void Kill(engine::GameObject* obj);
  static void Kill(engine::Component* obj);

  // ---- attention tweens (local scale and rotation, resting values kept in OriginTransform) ----

  // Records the local scale, tweens it to recorded * mul ("<id>_scale"; earlier ones go on).
  static void ScaleUp(engine::GameObject* obj, float mul, float duration);
  static void ScaleUp(engine::Component* obj, float mul, float duration);
  // Stops "<id>_scale" and puts the recorded scale back.
  static void ScaleDown(engine::GameObject* obj);
  static void ScaleDown(engine::Component* obj);
  // One pulse: to recorded * mul and back, duration each way; a running pulse stops first.
  static void ScaleUpDown(engine::GameObject* obj, float mul, float duration);
  static void ScaleUpDown(engine::Component* obj, float mul, float duration);
  // Breathes between the recorded scale and recorded * mul, one breath per interval, for ever.
  static void StartScaleLoop(engine::GameObject* obj, float mul, float interval);
  static void StartScaleLoop(engine::Component* obj, float mul, float interval);
  static void StopScaleLoop(engine::GameObject* obj);
  static void StopScaleLoop(engine::Component* obj);
  // Swings from the recorded angles to rotateZ degrees beside them and back, 0.5 s each way.
  static void StartSwingLoop(engine::GameObject* obj, float rotateZ);
  static void StartSwingLoop(engine::Component* obj, float rotateZ);
  static void StopSwingLoop(engine::GameObject* obj);
  static void StopSwingLoop(engine::Component* obj);
};
