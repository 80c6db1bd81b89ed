/*
 * Plays the scene by polling the live steps and moving the pointer, holding no state about the
 * game's progress. Each stage waits until its step is active and its input takes touches, then
 * taps or drags, and hands back false as soon as a wait fails. PlayVisit chains the stages with
 * &&, so nothing after a failed stage is tried. They have to run in visit order, because each one
 * waits for what the one before it leaves behind. onMoment, when set, is called in passing,
 * between two waits.
 */
#include "support/emergency_bot.h"

#include <gtest/gtest.h>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "scene/ui/smooth_slider.h"

namespace emergency_test {

using engine::Vec2;

namespace {

Vec2 XY(engine::Vec3 p) { return {p.x, p.y}; }

}  // namespace

EmergencyIntro* EmergencyBot::Intro() { return Find<EmergencyIntro>(); }
EmergencyMove* EmergencyBot::Move() { return Find<EmergencyMove>(); }
EmergencyRun* EmergencyBot::Run() { return Find<EmergencyRun>(); }
EmergencyBed* EmergencyBot::BedStep() { return Find<EmergencyBed>(); }
EmergencyCare* EmergencyBot::CareStep() { return Find<EmergencyCare>(); }
EmergencyEnding* EmergencyBot::Ending() { return Find<EmergencyEnding>(); }

// The selected character's enum value is the index into characterCares, so that list has to follow
// the enum's order. A negative value becomes a huge size_t and fails the range check like one past
// the end. The result stays null until the chosen treatment itself is active, which lets callers
// poll it.
EmergencyCareBase* EmergencyBot::CurrentTreatment() {
  EmergencyCare* care = CareStep();
  const size_t i = static_cast<size_t>(EmergencyIntro::SelectCharacter);
  if (!Active(care) || i >= care->characterCares.size()) return nullptr;
  EmergencyCareBase* treatment = care->characterCares[i].Get();
  return Active(treatment) ? treatment : nullptr;
}

bool EmergencyBot::PlayScene() {
  for (int visit = 0; visit < EmergencyEnding::VISIT_COUNT; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    if (!PlayVisit()) return false;
  }
  return WaitForHospital();
}

bool EmergencyBot::PlayVisit() {
  return TakePatientOut() && PlayBedRun() && TapDoctor() && PlayTreatment() && WaitForThanks();
}

bool EmergencyBot::TakePatientOut() {
  if (!Wait([] { return Active(Intro()) && Ready(Intro()->bed.Get()); }, "the bed to take touches")) return false;
  EmergencyIntro* intro = Intro();
  UserInput* bed = intro->bed.Get();
  // One press is held for the whole pull. The loop allows 40 steps, so 20 world units at the
  // default bedStep of 0.5.
  Press(Where(bed));
  // Leftwards a step at a time, as a finger pulls, until the bed snaps out.
  for (int i = 0; i < 40 && bed->Interactable(); ++i) Glide(pointer_ + Vec2(-bedStep, 0));
  Release();
  // An input that has stopped taking touches is the sign that the bed snapped out.
  if (bed->Interactable()) {
    ADD_FAILURE() << "the bed never came out of the ambulance";
    return false;
  }
  return true;
}

bool EmergencyBot::PlayBedRun() {
  if (!Wait([] { return Active(Run()) && Ready(Run()->screenInput.Get()); }, "the bed run")) return false;
  EmergencyRun* run = Run();
  // Half a push between taps, so the next one lands before the push runs out: a 1 s push is
  // renewed about every 0.5 s.
  const float pause = run->data ? run->data->moveFrontDurtion * 0.5f : 0.25f;
  // Keep the bed pushed forward, where the first aid falls, until the gauge is full.
  const float limit = patience * 3;
  // Counts the idle pauses only, not time spent inside Tap.
  float spent = 0;
  while (Ready(run->screenInput.Get())) {
    if (run->gauge && run->gauge->IsFullCharged()) break;
    if (spent > limit) {
      ADD_FAILURE() << "the gauge did not fill in " << limit << " s";
      return false;
    }
    world_.Tap(pushPoint);
    Idle(pause);
    spent += pause;
  }
  // The loop also ends when the screen stops taking touches, so the full gauge still has to be
  // confirmed here.
  if (!Wait([&] { return run->gauge && run->gauge->IsFullCharged(); }, "the gauge to fill")) return false;
  if (onMoment) onMoment(Moment::BedRunFull);
  return Wait([] { return Active(BedStep()); }, "the doctor's step");
}

bool EmergencyBot::TapDoctor() {
  if (!Wait([] { return Active(BedStep()) && Ready(BedStep()->tumbel.Get()); }, "the doctor to take touches"))
    return false;
  world_.Tap(Where(BedStep()->tumbel.Get()));
  return true;
}

bool EmergencyBot::PlayTreatment() {
  if (!Wait([] { return CurrentTreatment() != nullptr; }, "the treatment")) return false;
  EmergencyCareBase* treatment = CurrentTreatment();
  // The treatment's concrete type picks the routine; a new kind of treatment needs its own branch
  // here or the visit fails below.
  if (auto* bandage = dynamic_cast<Bandage*>(treatment)) return PlayBandage(*bandage);
  if (auto* cream = dynamic_cast<Cream*>(treatment)) return PlayCream(*cream);
  if (auto* gips = dynamic_cast<Gips*>(treatment)) return PlayGips(*gips);
  ADD_FAILURE() << "a treatment the bot does not know";
  return false;
}

bool EmergencyBot::PlayBandage(Bandage& care) {
  UserInput* cotton = care.cotton.Get();
  if (!Wait([&] { return Ready(cotton); }, "the cotton")) return false;
  DragPiece(cotton, XY(care.cottonWetPosition));
  // Readiness alone says nothing about the dip, so Wet is awaited as well.
  if (!Wait([&] { return care.Wet() && Ready(cotton); }, "the cotton to be dipped")) return false;
  DragPiece(cotton, XY(care.cottonCreamPosition));
  UserInput* roll = care.roll.Get();
  if (!Wait([&] { return Ready(roll); }, "the bandage roll")) return false;
  // Hold the roll over the head until the bandage is wound.
  DragPiece(roll, XY(care.headArea->WorldBounds().center), false);
  // The finger is still down here. It is lifted even when the wait fails, so no press leaks into
  // later input.
  const bool wound = Wait([&] { return !roll->Interactable(); }, "the bandage to be wound");
  Release();
  return wound && WaitForSuccess(care, "the bandage's success");
}

bool EmergencyBot::PlayCream(Cream& care) {
  UserInput* tube = care.medicine.Get();
  if (!Wait([&] { return Ready(tube); }, "the ointment tube")) return false;
  DragPiece(tube, XY(care.medicineGoalPosition));
  UserInput* aid = care.bandage.Get();
  if (!Wait([&] { return Ready(aid); }, "the band-aid")) return false;
  DragPiece(aid, XY(care.cream->Position()));
  return WaitForSuccess(care, "the band-aid's success");
}

bool EmergencyBot::PlayGips(Gips& care) {
  for (const auto& [input, where] : {std::pair{care.gipsLeft.Get(), care.leftPosition},
                                     std::pair{care.gipsRight.Get(), care.rightPosition}}) {
    // A plain copy for the lambda below, since C++17 does not let a lambda capture a structured
    // binding.
    UserInput* half = input;
    if (!Wait([&] { return Ready(half); }, "a cast half")) return false;
    DragPiece(half, XY(where));
  }
  UserInput* ice = care.icepack.Get();
  if (!Wait([&] { return Ready(ice); }, "the ice pack")) return false;
  DragPiece(ice, XY(care.icepackGoalPosition));
  return WaitForSuccess(care, "the cast's success");
}

bool EmergencyBot::WaitForSuccess(EmergencyCareBase& care, const std::string& what) {
  engine::Ref<EmergencyCareBase> ref(&care);
  if (!Wait([&] { return ref && ref->successEffect && ref->successEffect->ActiveInHierarchy(); }, what)) return false;
  if (onMoment) onMoment(Moment::Treated);
  return Wait([&] { return !Active(ref.Get()); }, "the treatment to end");
}

bool EmergencyBot::WaitForThanks() {
  if (!Wait([] { return Active(Ending()); }, "the thanks")) return false;
  EmergencyEnding* ending = Ending();
  // The thanks are over when the count passes this value, say from 1 to 2, or when the ending
  // closes before a poll sees the rise. If the count had already gone up before this line, only
  // the closing ends the wait.
  const int counted = ending->Count();
  if (!Wait([&] { return !Active(Ending()) || Ending()->Count() > counted; }, "the patient's thanks")) return false;
  if (onMoment) onMoment(Moment::ThanksOver);
  return Wait([] { return !Active(Ending()); }, "the end of the thanks");
}

bool EmergencyBot::WaitForHospital() {
  return Wait([] { return engine::SceneManager::ActiveSceneName() == "Hospital"; }, "the hospital story");
}

}  // namespace emergency_test
