/*
 * Lets the player walk a pair of characters to a goal by tapping. Each tap refills _walkTime,
 * OnUpdate spends that time on movement, and _goal is set once the end is reached. Story1 and
 * Story6 supply the two positions and the dialogue; their routines open screen input, wait in
 * CWaitGoal, then close it again.
 */
#include "story/story_walk.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/input_manager.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using Vorlin::Module::Input::InputManager;
using namespace story;

// ---------------------------------------------------------------- the shared walk

const StoryData& StoryWalk::Data() const {
  static const StoryData fallback;
  if (data) return *data;
  // The flag belongs to StoryWalk, so Story1 and Story6 together report missing data at most once.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("{}: no StoryData; using the built-in tuning", gameObject()->Path());
  }
  return fallback;
}

void StoryWalk::OnEnable() {
  StoryStep::OnEnable();
  if (UserInput* input = screenInput.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);
  } else {
    engine::LogError("{}: screenInput is missing; the pair cannot be walked", gameObject()->Path());
  }
}

void StoryWalk::OnDisable() {
  // Removes all listeners of the input, not just the one added in OnEnable.
  if (UserInput* input = screenInput.Get()) input->RemoveAllListeners();
  StoryStep::OnDisable();
}

void StoryWalk::SetScreenInteractable(bool interactable) {
  if (UserInput* input = screenInput.Get()) input->SetInteractable(interactable);
}

void StoryWalk::OnClickStartScreen() {
  if (InputManager* input = InputManager::Instance()) {
    const Vec3 at = input->GetInputWorldPosition();
    if (auto* effect = Vorlin::VorlinEffect::Instance())
      effect->ShowBling(engine::Vec2(at.x, at.y), 1.2f, 1.7f, 0, 1, std::nullopt, true);
  }
  // With a duration of 2, a tap at 0.5 seconds left sets the time to 2 again, not 2.5, so rapid
  // tapping cannot store up a long walk.
  _walkTime = Data().walkToHospitalDuration;  // a refill, not a sum
}

void StoryWalk::OnUpdate() {
  // Once the goal is reached nothing here runs, not even the switch back to the stop animation;
  // the step's routine plays that itself after CWaitGoal.
  if (_goal) return;
  FlashObject* pair = character.Get();
  if (_walkTime > 0) {
    _walkTime -= engine::Time::DeltaTime();
    // _isWalking marks the change of state, so the animation starts once per walk instead of
    // restarting every frame.
    if (!_isWalking) {
      SetShown(touchGuide.Get(), false);
      Play(pair, "walk");
      _isWalking = true;
    }
    if (!pair) return;
    engine::Transform* t = pair->transform();
    const Vec3 from = t->Position();
    const Vec3 to = characterEndPosition;
    const Vec3 gap = to - from;
    const float distance = gap.Length();
    const float step = engine::Time::DeltaTime() * Data().walkToHospitalSpeed;
    // Landing exactly on the end when the step covers the gap prevents overshooting and a division
    // by zero at distance 0. With a distance of 2 and a step of 0.06 the pair moves 0.03 of the
    // gap; with 0.05 left it lands on the goal.
    t->SetPosition(step >= distance ? to : from + gap * (step / distance));
    // Only x is compared, so the walk has to run left to right: a pair beginning to the right of
    // the end would count as arrived after its first step.
    if (t->Position().x >= to.x) _goal = true;
  } else if (_isWalking) {
    // The time ran out before the goal, so the hint returns to ask for another tap.
    SetShown(touchGuide.Get(), true);
    Play(pair, "stop");
    _isWalking = false;
  }
}

engine::Routine StoryWalk::CWaitGoal() {
  auto reached = [this] { return _goal; };
  co_await engine::WaitUntil(reached);
}

void StoryWalk::Reflect(engine::TypeBuilder<StoryWalk>& t) {
  t.Base<StoryStep>()
      .Field("data", &StoryWalk::data)
      .Field("screenInput", &StoryWalk::screenInput)
      .Field("character", &StoryWalk::character)
      .Field("touchGuide", &StoryWalk::touchGuide)
      .Field("characterStartPosition", &StoryWalk::characterStartPosition)
      .Field("characterEndPosition", &StoryWalk::characterEndPosition)
      .Method("OnClickStartScreen", &StoryWalk::OnClickStartScreen);
}

// ---------------------------------------------------------------- Story1: to the hospital

Story1::Story1() {
  // The start is where the entrance ends and the tapping begins. From there to the goal is 9.95
  // units, -6.56 to 3.39.
  characterStartPosition = Vec3(-6.56f, 0, 0);
  characterEndPosition = Vec3(3.39f, 0, 0);
}

engine::Routine Story1::CSequence() {
  SetShown(touchGuide.Get(), false);
  SetScreenInteractable(false);
  co_await engine::WaitSeconds(0.5f);

  // The pair walks in under the one caption of the story that cannot be tapped away.
  Caption(0, "went_to_hospital", false);
  Play(character.Get(), "walk");
  if (FlashObject* pair = character.Get()) {
    // With SetSpeedBased the third argument is units per second, not a duration, so the entrance
    // takes longer the farther away the pair was placed.
    engine::Tween enter =
        engine::tween::Move(pair->transform(), characterStartPosition, ENTER_SPEED).SetSpeedBased();
    co_await enter;
  }
  Play(character.Get(), "stop");
  // The caption was started before the entrance and runs beside it; this waits out whatever
  // narration is left before the next line.
  co_await WaitCaptionOver();
  co_await Line(1, "lets_go_thgether");

  SetShown(touchGuide.Get(), true);
  SetScreenInteractable(true);
  // OnUpdate does the walking meanwhile. Input is on only around this wait, so taps cannot move
  // the pair during dialogue.
  co_await CWaitGoal();
  SetShown(touchGuide.Get(), false);
  SetScreenInteractable(false);
  Play(character.Get(), "stop");
  co_await Line(2, "lets_get_in");
  MarkDone();
  NextGame(nullptr, 0.5f);
}

void Story1::Reflect(engine::TypeBuilder<Story1>& t) { t.Base<StoryWalk>(); }

// ---------------------------------------------------------------- Story6: to the pharmacy

Story6::Story6() {
  characterStartPosition = Vec3(-5.83f, 0, 0);
  characterEndPosition = Vec3(3.66f, 0, 0);
}

engine::Routine Story6::CSequence() {
  SetShown(touchGuide.Get(), false);
  SetScreenInteractable(false);
  // There is no entrance in this step: the pair is put at the start at once, before the first
  // pause.
  if (FlashObject* pair = character.Get()) pair->transform()->SetPosition(characterStartPosition);
  Play(character.Get(), "stop");
  co_await engine::WaitSeconds(0.5f);
  co_await Line(0, "go_to_pharm");

  SetShown(touchGuide.Get(), true);
  SetScreenInteractable(true);
  co_await CWaitGoal();
  SetShown(touchGuide.Get(), false);
  SetScreenInteractable(false);
  Play(character.Get(), "stop");
  co_await Line(1, "lets_get_in_pharm");
  MarkDone();
  NextGame(nullptr, 1);
}

void Story6::Reflect(engine::TypeBuilder<Story6>& t) { t.Base<StoryWalk>(); }
