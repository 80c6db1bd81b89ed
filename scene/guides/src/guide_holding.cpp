/*
 * Runs the icon's scale through a repeating sequence of grow, shrink, stay and reset. OnStart
 * resets the scale and may start a routine that waits before calling HoldingLoop; a direct call
 * skips that wait and replaces the running sequence. One clock drives both scaling legs.
 */
#include "scene/guides/guide_holding.h"

#include "engine/game_object.h"

void Guide_Holding::OnStart() {
  if (engine::Transform* i = icon.Get()) i->SetLocalScale(engine::Vec3::One());
  if (loopOnAwake) StartRoutine(CStartLoop());
}

engine::Routine Guide_Holding::CStartLoop() {
  co_await engine::WaitSeconds(awakeDelay);
  HoldingLoop();
}

void Guide_Holding::HoldingLoop() {
  engine::Transform* i = icon.Get();
  if (!Require(i, "icon")) return;
  // These copies are captured by the clock, so a change to the fields takes effect only at the
  // next HoldingLoop call.
  const float grow = increaseTime, shrink = decreaseTime;
  const float big = increaseEndSacleValue, small = decreaseEndScaleValue;
  engine::Sequence seq = BeginActionSequence();
  seq.AppendCallback([this] {
    SetShown(icon.Get(), true);
    isActionPlaying = true;
  });
  // Grows from 1 over increaseTime, then shrinks over decreaseTime, each leg eased.
  seq.Append(PassClock(grow + shrink, [this, grow, shrink, big, small](float t) {
    engine::Transform* ring = icon.Get();
    if (!ring) return;
    // With the defaults, t = 1 opens the second leg at progress 0, which gives 1.2, and t = 4 ends
    // it at 0.8. With increaseTime 0 the first leg is never chosen.
    const float s = t < grow ? engine::math::LerpUnclamped(1, big, LegProgress(t, grow))
                             : engine::math::LerpUnclamped(big, small, LegProgress(t - grow, shrink));
    ring->SetLocalScale({s, s, s});
  }));
  // The shrink ends at increaseTime + decreaseTime; the small hold lasts decreaseTime + holdingTime.
  seq.AppendInterval(decreaseTime + holdingTime)
      .AppendCallback([this] {
        // The next pass grows from 1, so the scale is put back here; the icon stays shown.
        if (engine::Transform* ring = icon.Get()) ring->SetLocalScale(engine::Vec3::One());
        isActionPlaying = false;
      })
      .SetLoops(-1, engine::LoopType::Restart);
}

void Guide_Holding::Reflect(engine::TypeBuilder<Guide_Holding>& t) {
  t.Base<Guide>()
      .Field("icon", &Guide_Holding::icon)
      .Field("increaseTime", &Guide_Holding::increaseTime)
      .Field("holdingTime", &Guide_Holding::holdingTime)
      .Field("decreaseTime", &Guide_Holding::decreaseTime)
      .Field("increaseEndSacleValue", &Guide_Holding::increaseEndSacleValue)
      .Field("decreaseEndScaleValue", &Guide_Holding::decreaseEndScaleValue)
      .Field("loopOnAwake", &Guide_Holding::loopOnAwake)
      .Field("awakeDelay", &Guide_Holding::awakeDelay)
      .Method("HoldingLoop", &Guide_Holding::HoldingLoop);
}
