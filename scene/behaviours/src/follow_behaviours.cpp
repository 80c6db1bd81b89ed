/*
 * Keeps an object at a distance from another one, rigidly, along x only, or with a smooth lag.
 * Each class reads the target's position in its update and writes its own. The rigid and the
 * smooth follower store their offsets with opposite signs, so the two cannot be exchanged.
 */
#include "scene/behaviours/follow_behaviours.h"

#include "engine/game_object.h"
#include "engine/object.h"

// The offset runs from target to follower. It is also a scene field, so until this is called the
// value from the data applies.
void PositionFollow::CalculateOffset() {
  if (followTarget) offset = transform()->Position() - followTarget->Position();
}

void PositionFollow::OnUpdate() {
  if (engine::Transform* t = followTarget.Get()) {
    transform()->SetPosition(t->Position() + offset);
  } else if (followDestroy) {
    // A target that was never set counts as gone too, so with followDestroy on, such an object is
    // destroyed at its first update.
    engine::Destroy(gameObject());
  }
}

void PositionFollow::Reflect(engine::TypeBuilder<PositionFollow>& t) {
  t.Field("followTarget", &PositionFollow::followTarget)
      .Field("followDestroy", &PositionFollow::followDestroy)
      .Field("offset", &PositionFollow::offset)
      .Method("CalculateOffset", &PositionFollow::CalculateOffset);
}

void PositionFollowX::OnUpdate() {
  engine::Transform* t = target.Get();
  if (!t) return;
  engine::Vec3 p = transform()->Position();
  p.x = t->Position().x + offset;
  transform()->SetPosition(p);
}

void PositionFollowX::Reflect(engine::TypeBuilder<PositionFollowX>& t) {
  t.Field("target", &PositionFollowX::target).Field("offset", &PositionFollowX::offset);
}

// First active is the start here: the offset is taken before the first frame's follow step.
void SmoothFollow::OnStart() {
  // With the target at x 5 and this object at x 3 the offset is 2; when the target moves to 9, the
  // goal is 9 - 2 = 7.
  if (followTarget) _offset = followTarget->Position() - transform()->Position();
}

void SmoothFollow::OnUpdate() {
  if (!followTarget) return;
  // Moves by a fixed share of the gap that is left, so steps shrink as the goal nears.
  transform()->SetPosition(
      engine::Vec3::Lerp(transform()->Position(), followTarget->Position() - _offset, kFollowShare));
}

void SmoothFollow::ImmediateMove() {
  if (followTarget) transform()->SetPosition(followTarget->Position() - _offset);
}

void SmoothFollow::Reflect(engine::TypeBuilder<SmoothFollow>& t) {
  t.Field("followTarget", &SmoothFollow::followTarget).Method("ImmediateMove", &SmoothFollow::ImmediateMove);
}
