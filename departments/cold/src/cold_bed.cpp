/*
 * Runs the treatment at the bed as chains of delayed callbacks, most of them timed by the sound
 * just started. ColdBed keeps its place in nextIdx and moves it on before handing over, so its
 * next OnEnable takes the following branch. ColdIce and ColdWater share one drag pattern:
 * listeners live from enable to disable, a release is judged by distance to a goal, and the item
 * then either snaps there and leads to Success or glides home. Input is off from the release until
 * the item is home again, so no new drag can start in between.
 */
#include "cold/cold_bed.h"

#include "cold_internal.h"
#include "core/input/user_input.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "scene/flash/flash_object.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace cold;

namespace {

// Leaves z out, so a difference in depth cannot spoil a drop: (0, 0, 0) and (1, 1, 5) are about
// 1.41 apart here, which is within a JUDGE_DISTANCE of 2.
float FlatDistance(Vec3 a, Vec3 b) { return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

// ---------------------------------------------------------------- ColdBed

void ColdBed::OnCreate() {
  GameBase::OnCreate();
  nextIdx = 0;
  SetShown(bima, true);
  SetShown(zuna.Get(), false);
}

void ColdBed::OnEnable() {
  GameBase::OnEnable();
  // From 0, UseIcePack sets 1 and DrinkWater sets 2, so three activations give ice, water and
  // sleep. TakeSleep leaves the index at 2.
  switch (ENextPlay(nextIdx)) {
    case ENextPlay::Icepack: UseIcePack(); break;
    case ENextPlay::DrinkWater: DrinkWater(); break;
    case ENextPlay::Sleep: TakeSleep(); break;
    default: break;
  }
}

void ColdBed::UseIcePack() {
  if (bima) bima->PlayAnimation("ice");
  // PlaySound's result serves as the sound's length in seconds, so the callback runs once the line
  // has been heard and a short pause has passed.
  VEM::DelaySec(this, VEM::PlaySound(this, "laydown") + TALK_INTERVAL, [this] {
    // Has to be set before NextGame hands over, because the bed's next OnEnable reads it to choose
    // the branch.
    nextIdx = 1;
    const float length = VEM::PlaySound(this, "fever_care");
    engine::GameObject* ice = nextGames.size() > 0 ? nextGames[0].Get() : nullptr;
    if (!ice) engine::LogError("ColdBed: no ice step in nextGames");
    // The fever_care line has only just started, so its length is passed as the delay and the ice
    // step does not talk over it.
    NextGame(ice, length + TALK_INTERVAL);
  });
}

void ColdBed::DrinkWater() {
  if (bima) bima->PlayAnimation("water");
  VEM::DelaySec(this, VEM::PlaySound(this, "take_medicine") + TALK_INTERVAL, [this] {
    nextIdx = 2;
    engine::GameObject* water = nextGames.size() > 1 ? nextGames[1].Get() : nullptr;
    if (!water) engine::LogError("ColdBed: no water step in nextGames");
    // No delay is needed here: take_medicine was already waited for before this callback ran.
    NextGame(water, 0);
  });
}

void ColdBed::TakeSleep() {
  VEM::DelaySec(this, VEM::PlaySound(this, "take_sleep") + TALK_INTERVAL, [this] {
    // The callbacks nest so that waking starts only after the sleep has ended, and the closing
    // talk only after the waking.
    WentSleep([this] { Wakeup([this] { StartRoutine(CEnding()); }); });
  });
}

// The night fades in over exactly the time that the line and its pause take. Bima and zuna
// therefore change places, and ruvo changes pose, when the screen has reached full dimness and the
// swap is hidden.
void ColdBed::WentSleep(std::function<void()> onEnded) {
  const float length = VEM::PlaySound(this, "went_sleep") + TALK_INTERVAL;
  if (dim) VEM::Fade(dim.Get(), 1, length);
  VEM::DelaySec(this, length, [this, onEnded = std::move(onEnded)] {
    SetShown(bima, false);
    SetShown(zuna.Get(), true);
    if (ruvo) ruvo->PlayAnimation("finish");
    VEM::DelaySec(this, VEM::PlaySound(this, "zzz") + TALK_INTERVAL, onEnded);
  });
}

// Timed to match its tweens: 1 second for the night to lift, 0.5 for the icon to pop, then the
// stars and the smile. Without an icon the pop and the stars are skipped, but the waits still run
// and onEnded is still called.
void ColdBed::Wakeup(std::function<void()> onEnded) {
  if (dim) VEM::Fade(dim.Get(), 0, 1);
  VEM::DelaySec(this, 1, [this, onEnded = std::move(onEnded)] {
    engine::Transform* icon = bedItemUI.Get();
    if (icon) {
      icon->gameObject()->SetActive(true);
      engine::tween::Scale(icon, 1.f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    // Waits out the 0.5 second pop, so the stars burst around an icon that has reached full size.
    VEM::DelaySec(this, 0.5f, [this, icon, onEnded] {
      VEM::PlaySound(this, "common_star_particle");
      if (icon) Vorlin::VorlinEffect::Instance()->ShowStar360(icon->Position(), 1);
      VEM::DelaySec(this, VEM::PlaySound(this, "smile") + TALK_INTERVAL, onEnded);
    });
  });
}

// Plays the closing lines one after another, each waited for with its pause, and only then changes
// scene.
engine::Routine ColdBed::CEnding() {
  for (const char* key : {"how_feel", "well", "almost_well", "thankyou", "ending"}) {
    co_await engine::WaitSeconds(VEM::PlaySound(this, key) + TALK_INTERVAL);
  }
  NextScene(EScene::Ambulance, true);
}

// nextIdx is left out of the list: it is running state that OnCreate sets to 0.
void ColdBed::Reflect(engine::TypeBuilder<ColdBed>& t) {
  t.Base<GameBase>()
      .Field("nextGames", &ColdBed::nextGames)
      .Field("bima", &ColdBed::bima)
      .Field("ruvo", &ColdBed::ruvo)
      .Field("zuna", &ColdBed::zuna)
      .Field("dim", &ColdBed::dim)
      .Field("bedItemUI", &ColdBed::bedItemUI)
      .Method("UseIcePack", &ColdBed::UseIcePack)
      .Method("DrinkWater", &ColdBed::DrinkWater)
      .Method("TakeSleep", &ColdBed::TakeSleep);
}

// ---------------------------------------------------------------- ColdIce

void ColdIce::OnEnable() {
  GameBase::OnEnable();
  // The guide, the hidden row and the pulse are set up once. A later activation only adds the
  // listeners again and repeats the voice line.
  if (_firstActivation) {
    _firstActivation = false;
    SetShown(dragGuide.Get(), true);
    SetShown(uiCanvas.Get(), false);
    if (icepack) VEM::StartScaleLoop(icepack.Get(), 1.1f, 1);
  }
  if (icepack) {
    icepack->onClickStart.AddListener([this] { OnClickStart(); }, this);
    icepack->onDrag.AddListener([this] { OnDrag(); }, this);
    icepack->onClickEnd.AddListener([this] { OnClickEnd(); }, this);
  } else {
    engine::LogError("ColdIce: the ice pack is missing");
  }
  VEM::PlaySound(this, "icepack");
}

void ColdIce::OnDisable() {
  // Pairs with the AddListener calls in OnEnable. Without it, a second activation would leave two
  // sets of listeners and one release would be judged twice.
  if (icepack) icepack->RemoveAllListeners();
  GameBase::OnDisable();
}

void ColdIce::OnClickStart() {
  VEM::PlaySound(this, "touch_icepack");
  // The pulse writes the scale, so it must stop before ApplyIcePack tweens the scale to its goal.
  VEM::StopScaleLoop(icepack.Get());
}

void ColdIce::OnDrag() { SetShown(dragGuide.Get(), false); }

// Input goes off before the judgement. A miss turns it on again when the return tween ends, while
// a hit leaves it off. A missing goal counts as a miss, and the limit is inclusive: a pack at (3,
// 4) with its goal at (3, 6) is exactly 2 away and is applied.
void ColdIce::OnClickEnd() {
  icepack->SetInteractable(false);
  const bool onForehead = icepackGoal && FlatDistance(icepack->transform()->Position(),
                                                      icepackGoal->Position()) <= JUDGE_DISTANCE;
  if (onForehead) {
    ApplyIcePack();
  } else {
    ReturnIcePack();
  }
}

// Needs both icepack and icepackGoal to be set, which OnClickEnd has checked by the time it calls
// this. Three tweens of equal length run side by side, and only the last carries the callback, so
// Success runs once.
void ColdIce::ApplyIcePack() {
  VEM::PlaySound(this, "success_icepack");
  VEM::PlaySound(this, "done_nurse");
  engine::Transform* t = icepack->transform();
  engine::tween::Move(t, icepackGoal->Position(), APPLY_TIME);
  engine::tween::Scale(t, icepackGoalScale, APPLY_TIME);
  // Held as a Ref and tested on completion, so the callback does nothing if the step is gone by
  // then.
  engine::Ref<ColdIce> self(this);
  engine::tween::RotateLocal(t, icepackGoalRotation, APPLY_TIME).OnComplete([self] {
    if (self) self->Success();
  });
}

void ColdIce::ReturnIcePack() {
  VEM::PlaySound(this, "return_icepack");
  // The pulse can restart during the way back because dragging the pack does not alter its scale.
  // The cup, which grows when pressed, has to wait until it is home.
  VEM::StartScaleLoop(icepack.Get(), 1.1f, 1);
  engine::Ref<UserInput> input = icepack;
  engine::tween::Move(icepack->transform(), icepack->StartPosition, RETURN_TIME).OnComplete([input] {
    if (input) input->SetInteractable(true);
  });
}

void ColdIce::Success() {
  SetShown(clearEffect.Get(), true);
  // Comes before fever_down is played, so that narration still running does not overlap it and the
  // new line is not itself cut off.
  Vorlin::Module::Sound::SoundManager::Instance()->StopAllNarr();
  VEM::DelaySec(this, VEM::PlaySound(this, "fever_down"), [this] {
    SetShown(uiCanvas.Get(), true);
    ActiveDoneUI();
    NextGame(nullptr, 0);
  });
}

void ColdIce::ActiveDoneUI() { ShowDoneIcon(this, itemUI.Get()); }

void ColdIce::Reflect(engine::TypeBuilder<ColdIce>& t) {
  t.Base<GameBase>()
      .Field("icepackGoal", &ColdIce::icepackGoal)
      .Field("icepack", &ColdIce::icepack)
      .Field("dragGuide", &ColdIce::dragGuide)
      .Field("clearEffect", &ColdIce::clearEffect)
      .Field("uiCanvas", &ColdIce::uiCanvas)
      .Field("itemUI", &ColdIce::itemUI)
      .Field("icepackGoalRotation", &ColdIce::icepackGoalRotation)
      .Field("icepackGoalScale", &ColdIce::icepackGoalScale)
      .Method("ApplyIcePack", &ColdIce::ApplyIcePack)
      .Method("ReturnIcePack", &ColdIce::ReturnIcePack)
      .Method("Success", &ColdIce::Success)
      .Method("ActiveDoneUI", &ColdIce::ActiveDoneUI);
}

// ---------------------------------------------------------------- ColdWater

void ColdWater::OnEnable() {
  GameBase::OnEnable();
  if (_firstActivation) {
    _firstActivation = false;
    SetShown(dragGuide.Get(), true);
    SetShown(uiCanvas.Get(), false);
    if (cup) VEM::StartScaleLoop(cup.Get(), 1.1f, 1);
  }
  if (auto* input = cup ? cup->UserInput() : nullptr) {
    input->onClickStart.AddListener([this] { OnClickStart(); }, this);
    input->onDrag.AddListener([this] { OnDrag(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEnd(); }, this);
  } else {
    engine::LogError("ColdWater: the cup has no UserInput");
  }
  VEM::PlaySound(this, "give_to_ruvo");
}

void ColdWater::OnDisable() {
  if (auto* input = cup ? cup->UserInput() : nullptr) input->RemoveAllListeners();
  GameBase::OnDisable();
}

void ColdWater::OnClickStart() {
  VEM::PlaySound(this, "touch_cup");
  VEM::StopScaleLoop(cup.Get());
  // Kills by tag, which reaches the cup's scale tweens but not its moves, as those carry no tag. A
  // leftover scale tween would compete with the press growth started next.
  engine::TweenManager::Kill(engine::TweenTag(cup.Get()));
  engine::tween::Scale(cup->transform(), PRESS_SCALE, PRESS_TIME).SetTag(engine::TweenTag(cup.Get()));
}

void ColdWater::OnDrag() { SetShown(dragGuide.Get(), false); }

// A release before PRESS_TIME is up catches the cup still growing, so that tween is killed first.
// On a hit the scale is then left as it stands. On a miss it goes back to 1 while the cup moves
// home, and input returns only at the end of the move.
void ColdWater::OnClickEnd() {
  engine::TweenManager::Kill(engine::TweenTag(cup.Get()));
  auto* input = cup->UserInput();
  input->SetInteractable(false);
  engine::Transform* t = cup->transform();
  engine::Ref<ColdWater> self(this);
  if (cupGoal && FlatDistance(t->Position(), cupGoal->Position()) <= JUDGE_DISTANCE) {
    engine::tween::Move(t, cupGoal->Position(), APPLY_TIME).OnComplete([self] {
      if (self) self->Success();
    });
    return;
  }
  VEM::PlaySound(this, "return_cup");
  // The scale goes first, so it has reached 1 when the move's end starts the pulse from there.
  engine::tween::Scale(t, 1.f, RETURN_TIME).SetTag(engine::TweenTag(cup.Get()));
  engine::Ref<FlashObject> cupRef = cup;
  engine::tween::Move(t, input->StartPosition, RETURN_TIME).OnComplete([cupRef] {
    if (!cupRef) return;
    VEM::StartScaleLoop(cupRef.Get(), 1.1f, 1);
    if (auto* in = cupRef->UserInput()) in->SetInteractable(true);
  });
}

// Runs on fixed times, not on sound lengths: 2 seconds of pouring, then the nurse's line with the
// cup fading for 1 second inside a further wait of 2. The done icon and NextGame therefore come 4
// seconds after the drop.
void ColdWater::Success() {
  VEM::PlaySound(this, "drinking");
  if (ruvo) ruvo->PlayFrom(0);
  if (cup) cup->PlayAnimation("pour");
  VEM::DelaySec(this, 2, [this] {
    VEM::PlaySound(this, "done_nurse");
    SetShown(clearEffect.Get(), true);
    if (cup) VEM::FadeChildren(cup.Get(), 0, 1);
    VEM::DelaySec(this, 2, [this] {
      SetShown(uiCanvas.Get(), true);
      ActiveDoneUI();
      NextGame(nullptr, 0);
    });
  });
}

void ColdWater::ActiveDoneUI() { ShowDoneIcon(this, itemUI.Get()); }

void ColdWater::Reflect(engine::TypeBuilder<ColdWater>& t) {
  t.Base<GameBase>()
      .Field("cupGoal", &ColdWater::cupGoal)
      .Field("cup", &ColdWater::cup)
      .Field("dragGuide", &ColdWater::dragGuide)
      .Field("clearEffect", &ColdWater::clearEffect)
      .Field("uiCanvas", &ColdWater::uiCanvas)
      .Field("ruvo", &ColdWater::ruvo)
      .Field("itemUI", &ColdWater::itemUI)
      .Method("Success", &ColdWater::Success)
      .Method("ActiveDoneUI", &ColdWater::ActiveDoneUI);
}
