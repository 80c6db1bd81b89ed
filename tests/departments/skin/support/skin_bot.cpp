/*
 * Plays the clinic's steps as presses, glides and taps, waiting before each gesture until the
 * scene takes touches. The steps are only read, for positions, counts and progress, so what
 * happens comes from the pointer. Each action returns false when a wait runs out or its goal is
 * missed, and the longer plays chain them with &&, so the first failure skips the rest. The
 * actions must follow the clinic's order, since each waits for a state that the one before brings
 * about.
 */
#include "support/skin_bot.h"

#include <gtest/gtest.h>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "scene/flash/flash_object.h"

namespace skin_test {

using engine::Vec2;
using Step = SkinApplyMedicine::EMedicineStep;
using Vorlin::Module::Input::UserInput;

namespace {

Vec2 Centre(const engine::Collider* c) {
  const engine::Bounds b = c->WorldBounds();
  return {b.center.x, b.center.y};
}

}  // namespace

SkinMedicalCheck* SkinBot::Check() const { return Find<SkinMedicalCheck>(); }
SkinCareHand* SkinBot::Hand() const { return Find<SkinCareHand>(); }
SkinCareFace* SkinBot::Face() const { return Find<SkinCareFace>(); }
SkinApplyMedicine* SkinBot::Medicine() const { return Find<SkinApplyMedicine>(); }

bool SkinBot::Examine() {
  // Looked up anew at each poll, and null until the examination is running.
  auto glass = [&]() -> UserInput* {
    SkinMedicalCheck* check = Running(Check());
    return check ? check->magnifyGlass.Get() : nullptr;
  };
  if (!Wait([&] { return Ready(glass()); }, "the magnifier to take touches")) return false;
  SkinMedicalCheck* check = Check();
  Press(Where(glass()));
  Glide(Centre(check->patient->CollisionCollider()));
  // Dropping on the patient succeeds at once, so no hover time is spent here.
  Release();
  return Wait([&] { return Running(Hand()) != nullptr; }, "the germ care of the hand");
}

bool SkinBot::FindGerms(SkinCareBase* step) {
  FlashObject* glass = step->magnifyGlass.Get();
  if (!Wait([&] { return Running(step) && Ready(glass->UserInput()); }, "the care's magnifier")) return false;
  // The hand slides in for a second first; the germs ride on it.
  Idle(1.1f);
  Press(Where(glass));
  // The limit turns a germ that cannot be found into a failed result instead of an endless loop.
  for (int tries = 0; tries < 400 && step->FindCount() < int(step->GermList().size()); ++tries) {
    FlashObject* hidden = nullptr;
    // HP is 0 once a germ is found, so anything else is still hidden. This holds only before the
    // wandering starts, when HP is filled again.
    for (auto& germ : step->GermList())
      if (germ && germ->HP != 0) hidden = germ.Get();
    if (!hidden) break;
    // One find per drag event: a small wiggle on the germ makes the next one.
    const Vec2 at = Where(hidden) + Vec2(tries % 2 ? 0.05f : -0.05f, 0);
    Glide(at);
  }
  const bool found = step->FindCount() == int(step->GermList().size());
  EXPECT_TRUE(found) << "every germ found: " << step->FindCount() << " of " << step->GermList().size();
  // Comes after the check but before the return, so the pointer is up even when germs were missed.
  Release();
  return found;
}

bool SkinBot::TapGerms(SkinCareBase* step) {
  auto anyReady = [&] {
    for (auto& germ : step->GermList())
      if (germ && Ready(germ->UserInput())) return true;
    return false;
  };
  if (!Wait(anyReady, "the germs to wander")) return false;
  while (anyReady()) {
    for (auto& germ : step->GermList()) {
      if (!germ || !Ready(germ->UserInput())) continue;
      // Germs move, so the position is read right before the tap, and only one is tapped before
      // the list is scanned again.
      world_.Tap(Where(germ.Get()));
      world_.RunFrames(2);
      break;
    }
    if (!Running(step)) break;
  }
  // The loop also ends when the step stops running, so success is judged by the kills.
  return step->KillCount() == int(step->GermList().size());
}

bool SkinBot::OpenCap() {
  SkinApplyMedicine* medicine = Medicine();
  UserInput* area = medicine->capArea.Get();
  const int turns = medicine->data ? medicine->data->capSpinCount : 1;
  for (int turn = 0; turn < turns; ++turn) {
    if (!Wait([&] { return Ready(area); }, "the cap to take rubbing")) return false;
    const Vec2 at = Centre(area->TouchCollider());
    Press(at);
    // Side to side across the cap's line until the turn starts.
    for (int pass = 0; pass < 40 && Ready(area); ++pass) Glide(at + Vec2(pass % 2 ? -0.6f : 0.6f, 0));
    Release();
    // The area takes no touches while the cap turns. After the last turn the cap is still fading,
    // so callers must wait for the tube themselves.
    if (!Wait([&] { return !medicine->Spinning(); }, "the cap's turn")) return false;
  }
  return true;
}

bool SkinBot::SqueezeCream() {
  SkinApplyMedicine* medicine = Medicine();
  FlashObject* tube = medicine->medicine.Get();
  UserInput* input = tube->UserInput();
  if (!Wait([&] { return Ready(input); }, "the tube to take touches")) return false;
  Press(Centre(input->TouchCollider()));
  Idle(0.4f);  // it turns to pour while held
  // Measured after the tube has turned, since turning moves its collider relative to the finger.
  // With the pointer at (2, 1) and the collider at (1.5, 2), grab is (0.5, -1); for cream at (0,
  // 3) the pointer goes to (0.5, 2) and the collider lands on the cream.
  const Vec2 grab = Pointer() - Centre(tube->CollisionCollider());
  Glide(Where(medicine->cream.Get()) + grab);
  // Read before the release: the tube locks when it touches the cream, not when it is let go.
  const bool squeezed = !Ready(input);
  EXPECT_TRUE(squeezed) << "the tube reached the swab's tip";
  Release();
  return squeezed;
}

bool SkinBot::DabPart(Step part) {
  SkinApplyMedicine* medicine = Medicine();
  FlashObject* swab = medicine->swab.Get();
  UserInput* input = swab->UserInput();
  if (!Wait(
          [&] {
            return medicine->MedicineStep() == part && Ready(input) && !medicine->FindingScarList().empty();
          },
          "the swab and the scars"))
    return false;
  while (!medicine->FindingScarList().empty()) {
    if (!Wait([&] { return Ready(input); }, "the swab to take touches")) return false;
    // Finished scars leave the list, so the front one is the next to do.
    UserInput* scar = medicine->FindingScarList().front().Get();
    Press(Centre(input->TouchCollider()));
    const Vec2 grab = Pointer() - Centre(swab->CollisionCollider());
    Glide(Where(scar) + grab);
    const bool locked = !Ready(input);
    Release();
    // Giving up here matters: the scar would stay at the front and the loop would try it forever.
    if (!locked) {
      ADD_FAILURE() << "the swab did not lock on " << scar->gameObject()->Path();
      return false;
    }
    if (!TapWhenReady(scar, "the scar to take a dab")) return false;
  }
  // The part is cleared only after its sparkle, and the next part cannot start before that.
  return Wait([&] { return medicine->CurrentPart() == nullptr; }, "the part's sparkle to end");
}

// The cap is opened and the cream squeezed twice, once for the hands and once for the face.
bool SkinBot::Treat() {
  if (!Wait([&] { return Running(Medicine()) != nullptr; }, "the treatment")) return false;
  return OpenCap() && SqueezeCream() && DabPart(Step::LeftHand) && DabPart(Step::RightHand) && OpenCap() &&
         SqueezeCream() && DabPart(Step::LeftFace) && DabPart(Step::RightFace);
}

bool SkinBot::PlayVisit() {
  return Examine() && CareFor(Hand()) &&
         Wait([&] { return Running(Face()) != nullptr; }, "the germ care of the face") && CareFor(Face()) &&
         Treat();
}

}  // namespace skin_test
