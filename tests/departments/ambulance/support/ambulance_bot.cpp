/*
 * Plays the scene by repeating one pattern: wait until a step is active and its input is ready,
 * move the pointer, then wait for the visible result. A visit chains the drive, the first aid and
 * the doors in that order, and a false from one of them ends the run. Steps are looked up in the
 * live scene, with positions read just before they are used. Along the way onMoment is called
 * while the state it reports is still on screen, before the bot waits for the next step.
 */
#include "support/ambulance_bot.h"

#include <gtest/gtest.h>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"

#include <algorithm>

namespace ambulance_test {

using engine::Vec2;

namespace {

Vec2 XY(engine::Vec3 p) { return {p.x, p.y}; }

}  // namespace

AmbulanceIntro* AmbulanceBot::Intro() { return Find<AmbulanceIntro>(); }
AmbulanceReady* AmbulanceBot::ReadyStep() { return Find<AmbulanceReady>(); }
AmbulanceDrive* AmbulanceBot::Drive() { return Find<AmbulanceDrive>(); }
AmbulanceArrive* AmbulanceBot::Arrive() { return Find<AmbulanceArrive>(); }
AmbulanceRide* AmbulanceBot::Ride() { return Find<AmbulanceRide>(); }

// The selected character's enum value is the index into the arrival's cares. Null covers an
// inactive arrival, an index past the list and a care not yet begun or already over, so callers
// can poll this.
CareBase* AmbulanceBot::CurrentCare() {
  AmbulanceArrive* arrive = Arrive();
  const size_t i = static_cast<size_t>(AmbulanceIntro::SelectCharacter);
  if (!Active(arrive) || i >= arrive->cares.size()) return nullptr;
  CareBase* care = arrive->cares[i].Get();
  return Active(care) ? care : nullptr;
}

bool AmbulanceBot::PlayScene() {
  for (int visit = 0; visit < AmbulanceIntro::CHARACTER_COUNT; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    if (!PlayVisit()) return false;
  }
  return WaitForEmergency();
}

bool AmbulanceBot::PlayVisit() { return PlayDrive() && PlayCare() && ShutDoors(); }

void AmbulanceBot::SteerOnce() {
  AmbulanceDrive* drive = Drive();
  if (!drive || !drive->ambulance || !drive->carGenerator || !Ready(drive->screenInput.Get())) return;
  const float lineY = drive->lineDivide ? drive->lineDivide->Position().y : -1.94f;
  const float ambulanceX = drive->ambulance->transform()->Position().x;
  // Uses the target lane, not the current height, so a switch still in progress counts as done and
  // is not tapped for again.
  const bool onTop = drive->To().y > lineY;
  const float speed = drive->data ? drive->data->extraCarSpeed : 6;
  // Cars closer than this reach the ambulance before a lane switch is over, with room to spare.
  const float window = speed * 0.6f + 1.5f;
  bool wrongAhead = false, wrongOther = false, boostOther = false;
  for (const auto& ref : drive->carGenerator->activeList) {
    FlashObject* car = ref.Get();
    if (!car || car->HP == 0 || !car->gameObject()->ActiveInHierarchy()) continue;
    const float dx = car->transform()->Position().x - ambulanceX;
    if (dx <= 0 || dx >= window) continue;
    const bool carOnTop = car->transform()->Position().y > lineY;
    const bool wrong = car->gameObject()->CompareTag("Wrong");
    const bool boost = car->gameObject()->CompareTag("Correct");
    // A boost car in the ambulance's own lane needs no note, since staying put already meets it.
    if (carOnTop == onTop)
      wrongAhead |= wrong;
    else {
      wrongOther |= wrong;
      boostOther |= boost;
    }
  }
  // An obstacle in the other lane rules out a switch, even towards a boost. With obstacles in both
  // lanes the bot stays and takes the crash.
  if ((wrongAhead && !wrongOther) || (boostOther && !wrongOther)) {
    world_.Tap(Vec2(0, onTop ? lineY - 1.5f : lineY + 1.5f));
    ++laneTaps;
  }
}

bool AmbulanceBot::PlayDrive() {
  if (!Wait([] { return Active(Drive()) && Ready(Drive()->screenInput.Get()); }, "the drive")) return false;
  AmbulanceDrive* drive = Drive();
  const float limit = patience * 3;
  float spent = 0;
  while (!drive->Finished()) {
    if (spent > limit) {
      ADD_FAILURE() << "the drive did not end in " << limit << " s";
      return false;
    }
    if (steer) SteerOnce();
    world_.RunFrames(1);
    // Time is counted in frames of 1/30 s, not read from the game clock, so boosts and slowdowns
    // do not stretch or shrink the limit.
    spent += 1.0f / 30;
  }
  if (onMoment) onMoment(Moment::Arrived);
  return Wait([] { return Active(Arrive()); }, "the arrival");
}

bool AmbulanceBot::PlayCare() {
  if (!Wait([] { return CurrentCare() != nullptr; }, "the first aid")) return false;
  CareBase* care = CurrentCare();
  if (auto* bima = dynamic_cast<CareBima*>(care)) return PlayBima(*bima);
  if (auto* ruvo = dynamic_cast<CareRuvo*>(care)) return PlayRuvo(*ruvo);
  if (auto* zuna = dynamic_cast<CareZuna*>(care)) return PlayZuna(*zuna);
  if (auto* mibu = dynamic_cast<CareMibu*>(care)) return PlayMibu(*mibu);
  ADD_FAILURE() << "a first aid the bot does not know";
  return false;
}

bool AmbulanceBot::PlayBima(CareBima& care) {
  UserInput* tube = care.medicine ? care.medicine->UserInput() : nullptr;
  if (!Wait([&] { return Ready(tube); }, "the cream")) return false;
  // The false keeps the finger down at the end of the drag; the Release that follows lifts it.
  DragPiece(tube, XY(care.applyMedicine->transform()->Position()), false);
  Release();
  UserInput* plaster = care.bandage.Get();
  if (!Wait([&] { return Ready(plaster); }, "the plaster")) return false;
  DragPiece(plaster, XY(care.applyBandage->transform()->Position()));
  return WaitForSuccess(care);
}

bool AmbulanceBot::PlayRuvo(CareRuvo& care) {
  UserInput* input = care.characterInput.Get();
  if (!Wait([&] { return Ready(input); }, "Ruvo to take touches")) return false;
  Press(Where(input));
  // The finger stays down until the input stops taking touches. The result is kept so that Release
  // runs even when the wait fails.
  const bool wound = Wait([&] { return !input->Interactable(); }, "the bandage to be wound");
  Release();
  return wound && WaitForSuccess(care);
}

bool AmbulanceBot::PlayZuna(CareZuna& care) {
  UserInput* swab = care.swab.Get();
  if (!Wait([&] { return Ready(swab); }, "the swab")) return false;
  DragPiece(swab, XY(care.applySwab->transform()->Position()));
  UserInput* bandage = care.bandage.Get();
  if (!Wait([&] { return Ready(bandage); }, "the bandage")) return false;
  DragPiece(bandage, XY(care.applyBandage->transform()->Position()));
  return WaitForSuccess(care);
}

bool AmbulanceBot::PlayMibu(CareMibu& care, float pause) {
  for (const auto& ref : care.dragItemList) {
    UserInput* plaster = ref.Get();
    if (!Wait([&] { return Ready(plaster); }, "a plaster")) return false;
    // The front spot is read afresh for each plaster, because the list can change as plasters are
    // applied.
    if (care.applyList.empty() || !care.applyList.front()) {
      ADD_FAILURE() << "a plaster with no free spot left";
      return false;
    }
    DragPiece(plaster, XY(care.applyList.front()->transform()->Position()));
    if (pause > 0) Idle(pause);
  }
  return WaitForSuccess(care);
}

bool AmbulanceBot::WaitForSuccess(CareBase& care) {
  // A Ref, not the plain reference, is polled, so the waits can still tell if the care is
  // destroyed meanwhile.
  engine::Ref<CareBase> ref(&care);
  if (!Wait([&] { return ref && ref->successEffect && ref->successEffect->ActiveInHierarchy(); },
            "the first aid's success"))
    return false;
  if (onMoment) onMoment(Moment::Treated);
  return Wait([&] { return !Active(ref.Get()); }, "the first aid to end");
}

bool AmbulanceBot::ShutDoors() {
  if (!Wait([] { return Active(Ride()); }, "the ride")) return false;
  AmbulanceRide* ride = Ride();
  // Taken before a door is touched, so the check after the loop can demand a rise of exactly one.
  const int cleared = ride->ClearCount();
  std::vector<FlashObject*> doors;
  for (const auto& d : ride->doors)
    if (d) doors.push_back(d.Get());
  std::sort(doors.begin(), doors.end(), [](FlashObject* a, FlashObject* b) {
    return a->transform()->Position().x < b->transform()->Position().x;
  });
  for (FlashObject* door : doors) {
    UserInput* input = door->UserInput();
    if (!Wait([&] { return Ready(input); }, "a door to take touches")) return false;
    engine::Collider* area = input->TouchCollider();
    const Vec2 start = area ? XY(area->WorldBounds().center) : Where(door);
    // A door left of x = 0 is pushed right and the others left, so both move towards the middle.
    const float towards = door->transform()->Position().x < 0 ? 0.5f : -0.5f;
    Press(start);
    // At most 7 steps of 0.5, or 3.5 units in all. The glide ends early once the door stops taking
    // touches, which is how the bot knows it has shut.
    for (int step = 0; step < 7 && input->Interactable(); ++step) Glide(pointer_ + Vec2(towards, 0));
    Release();
    if (input->Interactable()) {
      ADD_FAILURE() << "a door did not shut";
      return false;
    }
  }
  if (ride->ClearCount() != cleared + 1) {
    ADD_FAILURE() << "the visit was not counted when both doors shut";
    return false;
  }
  if (onMoment) onMoment(Moment::DoorsShut);
  // After an earlier visit the ride goes inactive; after the last one the scene may already have
  // changed. Ride() is looked up again on each poll because the old pointer may not outlive that
  // change.
  return Wait([] { return !Active(Ride()) || engine::SceneManager::ActiveSceneName() == "Emergency"; },
              "the ride to end");
}

bool AmbulanceBot::WaitForEmergency() {
  return Wait([] { return engine::SceneManager::ActiveSceneName() == "Emergency"; }, "the emergency room");
}

}  // namespace ambulance_test
