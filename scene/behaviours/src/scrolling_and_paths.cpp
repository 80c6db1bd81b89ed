/*
 * Drives four kinds of movement: an endless strip of copied pieces, an object looping between two
 * spots, a target that trades movement with its background, and a figure that fades in, grows and
 * fades out. The first two advance in OnUpdate, the others when called. BackGroundMover moves the
 * pieces' shared parent and copies the newest piece after each full interval.
 * FakePerspectiveObject's sequence sets tweenEnd, which the routine started by Complete waits for
 * before it restarts the path.
 */
#include "scene/behaviours/scrolling_and_paths.h"

#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/sorting_group.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/behaviours/sprite_alpha.h"
#include "scene/flash/flash_object.h"

#include <algorithm>

namespace {
constexpr float kBoundarySlack = 1e-4f;  // a piece length reached up to float rounding
}

void BackGroundMover::OnCreate() {
  engine::GameObject* piece = duplicateTargetObject.Get();
  if (!piece) {
    engine::LogError("BackGroundMover {}: no piece to duplicate", gameObject()->Path());
    return;
  }
  // Copies are created under this parent, so moving it alone moves the whole strip. Without one,
  // MoveAndDuplicate does nothing.
  duplicatedObjectsParent = piece->transform()->Parent();
  if (!duplicatedObjectsParent)
    engine::LogError("BackGroundMover {}: the piece {} needs a parent to move", gameObject()->Path(),
                     piece->Path());
  activeObjects = {piece};
  if (auto* group = piece->GetComponent<engine::SortingGroup>()) {
    hasSortingGroup = true;
    sortingOrder = group->sortingOrder;
  }
}

void BackGroundMover::OnStart() {
  if (!duplicateTargetObject) return;
  Duplicate(duplicateTargetObject.Get());
  if (moveOnAwake) Play(0);
}

// Puts a copy one interval behind the piece, against moveDirection, in world space. With direction
// (-1, 0), interval 10 and the piece at x = 0, the copy lands at 10; once the parent has moved 10
// to the left it stands at 0, and the next copy goes to 10 again.
void BackGroundMover::Duplicate(engine::GameObject* piece) {
  if (!piece) return;
  engine::Transform* parent = duplicatedObjectsParent.Get();
  const engine::Vec2 dir = moveDirection.Normalized();
  const engine::Vec3 at = piece->transform()->Position();
  engine::GameObject* clone = engine::Instantiate(
      piece, {at.x - dir.x * duplicateInterval, at.y - dir.y * duplicateInterval, at.z}, parent);
  if (!clone) return;
  clone->SetName(piece->Name());
  activeObjects.emplace_back(clone);
  // Copies stay in step with the piece's animation.
  engine::FrameClip* lead = nullptr;
  if (piece->transform()->ChildCount() > 0)
    lead = piece->transform()->GetChild(0)->gameObject()->GetComponent<engine::FrameClip>();
  if (lead) {
    for (auto* clip : clone->GetComponentsInChildren<engine::FrameClip>(true)) {
      clip->SetCurrentFrame(lead->CurrentFrame());
      if (auto* controller = clip->GetComponent<engine::FrameClipController>()) controller->Play(false);
    }
  }
  // The orders swap instead of climbing: with sortingOrder 5 the piece goes back to 5 and its copy
  // gets 6, then that copy drops to 5 when it is copied in turn.
  if (hasSortingGroup) {
    if (auto* g = piece->GetComponent<engine::SortingGroup>()) g->sortingOrder = sortingOrder;
    if (auto* g = clone->GetComponent<engine::SortingGroup>()) g->sortingOrder = sortingOrder + 1;
  }
  // Dead references go first, so the limit counts only living pieces. The list runs oldest to
  // newest and includes the original piece, which is therefore destroyed first.
  std::erase_if(activeObjects, [](const engine::Ref<engine::GameObject>& g) { return !g; });
  while (int(activeObjects.size()) > maxActiveObjectCount) {
    if (auto* oldest = activeObjects.front().Get()) engine::Destroy(oldest);
    activeObjects.erase(activeObjects.begin());
  }
  onDuplicated.Invoke(clone);
}

