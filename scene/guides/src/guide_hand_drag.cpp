/*
 * Shows a hand that travels from `start` to `to`, hides and sets out again. Play starts CLoop,
 * which waits awakeDelay and then calls Pass for each trip. Pass sets isActionPlaying and the last
 * step of its sequence clears it, which is what CLoop waits for.
 */
#include "scene/guides/guide_hand_drag.h"

#include "engine/game_object.h"
#include "engine/log.h"

void Guide_HandDrag::OnCreate() {
  if (engine::Transform* pivot = transform()->Find("pivot")) icon = pivot;
}

void Guide_HandDrag::OnStart() {
  if (loopOnAwake) Play();
}

void Guide_HandDrag::Play() {
  if (!gameObject()->ActiveInHierarchy()) {
    engine::LogWarning("Guide_HandDrag on \"{}\": Play while the guide is inactive does nothing", gameObject()->Path());
    return;
  }
  // If the old routine kept running, the flag cleared by KillActionSequence would look to it like
  // a finished trip and start another.
  StopRoutine(loop_);
  if (isActionPlaying) SetShown(icon.Get(), false);
  KillActionSequence();
  loop_ = StartRoutine(CLoop());
}

engine::Routine Guide_HandDrag::CLoop() {
  co_await engine::WaitSeconds(awakeDelay);
  while (Pass()) co_await engine::WaitUntil([this] { return !isActionPlaying; });
}

bool Guide_HandDrag::Pass() {
  engine::Transform* i = icon.Get();
  if (!Require(i, "icon") || !Require(start.Get(), "start") || !Require(to.Get(), "to")) return false;
  engine::Sequence seq = BeginActionSequence();
  SetShown(i, true);
  i->SetPosition(start->Position());
  // Set here and not in a sequence step, because CLoop tests the flag once Pass has returned.
  isActionPlaying = true;
  // Both ends are read once per trip, so a target that moves meanwhile counts from the next trip.
  seq.AppendInterval(moveStartDelay)
      .Append(engine::tween::Move(i, to->Position(), moveTime))
      .AppendInterval(moveEndDelay)
      .AppendCallback([this] {
        SetShown(icon.Get(), false);
        isActionPlaying = false;
      });
  return true;
}

void Guide_HandDrag::Reflect(engine::TypeBuilder<Guide_HandDrag>& t) {
  t.Base<Guide>()
      .Field("icon", &Guide_HandDrag::icon)
      .Field("start", &Guide_HandDrag::start)
      .Field("to", &Guide_HandDrag::to)
      .Field("moveTime", &Guide_HandDrag::moveTime)
      .Field("moveStartDelay", &Guide_HandDrag::moveStartDelay)
      .Field("moveEndDelay", &Guide_HandDrag::moveEndDelay)
      .Field("loopOnAwake", &Guide_HandDrag::loopOnAwake)
      .Field("awakeDelay", &Guide_HandDrag::awakeDelay)
      .Method("Play", &Guide_HandDrag::Play);
}
