// Colours, alpha and fades over a tree.
#include <memory>

#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world.h"
#include "toolkit_tree.h"

using engine::Color;
using engine::FrameClip;
using engine::GameObject;
using engine::LineRenderer;
using engine::SkeletonAnimation;
using engine::SpriteRenderer;
using engine::Tween;
using engine::ui::Image;
using engine::ui::Text;
using toolkit_detail::ObjectOf;
using toolkit_detail::Tree;
using toolkit_detail::Usable;

namespace {

// The colour comes in by value, so the caller's own colour stays as it was and the result has to
// be handed to a setter.
Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

// Each returns the started tween, or an empty handle when the value was set at once.
Tween FadeSprite(SpriteRenderer* r, float alpha, float duration) {
  // Only an exact 0 takes this branch. It leaves no tween behind, so there is nothing to tag, kill
  // or wait for.
  if (duration == 0) {
    r->color.a = alpha;
    return {};
  }
  return engine::tween::To<float>(
      r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, duration);
}

Tween FadeSkeleton(SkeletonAnimation* s, float alpha, float duration) {
  if (duration == 0) {
    s->SetColor(WithAlpha(s->GetColor(), alpha));
    return {};
  }
  // Each step reads the skeleton's colour again and replaces just the alpha, so an rgb change made
  // while the fade runs is kept.
  return engine::tween::To<float>(
      s, [s] { return s->GetColor().a; }, [s](float a) { s->SetColor(WithAlpha(s->GetColor(), a)); }, alpha,
      duration);
}

Tween FadeGraphic(engine::ui::UIGraphic* g, float alpha, float duration) {
  if (duration == 0) {
    g->SetAlpha(alpha);
    return {};
  }
  return engine::tween::Fade(g, alpha, duration);
}

// The tint is read from the field but written through SetTint, both at once and on each step of
// the tween.
Tween FadeClip(FrameClip* clip, float alpha, float duration) {
  if (duration == 0) {
    clip->SetTint(WithAlpha(clip->tint, alpha));
    return {};
  }
  return engine::tween::To<float>(
      clip, [clip] { return clip->tint.a; }, [clip](float a) { clip->SetTint(WithAlpha(clip->tint, a)); }, alpha,
      duration);
}

// Both ends of the line's colour go to the new alpha together; their rgb stays.
Tween FadeLine(LineRenderer* line, float alpha, float duration) {
  if (duration == 0) {
    line->startColor.a = alpha;
    line->endColor.a = alpha;
    return {};
  }
  // One tween carries both alphas, x for the start and y for the end, each moving from its own
  // value. With 1 and 0.5 fading to 0, they stand at 0.5 and 0.25 when half the change is done.
  return engine::tween::To<engine::Vec2>(
      line, [line] { return engine::Vec2{line->startColor.a, line->endColor.a}; },
      [line](engine::Vec2 a) {
        line->startColor.a = a.x;
        line->endColor.a = a.y;
      },
      engine::Vec2{alpha, alpha}, duration);
}

// The end callback of one FadeChildren call: it runs once, when the first of the call's fades
// completes, unless all of its tagged fades were stopped first (a later FadeChildren or Kill of
// the object): its untagged line fades run on, but they no longer speak for the call.
struct FadeCall {
  std::function<void()> endCallback;
  // Watched tweens whose kill callback has not run yet; line fades are not counted.
  int taggedLive = 0;
  bool called = false;
  // Once set, Complete does nothing, even when a line fade of the same call finishes later.
  bool stopped = false;

