/*
 * Sweeps a mask downwards while the icon is shown, once or without end. BuildSweep lays the
 * timeline that both share; PlayLoop adds a pause and repeats it, while Play adds a last step that
 * hides the icon.
 */
#include "scene/guides/guide_cut.h"

#include "engine/game_object.h"

void Guide_Cut::OnStart() {
  if (loopOnAwake) StartRoutine(CStartLoop());
}

engine::Routine Guide_Cut::CStartLoop() {
  co_await engine::WaitSeconds(awakeDelay);
  PlayLoop();
}

engine::Sequence Guide_Cut::BuildSweep() {
  engine::Transform* m = mask.Get();
  // Checked before BeginActionSequence, so an unset field leaves an earlier sequence untouched.
  if (!Require(icon.Get(), "icon") || !Require(m, "mask")) return {};
  engine::Sequence seq = BeginActionSequence();
  // Placing the mask is a step of the sequence, so each restart begins from the top again.
  seq.AppendCallback([this] {
    isActionPlaying = true;
    SetShown(icon.Get(), true);
    if (engine::Transform* top = mask.Get()) top->SetLocalPosition({0, height, 0});
  });
  // The move is relative to that top: with height 2 the mask starts at 2, travels -4 and ends at
  // -2.
  seq.AppendInterval(moveStartDelay)
      .Append(engine::tween::MoveLocalY(m, -2 * height, moveTime).SetRelative())
      .AppendInterval(moveEndDelay);
  return seq;
}

void Guide_Cut::PlayLoop() { BuildSweep().AppendInterval(loopDelay).SetLoops(-1, engine::LoopType::Restart); }

// The one pass sweeps the same way as the loop; moving the mask up from the top would reveal
// nothing.
void Guide_Cut::Play() {
  BuildSweep().AppendCallback([this] {
    SetShown(icon.Get(), false);
    isActionPlaying = false;
  });
}

void Guide_Cut::Reflect(engine::TypeBuilder<Guide_Cut>& t) {
  t.Base<Guide>()
      .Field("icon", &Guide_Cut::icon)
      .Field("mask", &Guide_Cut::mask)
      .Field("moveTime", &Guide_Cut::moveTime)
      .Field("loopDelay", &Guide_Cut::loopDelay)
      .Field("moveStartDelay", &Guide_Cut::moveStartDelay)
      .Field("moveEndDelay", &Guide_Cut::moveEndDelay)
      .Field("loopOnAwake", &Guide_Cut::loopOnAwake)
      .Field("awakeDelay", &Guide_Cut::awakeDelay)
      .Field("height", &Guide_Cut::height)
      .Method("Play", &Guide_Cut::Play)
      .Method("PlayLoop", &Guide_Cut::PlayLoop);
}