void BackGroundMover::OnUpdate() {
  if (currentMovementSpeed <= 0) return;
  // The step is cut off at the interval, so a long frame can't open a gap before the next copy.
  // With interval 10, 9.8 travelled and a step of 1 due, the parent moves 0.2 and the other 0.8 is
  // dropped.
  const float step =
      std::min(engine::Time::DeltaTime() * currentMovementSpeed, duplicateInterval - curMoveDistance);
  if (step > 0) MoveAndDuplicate(step);
}

void BackGroundMover::MoveAndDuplicate(float moveDistance) {
  engine::Transform* parent = duplicatedObjectsParent.Get();
  if (!parent) return;
  const engine::Vec2 dir = moveDirection.Normalized() * moveDistance;
  parent->SetPosition(parent->Position() + engine::Vec3{dir.x, dir.y, 0});
  curMoveDistance += moveDistance;
  if (curMoveDistance >= duplicateInterval - kBoundarySlack) {
    engine::GameObject* newest = nullptr;
    for (auto it = activeObjects.rbegin(); it != activeObjects.rend() && !newest; ++it) newest = it->Get();
    Duplicate(newest);
    curMoveDistance = 0;
  }
}

// Ends a running glide first; otherwise two routines would both write currentMovementSpeed.
void BackGroundMover::Play(float changeDuration) {
  StopAllRoutines();
  StartRoutine(CGlide(movementSpeed, changeDuration));
}

void BackGroundMover::Stop(float changeDuration) {
  StopAllRoutines();
  StartRoutine(CGlide(0, changeDuration));
}

void BackGroundMover::ChangeSpeed(float speed) {
  movementSpeed = speed;
  Play(0);
}

// Starts from the speed of the moment, so a Stop during an unfinished Play slows down from the
// speed reached. A duration of 0 skips the loop and its division.
engine::Routine BackGroundMover::CGlide(float to, float duration) {
  const float from = currentMovementSpeed;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    currentMovementSpeed = engine::math::Lerp(from, to, elapsed / duration);
    co_await engine::NextFrame();
  }
  currentMovementSpeed = to;
}

void BackGroundMover::Reflect(engine::TypeBuilder<BackGroundMover>& t) {
  t.Field("onDuplicated", &BackGroundMover::onDuplicated)
      .Field("moveOnAwake", &BackGroundMover::moveOnAwake)
      .Field("moveDirection", &BackGroundMover::moveDirection)
      .Field("movementSpeed", &BackGroundMover::movementSpeed)
      .Field("duplicateTargetObject", &BackGroundMover::duplicateTargetObject)
      .Field("maxActiveObjectCount", &BackGroundMover::maxActiveObjectCount)
      .Field("duplicateInterval", &BackGroundMover::duplicateInterval)
      .Method("Play", &BackGroundMover::Play)
      .Method("Stop", &BackGroundMover::Stop)
      .Method("ChangeSpeed", &BackGroundMover::ChangeSpeed)
      .Method("Duplicate", &BackGroundMover::Duplicate)
      .Method("MoveAndDuplicate", &BackGroundMover::MoveAndDuplicate);
}

void LoopingObject::OnCreate() { LocaltionByRatio(); }

void LoopingObject::LocaltionByRatio() {
  if (!startSpot || !endSpot) return;
  const float c = moveCurve.Evaluate(engine::math::Clamp01(ratio));
  transform()->SetLocalPosition(engine::Vec3::Lerp(startSpot->LocalPosition(), endSpot->LocalPosition(), c));
  transform()->SetLocalScale(engine::Vec3::Lerp(startScale, endScale, c));
}

