/*
 * Drives two clip effects from their per-frame updates. The blur counts time, clones the target's
 * object and gives the clone a fade and a move whose completion destroys it; copies_ holds weakly
 * checked references, so a finished copy reads as null and is skipped or pruned. The smoke effect
 * sets its clip to a single run, detaches itself and polls until the clip has stopped.
 */
#include "scene/flash/swf_clip_effects.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <algorithm>

void MotionBlurSwfClip::OnUpdate() {
  if (!isOn) return;
  _timer += engine::Time::DeltaTime();
  if (_timer < interval) return;
  // Subtracting instead of zeroing keeps the rest: at interval 0.2 and steps of 0.15 s the timer
  // reaches 0.30, makes a copy and carries on from 0.10. One update makes at most one copy.
  _timer -= interval;
  MakeCopy();
}

void MotionBlurSwfClip::MakeCopy() {
  engine::FrameClip* clip = target.Get();
  if (!clip) return;
  // Drops the entries of copies that have already gone, so the list doesn't grow while the blur
  // runs.
  std::erase_if(copies_, [](const engine::Ref<engine::GameObject>& c) { return !c; });
  engine::GameObject* copy =
      engine::Instantiate(clip->gameObject(), clip->transform()->Position(), clip->transform()->Parent());
  if (!copy) return;
  // A copy of an object that carries the trail itself must not leave trails of its own.
  for (auto* blur : copy->GetComponents<MotionBlurSwfClip>()) blur->isOn = false;
  copies_.emplace_back(copy);
  auto* copyClip = copy->GetComponent<engine::FrameClip>();
  if (copyClip) {
    // One below the clip's own order, which puts the copy behind it.
    copyClip->SetSortingOrder(clip->SortingOrder() - 1);
    copyClip->SetTint(engine::Color::White().WithAlpha(kCopyAlpha));
    VorlinExtensionMethod::Fade(copyClip, 0, duration);
  }
  engine::Ref<engine::GameObject> ref(copy);
  // Relative, so dir is a distance: a copy starting at x = 5 with dir -2 ends at 3. This move also
  // ends the copy's life, even when it has no clip to fade.
  engine::tween::MoveX(copy->transform(), dir, duration)
      .SetRelative()
      .SetTag(engine::TweenTag(copy))
      .OnComplete([ref] {
        if (auto* g = ref.Get()) engine::Destroy(g);
      });
}

// The move is killed before its object is destroyed, so it is not left running on a dead
// transform.
void MotionBlurSwfClip::Clear() {
  for (auto& c : copies_) {
    if (auto* g = c.Get()) {
      engine::TweenManager::Kill(engine::TweenTag(g));
      engine::Destroy(g);
    }
  }
  copies_.clear();
}

std::vector<engine::GameObject*> MotionBlurSwfClip::Copies() const {
  std::vector<engine::GameObject*> out;
  for (auto& c : copies_)
    if (auto* g = c.Get()) out.push_back(g);
  return out;
}

void MotionBlurSwfClip::Reflect(engine::TypeBuilder<MotionBlurSwfClip>& t) {
  t.Field("target", &MotionBlurSwfClip::target)
      .Field("isOn", &MotionBlurSwfClip::isOn)
      .Field("interval", &MotionBlurSwfClip::interval)
      .Field("duration", &MotionBlurSwfClip::duration)
      .Field("dir", &MotionBlurSwfClip::dir)
      .Method("Clear", &MotionBlurSwfClip::Clear);
}

// A controller set in the data is kept; otherwise the one on this object is used. Once is needed
// for OnUpdate's stop test, and leaving the parent keeps the effect from being destroyed with it.
void SmokeSceneEffect::OnCreate() {
  if (!swfClipController) swfClipController = GetComponent<engine::FrameClipController>();
  if (auto* c = swfClipController.Get()) {
    c->playMode = engine::ClipPlayMode::Forward;
    c->loopMode = engine::ClipLoopMode::Once;
  }
  transform()->SetParent(nullptr);
  engine::DontDestroyOnLoad(gameObject());
}

// A missing controller counts as finished, so such an object doesn't stay behind across loads.
void SmokeSceneEffect::OnUpdate() {
  auto* c = swfClipController.Get();
  if (!c || c->IsStopped()) engine::Destroy(gameObject());
}

void SmokeSceneEffect::Reflect(engine::TypeBuilder<SmokeSceneEffect>& t) {
  t.Field("swfClipController", &SmokeSceneEffect::swfClipController);
}
