/*
 * Moves a hand from one point to another and back, once or without end. BuildPass lays one round
 * trip into a fresh sequence; RubLoop repeats it and Rub appends a hiding step. The position is
 * computed from the elapsed time that PassClock hands over.
 */
#include "scene/guides/guide_hand_rub.h"

#include "engine/game_object.h"

void Guide_HandRub::OnStart() {
  if (loopOnAwake) StartRoutine(CStartLoop());
}

engine::Routine Guide_HandRub::CStartLoop() {
  co_await engine::WaitSeconds(awakeDelay);
  RubLoop();
}

engine::Sequence Guide_HandRub::BuildPass() {
  engine::Transform* i = icon.Get();
  // An unset field returns before BeginActionSequence, so an earlier sequence is left as it was.
  if (!Require(i, "icon") || !Require(dest1.Get(), "dest1") || !Require(dest2.Get(), "dest2")) return {};
  // Read once when the sequence is built: a loop keeps these points even if dest1 or dest2 moves
  // later.
  const engine::Vec3 from = dest1->Position(), to = dest2->Position();
  const float half = animTime / 2;
  engine::Sequence seq = BeginActionSequence();
  // At 0 of every pass: the loop rewinds to here, so the hand is shown and placed again.
  seq.AppendCallback([this, from] {
    engine::Transform* hand = icon.Get();
    SetShown(hand, true);
    isActionPlaying = true;
    if (hand) hand->SetPosition(from);
  });
  // To dest2 over the first half, back to dest1 over the second, each leg eased.
  seq.Append(PassClock(animTime, [this, from, to, half](float t) {
    engine::Transform* hand = icon.Get();
    if (!hand) return;
    // With animTime 2 each leg lasts 1 s: t = 1 still belongs to the first leg and ends it, while
    // t = 1.5 is half the time of the way back.
    hand->SetPosition(t <= half ? engine::Vec3::Lerp(from, to, LegProgress(t, half))
                                : engine::Vec3::Lerp(to, from, LegProgress(t - half, half)));
  }));
  return seq;
}

void Guide_HandRub::RubLoop() { BuildPass().SetLoops(-1, engine::LoopType::Restart); }

void Guide_HandRub::Rub() {
  BuildPass().AppendCallback([this] {
    SetShown(icon.Get(), false);
    isActionPlaying = false;
  });
}

void Guide_HandRub::Reflect(engine::TypeBuilder<Guide_HandRub>& t) {
  t.Base<Guide>()
      .Field("icon", &Guide_HandRub::icon)
      .Field("dest1", &Guide_HandRub::dest1)
      .Field("dest2", &Guide_HandRub::dest2)
      .Field("animTime", &Guide_HandRub::animTime)
      .Field("loopOnAwake", &Guide_HandRub::loopOnAwake)
      .Field("awakeDelay", &Guide_HandRub::awakeDelay)
      .Method("Rub", &Guide_HandRub::Rub)
      .Method("RubLoop", &Guide_HandRub::RubLoop);
}