// A wrap raises endSpotEvent while the object still stands at its old place; the next frame raises
// startSpotEvent and then places it. With steps of 0.05, 0.98 becomes 1.03 and wraps to 0.03,
// which is below 0.98 and within 0.05.
void LoopingObject::OnUpdate() {
  // The second test tells a wrap from a ratio set back by hand: 0.8 to 0.5 with steps of 0.05
  // raises nothing.
  if (ratio < _prevRatio && ratio <= _addedRatio) startSpotEvent.Invoke();
  LocaltionByRatio();
  _prevRatio = ratio;
  _addedRatio = engine::Time::DeltaTime() * speed;
  ratio += _addedRatio;
  if (ratio >= 1) {
    ratio -= 1;
    endSpotEvent.Invoke();
  }
}

// Leaves ratio alone, so with both spots set the next OnUpdate moves the object back to its ratio.
void LoopingObject::LocationStart() {
  if (!startSpot) return;
  transform()->SetLocalPosition(startSpot->LocalPosition());
  transform()->SetLocalScale(startScale);
}

void LoopingObject::LocationEnd() {
  if (!endSpot) return;
  transform()->SetLocalPosition(endSpot->LocalPosition());
  transform()->SetLocalScale(endScale);
}

void LoopingObject::Reflect(engine::TypeBuilder<LoopingObject>& t) {
  t.Field("startSpot", &LoopingObject::startSpot)
      .Field("endSpot", &LoopingObject::endSpot)
      .Field("ratio", &LoopingObject::ratio)
      .Field("speed", &LoopingObject::speed)
      .Field("moveCurve", &LoopingObject::moveCurve)
      .Field("startScale", &LoopingObject::startScale)
      .Field("endScale", &LoopingObject::endScale)
      .Field("startSpotEvent", &LoopingObject::startSpotEvent)
      .Field("endSpotEvent", &LoopingObject::endSpotEvent)
      .Method("LocaltionByRatio", &LoopingObject::LocaltionByRatio)
      .Method("LocationStart", &LoopingObject::LocationStart)
      .Method("LocationEnd", &LoopingObject::LocationEnd);
}

ConnectTargetToBG::ConnectTargetToBG(engine::GameObject* target, engine::GameObject* background, float width,
                                     engine::Bounds bounds)
    : targetObject(target), bg(background), bgBounds(bounds), screenWidth(width) {}

// The screen is taken as centred on world x = 0. With screenWidth 20, a left edge beyond -10 to
// the right means LeftBound, while exactly -10 is not. A background too narrow for both sides
// reports LeftBound, which is tested first.
ConnectTargetToBG::EBGState ConnectTargetToBG::GetBGState() const {
  if (bgBounds.min().x > -screenWidth / 2) return EBGState::LeftBound;
  if (bgBounds.max().x < screenWidth / 2) return EBGState::RightBound;
  return EBGState::Middle;
}

void ConnectTargetToBG::MoveTarget(float distance) {
  engine::GameObject* target = targetObject.Get();
  engine::GameObject* background = bg.Get();
  if (!target) return;
  auto moveX = [](engine::GameObject* g, float dx) {
    if (g) g->transform()->SetPosition(g->transform()->Position() + engine::Vec3{dx, 0, 0});
  };
  const float a = target->transform()->Position().x;
  // The product is negative only when the step would carry the target across x = 0. From 2 by -1
  // it is 2, so the target walks. From 0.3 by -0.5 it is -0.06, so the background moves 0.5 to the
  // right instead, unless its left edge is already inside the screen.
  if (a * (a + distance) >= 0) {
    moveX(target, distance);
    return;
  }
  const EBGState before = GetBGState();
  if ((before == EBGState::LeftBound && distance < 0) || (before == EBGState::RightBound && distance > 0)) {
    moveX(target, distance);
  } else {
    moveX(background, -distance);
    // GetBGState reads bgBounds, not the object, so the box has to follow the background.
    bgBounds.center.x -= distance;
  }
  const EBGState after = GetBGState();
  if (after != before) onBGStateChanged.Invoke(after);
}

// A positive append grows the box on the positive side only. With background and centre at 0 and
// extents of 10, appending 4 gives extents 12 and centre 2: the left edge stays at -10 and the
// right one goes from 10 to 14.
void ConnectTargetToBG::AppendBGBounds(engine::Vec3 append) {
  bgBounds.extents += append / 2;  // the size grows by `append`
  offsetBoundsFromBG += append / 2;
  if (auto* background = bg.Get()) bgBounds.center = background->transform()->Position() + offsetBoundsFromBG;
}

