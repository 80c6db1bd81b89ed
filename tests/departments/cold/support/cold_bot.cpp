/*
 * Turns each step of the visit into a wait followed by a press, a glide and a release. The Wait
 * methods poll the live scene until a piece takes touches, and the actions build on them and
 * report failure as false. The steps open one after another, so the actions have to be called in
 * the order PlayAll() uses. The holds lift the finger even when their wait fails, so the next
 * action does not start with the pointer down.
 */
#include "support/cold_bot.h"

#include <gtest/gtest.h>

#include "cold/cold_bed.h"
#include "cold/cold_exam.h"
#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "scene/flash/flash_object.h"

namespace cold_test {

using engine::Vec2;
using Vorlin::Module::Input::UserInput;

namespace {


Vec2 Centre(const engine::Collider* c) {
  const engine::Bounds b = c->WorldBounds();
  return {b.center.x, b.center.y};
}

}  // namespace

bool ColdBot::WaitForThermometer() {
  return Wait(
      [] {
        auto* step = Find<ColdTempurature>();
        return step && step->tempurature && Ready(step->tempurature->UserInput());
      },
      "the thermometer");
}

// Looks the step up without a null check, so WaitForThermometer() must have succeeded first. The
// pointer stays down afterwards; the caller releases it.
void ColdBot::GrabThermometerTo(Vec2 tip) {
  FlashObject* thermometer = Find<ColdTempurature>()->tempurature.Get();
  UserInput* input = thermometer->UserInput();
  const Vec2 grip = Centre(input->TouchCollider());
  Press(grip);
  // Keeps the offset between finger and thermometer: gripped at (1, 0) with its position at (3,
  // 1), a tip target of (5, 5) sends the pointer to (3, 4).
  Glide(grip + (tip - Where(thermometer)));
}

bool ColdBot::MeasureTemperature() {
  if (!WaitForThermometer()) return false;
  auto* step = Find<ColdTempurature>();
  GrabThermometerTo(Centre(step->ruvoEar.Get()));
  // The finger has to stay down until the reading shows, because letting go early empties the
  // gauge.
  const bool done = Wait([step] { return step->tempuratureResult->ActiveSelf(); }, "the reading");
  Release();
  return done;
}

bool ColdBot::WaitForStethoscope() {
  return Wait([] { return Find<ColdExamine>() && Ready(Find<ColdExamine>()->screenInput.Get()); },
              "the stethoscope");
}

bool ColdBot::Listen() {
  if (!WaitForStethoscope()) return false;
  auto* step = Find<ColdExamine>();
  Press(Where(step->ruvoBody.Get()));
  // The step closes its screen input once it has heard enough, which serves as the end signal
  // here.
  const bool done = Wait([step] { return !step->screenInput->Interactable(); }, "the stethoscope to finish");
  Release();
  return done;
}

bool ColdBot::WaitForMagnifier() {
  return Wait(
      [] {
        auto* step = Find<ColdExamine>();
        // The same component also runs the stethoscope, so its stage is checked as well as the
        // lens.
        return step && step->Step() == ColdExamine::EStep::Mouth && Ready(step->magnify->UserInput());
      },
      "the magnifier");
}

bool ColdBot::FindQuestionMarks() {
  if (!WaitForMagnifier()) return false;
  auto* step = Find<ColdExamine>();
  FlashObject* lens = step->magnify.Get();
  const Vec2 grab = Where(lens);
  Press(grab);
  // Found marks leave the list, so the front is read again each round. Ten rounds keep a mark that
  // never goes from looping forever.
  for (int guard = 0; guard < 10 && !step->questionMarkList.empty(); ++guard) {
    const Vec2 mark = Where(step->questionMarkList.front().Get());
    Glide(mark);
    World().MoveTo(mark + Vec2{0.05f, 0.05f});  // one more drag event over it
  }
  Release();
  if (!step->questionMarkList.empty()) {
    ADD_FAILURE() << step->questionMarkList.size() << " question marks left";
    return false;
  }
  return true;
}

bool ColdBot::ApplyIcePack() {
  auto* step = Find<ColdIce>();
  if (!Wait([step] { return Active(step); }, "the ice pack step")) return false;
  if (!DragWhenReady(step->icepack.Get(), Where(step->icepackGoal.Get()), "the ice pack")) return false;
  return true;
}

bool ColdBot::GiveWater() {
  auto* step = Find<ColdWater>();
  if (!Wait([step] { return Active(step); }, "the water step")) return false;
  return DragWhenReady(step->cup->UserInput(), Where(step->cupGoal.Get()), "the cup");
}

bool ColdBot::PlayAll() {
  // Stops at the first action that fails. The night needs no touch, so after the water it only
  // waits for the next scene.
  return MeasureTemperature() && Listen() && FindQuestionMarks() && ApplyIcePack() && GiveWater() &&
         Wait([] { return engine::SceneManager::ActiveSceneName() == "Ambulance"; }, "the ambulance");
}

}  // namespace cold_test
