/*
 * Treats the child animations of one object as a set with one current member, and forwards
 * playback calls to it. Init collects the children and chooses the current one; public calls reach
 * it lazily through EnsureInit, so they may come before OnCreate. Play by name is what hides the
 * old animation and shows the new. With no current animation, the forwarding calls do nothing and
 * the queries return defaults.
 */
#include "scene/flash/swf_simple_animator.h"

#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/transform.h"

// Calling it again rescans the children and drops the earlier choice of curAnim.
void SwfSimpleAnimator::Init() {
  initialized = true;
  animations.clear();
  curAnim.Reset();
  engine::Transform* self = transform();
  // Direct children only; animations deeper down are not collected.
  for (int i = 0; i < self->ChildCount(); ++i) {
    engine::Transform* child = self->GetChild(i);
    if (!child || child->IsDestroyed()) continue;
    auto* anim = child->GetComponent<SwfSimpleAnimation>();
    if (!anim) continue;
    animations.emplace_back(anim);
    if (anim->IsShown()) curAnim = anim;  // the last one shown in the scene data wins
  }
  // With children A, B and C, B is chosen if A and B are shown, and A if none is.
  if (!curAnim && !animations.empty()) curAnim = animations.front();
}

void SwfSimpleAnimator::EnsureInit() {
  // The flag is also a reflected field, so data that sets it to true skips the scan and keeps its
  // own animations and curAnim.
  if (!initialized) Init();
}

void SwfSimpleAnimator::OnCreate() { EnsureInit(); }

SwfSimpleAnimation* SwfSimpleAnimator::CurAnim() {
  EnsureInit();
  return curAnim.Get();
}

void SwfSimpleAnimator::SetCurAnim(SwfSimpleAnimation* anim) {
  // Must come first, or a later Init would overwrite the choice made here. Nothing is shown or
  // hidden by this call.
  EnsureInit();
  curAnim = anim;
}

void SwfSimpleAnimator::Play(const std::string& animName, int frame) {
  EnsureInit();
  // Hidden before the lookup: an unknown name therefore leaves nothing shown and curAnim null.
  // Replaying the current name hides it and starts it again at the given frame.
  if (SwfSimpleAnimation* current = curAnim.Get()) current->Hide();
  curAnim = GetAnim(animName);
  if (SwfSimpleAnimation* next = curAnim.Get()) next->Play(frame);
}

SwfSimpleAnimation* SwfSimpleAnimator::GetAnim(const std::string& animName) {
  EnsureInit();
  for (const auto& anim : animations)
    if (anim && anim->animName == animName) return anim.Get();
  return nullptr;
}

void SwfSimpleAnimator::Resume() {
  if (SwfSimpleAnimation* current = CurAnim()) current->Resume();
}

void SwfSimpleAnimator::Stop() {
  // Stopping also hides the picture and rewinds it; Pause is the call that leaves it visible.
  if (SwfSimpleAnimation* current = CurAnim()) current->Hide();
}

void SwfSimpleAnimator::Pause() {
  if (SwfSimpleAnimation* current = CurAnim()) current->Pause();
}

void SwfSimpleAnimator::SetFrame(int frame) {
  if (SwfSimpleAnimation* current = CurAnim()) current->SetFrame(frame);
}

bool SwfSimpleAnimator::IsStopped() {
  SwfSimpleAnimation* current = CurAnim();
  engine::FrameClipController* controller = current ? current->SwfClipController() : nullptr;
  // Nothing to play counts as stopped, so a caller waiting for the end does not hang.
  return !controller || controller->IsStopped();
}

bool SwfSimpleAnimator::IsPlaying() {
  SwfSimpleAnimation* current = CurAnim();
  engine::FrameClipController* controller = current ? current->SwfClipController() : nullptr;
  return controller && controller->IsPlaying();
}

int SwfSimpleAnimator::GetZOrder() {
  SwfSimpleAnimation* current = CurAnim();
  engine::FrameClip* clip = current ? current->Clip() : nullptr;
  // 0 also stands for no clip, so it cannot be told from a real order of 0.
  return clip ? clip->SortingOrder() : 0;
}

// Affects the current animation only; one started later by Play keeps its own mode.
void SwfSimpleAnimator::SetLoopMode(engine::ClipLoopMode mode) {
  SwfSimpleAnimation* current = CurAnim();
  if (engine::FrameClipController* controller = current ? current->SwfClipController() : nullptr)
    controller->loopMode = mode;
}

const std::vector<engine::Ref<SwfSimpleAnimation>>& SwfSimpleAnimator::GetAllAnimations() {
  EnsureInit();
  // A reference to the live list: another Init empties and refills it, and entries may test false
  // once their objects are gone.
  return animations;
}

void SwfSimpleAnimator::Reflect(engine::TypeBuilder<SwfSimpleAnimator>& t) {
  t.Field("curAnim", &SwfSimpleAnimator::curAnim)
      .Field("animations", &SwfSimpleAnimator::animations)
      .Field("initialized", &SwfSimpleAnimator::initialized)
      .Method("Init", &SwfSimpleAnimator::Init)
      .Method("Resume", &SwfSimpleAnimator::Resume)
      .Method("Stop", &SwfSimpleAnimator::Stop)
      .Method("Pause", &SwfSimpleAnimator::Pause)
      .Method("SetFrame", &SwfSimpleAnimator::SetFrame);
}