  void Complete() {
    // Every fade of the call reports here, so with three fades ending together the first runs the
    // callback and the other two return.
    if (called || stopped) return;
    called = true;
    // The called flag is already set at this point, so a callback that leads back here cannot run
    // twice. An empty callback is skipped.
    if (auto cb = std::move(endCallback)) cb();
  }
  // Watches a tagged tween of the call: the call is stopped once the last of them is killed.
  static void Watch(const std::shared_ptr<FadeCall>& call, Tween t) {
    ++call->taggedLive;
    // The lambda holds a share of the call, which keeps the call alive after FadeChildren has
    // returned. With three watched fades killed early the count goes 2, 1, 0, and only the last
    // one marks the call as stopped.
    t.OnKill([call, t] {
      --call->taggedLive;
      if (!t.IsComplete() && call->taggedLive == 0) call->stopped = true;
    });
  }
};

// Runs the call's completion from the next frame's tween step. A tween made before this frame's
// tween step would run in it, so one made then first hands over to a second one.
void CompleteNextFrame(GameObject* obj, const std::shared_ptr<FadeCall>& call) {
  // This is the tag FadeTree kills by, so a new FadeChildren or a Kill on the object also cancels
  // a completion that is still waiting.
  const engine::TweenTag tag = engine::tween::InstanceIdTag(obj);
  engine::Ref<GameObject> ref(obj);
  auto finish = [call] { call->Complete(); };
  auto watch = [call](Tween t) { FadeCall::Watch(call, t); };
  const bool beforeTweens = engine::World::InFrame() && engine::World::CurrentPhase() < engine::Phase::Tweens;
  if (!beforeTweens) {
    Tween t = engine::tween::After(0, finish).SetTag(tag).SetLink(ref);
    watch(t);
    return;
  }
  // The second tween gets the same tag and is watched as well, so a Kill that lands between the
  // two steps still stops the call.
  Tween first = engine::tween::After(0, [tag, ref, finish, watch] {
                  Tween second = engine::tween::After(0, finish).SetTag(tag).SetLink(ref);
                  watch(second);
                }).SetTag(tag).SetLink(ref);
  watch(first);
}

// Fades everything drawable in the tree to the same absolute alpha. A null call means nobody waits
// for the end, so those fades are neither tagged nor watched here.
void FadeTree(GameObject* obj, float alpha, float fadeTime, const std::shared_ptr<FadeCall>& call) {
  // This has to come before the new fades start: they get the same tag below and would be killed
  // with the old ones. An earlier call that loses its last tagged fade here is stopped, and its
  // callback does not run.
  engine::TweenManager::Kill(engine::tween::InstanceIdTag(obj));
  const engine::TweenTag tag = call ? engine::tween::InstanceIdTag(obj) : engine::TweenTag();
  bool tweened = false;
  auto track = [&](Tween t, bool tagged) {
    // A fade time of 0 gives empty handles, so tweened stays false and the callback goes through
    // CompleteNextFrame instead of running inside this call.
    if (!t.IsActive()) return;
    tweened = true;
    if (!call) return;
    if (tagged) {
      t.SetTag(tag);
      FadeCall::Watch(call, t);
    }
    // Line fades report completion too, although they are not watched. All fades share one
    // fadeTime, so the first to finish can speak for the rest.
    t.OnComplete([call] { call->Complete(); });
  };
  for (SpriteRenderer* r : Tree<SpriteRenderer>(obj)) track(FadeSprite(r, alpha, fadeTime), true);
  for (Image* i : Tree<Image>(obj)) track(FadeGraphic(i, alpha, fadeTime), true);
  for (Text* t : Tree<Text>(obj)) track(FadeGraphic(t, alpha, fadeTime), true);
  for (SkeletonAnimation* s : Tree<SkeletonAnimation>(obj)) track(FadeSkeleton(s, alpha, fadeTime), true);
  for (FrameClip* c : Tree<FrameClip>(obj)) track(FadeClip(c, alpha, fadeTime), true);
  // In a tree with nothing but lines no tween is watched, so the call is never marked as stopped
  // and its callback runs when the first line fade completes.
  for (LineRenderer* l : Tree<LineRenderer>(obj)) track(FadeLine(l, alpha, fadeTime), false);
  // Nothing to wait for: the flow chained on the callback still goes on, a frame later.
  if (call && !tweened) CompleteNextFrame(obj, call);
}

}  // namespace

// Replaces the whole colour, alpha included. Skeletons and lines in the tree keep theirs.
void VorlinExtensionMethod::ColorChildren(GameObject* obj, Color color) {
  if (!Usable(obj, "ColorChildren")) return;
  for (SpriteRenderer* r : Tree<SpriteRenderer>(obj)) r->color = color;
  for (Image* i : Tree<Image>(obj)) i->color = color;
  for (Text* t : Tree<Text>(obj)) t->color = color;
  for (FrameClip* c : Tree<FrameClip>(obj)) c->SetTint(color);
}
// A null component turns into a null object, which the overload above reports with a warning. The
// other component overloads work the same way.
void VorlinExtensionMethod::ColorChildren(engine::Component* obj, Color color) { ColorChildren(ObjectOf(obj), color); }

void VorlinExtensionMethod::SetColor(SkeletonAnimation* skeleton, Color color) {
  if (skeleton) skeleton->SetColor(color);
}