void FakePerspectiveObject::Play() {
  if (auto* path = pathTween.Get()) path->Restart();
}

void FakePerspectiveObject::FakePerspectiveAction() {
  tweenEnd = false;
  int order = START_ORDER;
  for (auto& r : zOrderRenderers)
    if (auto* g = r.Get()) VorlinExtensionMethod::SetZOrder(g, order--);
  if (onStart) onStart();
  transform()->SetLocalScale({startScale, startScale, 1});
  std::vector<engine::SpriteRenderer*> renderers;
  for (auto& r : fadeRenderers)
    if (auto* s = r.Get()) {
      s->color.a = 0;
      renderers.push_back(s);
    }
  // A sequence left from an earlier run would go on changing the same sprites and set tweenEnd in
  // the middle of this one.
  engine::TweenManager::Kill(engine::TweenTag(this));
  // Without fading pictures the fades never finish, so the figure never reports its end.
  if (renderers.empty()) return;
  engine::Ref<FakePerspectiveObject> self(this);
  auto seq = engine::Sequence::Create();
  seq.Append(SpriteAlphaTween(renderers[0], 1, kFadeInTime));
  for (size_t i = 1; i < renderers.size(); ++i) seq.Join(SpriteAlphaTween(renderers[i], 1, kFadeInTime));
  // The wolf gets one chance per run, between fade-in and growth. The callbacks hold a Ref because
  // the object may be gone when they run.
  seq.AppendCallback([self] {
    auto* f = self.Get();
    if (!f) return;
    if (auto* w = f->wolf.Get(); w && engine::random::Value() < f->wolfAppearProb)
      w->PlayAnimation("showhide", 0);
  });
  seq.Append(engine::tween::Scale(transform(), endScale, kGrowTime).SetEase(engine::Ease::OutQuad));
  seq.Append(SpriteAlphaTween(renderers[0], 0, kFadeOutTime));
  for (size_t i = 1; i < renderers.size(); ++i) seq.Join(SpriteAlphaTween(renderers[i], 0, kFadeOutTime));
  seq.AppendCallback([self] {
    if (auto* f = self.Get()) f->tweenEnd = true;
  });
  seq.SetTag(engine::TweenTag(this));
}

// Keeps a single waiting routine, as each extra one would restart the path again.
void FakePerspectiveObject::Complete() {
  StopRoutine(restart_);
  restart_ = StartRoutine(CRestartWhenDone());
}

engine::Routine FakePerspectiveObject::CRestartWhenDone() {
  FakePerspectiveObject* self = this;
  co_await engine::WaitUntil([self] { return self->tweenEnd; });
  if (auto* path = pathTween.Get()) path->Restart();
}

void FakePerspectiveObject::DecreaseAllZOrder(int value) {
  for (auto& r : zOrderRenderers)
    if (auto* g = r.Get()) VorlinExtensionMethod::DecreaseZOrder(g, value);
}

void FakePerspectiveObject::Reflect(engine::TypeBuilder<FakePerspectiveObject>& t) {
  t.Field("pathTween", &FakePerspectiveObject::pathTween)
      .Field("fadeRenderers", &FakePerspectiveObject::fadeRenderers)
      .Field("zOrderRenderers", &FakePerspectiveObject::zOrderRenderers)
      .Field("wolf", &FakePerspectiveObject::wolf)
      .Field("startScale", &FakePerspectiveObject::startScale)
      .Field("endScale", &FakePerspectiveObject::endScale)
      .Field("wolfAppearProb", &FakePerspectiveObject::wolfAppearProb)
      .Method("Play", &FakePerspectiveObject::Play)
      .Method("FakePerspectiveAction", &FakePerspectiveObject::FakePerspectiveAction)
      .Method("Complete", &FakePerspectiveObject::Complete)
      .Method("DecreaseAllZOrder", &FakePerspectiveObject::DecreaseAllZOrder);
}