void VorlinExtensionMethod::SetAlpha(SpriteRenderer* renderer, float alpha) {
  if (renderer) renderer->color.a = alpha;
}

// Touches only components on the object itself, and each kind that is present, not just the first
// one found.
void VorlinExtensionMethod::SetAlpha(GameObject* obj, float alpha) {
  if (!Usable(obj, "SetAlpha")) return;
  if (auto* r = obj->GetComponent<SpriteRenderer>()) r->color.a = alpha;
  if (auto* c = obj->GetComponent<FrameClip>()) c->SetTint(WithAlpha(c->tint, alpha));
  if (auto* i = obj->GetComponent<Image>()) i->SetAlpha(alpha);
}
void VorlinExtensionMethod::SetAlpha(engine::Component* obj, float alpha) { SetAlpha(ObjectOf(obj), alpha); }

// Covers sprites, images, clips and skeletons at once, without a tween; texts and lines keep their
// alpha.
void VorlinExtensionMethod::SetChildrenAlpha(GameObject* obj, float alpha) {
  if (!Usable(obj, "SetChildrenAlpha")) return;
  for (SpriteRenderer* r : Tree<SpriteRenderer>(obj)) r->color.a = alpha;
  for (Image* i : Tree<Image>(obj)) i->SetAlpha(alpha);
  for (FrameClip* c : Tree<FrameClip>(obj)) c->SetTint(WithAlpha(c->tint, alpha));
  for (SkeletonAnimation* s : Tree<SkeletonAnimation>(obj)) s->SetColor(WithAlpha(s->GetColor(), alpha));
}
void VorlinExtensionMethod::SetChildrenAlpha(engine::Component* obj, float alpha) {
  SetChildrenAlpha(ObjectOf(obj), alpha);
}

// The returned handle is dropped and no object tag is set here, unlike the fades of a FadeChildren
// with a callback. A null renderer is skipped without a warning.
void VorlinExtensionMethod::Fade(SpriteRenderer* renderer, float alpha, float duration) {
  if (renderer) FadeSprite(renderer, alpha, duration);
}
void VorlinExtensionMethod::Fade(SkeletonAnimation* skeleton, float alpha, float duration) {
  if (skeleton) FadeSkeleton(skeleton, alpha, duration);
}
void VorlinExtensionMethod::Fade(Image* image, float alpha, float duration) {
  if (image) FadeGraphic(image, alpha, duration);
}
void VorlinExtensionMethod::Fade(Text* text, float alpha, float duration) {
  if (text) FadeGraphic(text, alpha, duration);
}
void VorlinExtensionMethod::Fade(FrameClip* clip, float alpha, float duration) {
  if (clip) FadeClip(clip, alpha, duration);
}
void VorlinExtensionMethod::Fade(LineRenderer* line, float alpha, float duration) {
  if (line) FadeLine(line, alpha, duration);
}

void VorlinExtensionMethod::FadeChildren(GameObject* obj, float alpha, float fadeTime) {
  if (Usable(obj, "FadeChildren")) FadeTree(obj, alpha, fadeTime, nullptr);
}
void VorlinExtensionMethod::FadeChildren(engine::Component* obj, float alpha, float fadeTime) {
  FadeChildren(ObjectOf(obj), alpha, fadeTime);
}

void VorlinExtensionMethod::FadeChildren(GameObject* obj, float alpha, float fadeTime,
                                         std::function<void()> endCallback) {
  // Without a usable object the callback is dropped and never run; the warning is the only sign.
  if (!Usable(obj, "FadeChildren")) return;
  // Each request gets its own state, so stopping an earlier call does not silence the callback of
  // this one.
  auto call = std::make_shared<FadeCall>();
  call->endCallback = std::move(endCallback);
  FadeTree(obj, alpha, fadeTime, call);
}
void VorlinExtensionMethod::FadeChildren(engine::Component* obj, float alpha, float fadeTime,
                                         std::function<void()> endCallback) {
  FadeChildren(ObjectOf(obj), alpha, fadeTime, std::move(endCallback));
}

// Ends the fades that carry the object's tag. If those were all the tagged fades of a running
// call, its callback will not run.
void VorlinExtensionMethod::Kill(GameObject* obj) {
  if (Usable(obj, "Kill")) engine::TweenManager::Kill(engine::tween::InstanceIdTag(obj));
}
void VorlinExtensionMethod::Kill(engine::Component* obj) { Kill(ObjectOf(obj)); }
