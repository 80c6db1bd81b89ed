/*
 * Plays dentist visits by pointer: each step polls the live scene through Wait until a condition
 * holds, then presses, glides or taps at the position Where gives. PlayVisit chains the stages in
 * their fixed order, and the first one that fails ends the visit with false. The stages share
 * pointer_, which is set to the grabbed piece before each press so that the following Glide starts
 * from there.
 */
#include "support/dentist_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "scene/flash/flash_object.h"

namespace dentist_test {

using engine::Vec2;
using ETool = DentalCare::ETool;
using Vorlin::Module::Input::UserInput;

namespace {

// Covers just the four hold tools. Extract and None give null, and TreatAll dereferences the
// result, so it must be called with one of these four.
const std::vector<engine::Ref<FlashObject>>* TargetsOf(const DentalCare& care, ETool tool) {
  switch (tool) {
    case ETool::Sterilizer: return &care.TargetGerms();
    case ETool::WaterFloss: return &care.TargetDirties();
    case ETool::Drill: return &care.TargetCavities();
    case ETool::Filler: return &care.TargetFillers();
    default: return nullptr;
  }
}

// The first target the tool still has to treat.
FlashObject* NextTarget(const std::vector<engine::Ref<FlashObject>>& targets) {
  // Empty refs and targets at 0 HP are skipped, so calling this again after each treatment moves
  // on through the list; null means nothing is left to treat.
  for (auto& t : targets)
    if (t && t->HP != 0) return t.Get();
  return nullptr;
}

}  // namespace

// Looked up afresh on each call, so the waits notice a treatment that appears later. Finding one
// does not mean it is running, hence the separate IsActiveAndEnabled checks.
DentalCare* DentistBot::Care() const { return engine::GameObject::FindObjectOfType<DentalCare>(true); }
DentistLobby* DentistBot::Lobby() const { return engine::GameObject::FindObjectOfType<DentistLobby>(true); }

bool DentistBot::ChooseFirstPatient(DentistLobby::ECharacter patient) {
  const size_t i = static_cast<size_t>(patient);
  auto ready = [&] {
    DentistLobby* lobby = Lobby();
    // The index is checked on each poll, so a patient outside the list ends as a failed wait and
    // not as a bad access.
    if (!lobby || !lobby->IsActiveAndEnabled() || i >= lobby->characters.size()) return false;
    FlashObject* who = lobby->characters[i].Get();
    UserInput* input = who ? who->UserInput() : nullptr;
    return input && input->IsActiveAndEnabled() && input->Interactable();
  };
  if (!Wait(ready, "the patient to take touches")) return false;
  world_.Tap(Where(Lobby()->characters[i].Get()));
  return true;
}

bool DentistBot::WaitForTool(ETool tool) {
  return Wait(
      [&] {
        DentalCare* care = Care();
        return care && care->IsActiveAndEnabled() && care->CurrentTool() == tool && care->screenInput &&
               care->screenInput->Interactable();
      },
      "the " + engine::Registry::EnumName(tool) + " to be ready");
}

bool DentistBot::TreatAll(ETool tool) {
  if (!WaitForTool(tool)) return false;
  DentalCare* care = Care();
  // The tool rests where it arrived; pressing right on it keeps its tip under the finger.
  pointer_ = Where(care->tools[static_cast<size_t>(tool)].Get());
  world_.Press(pointer_);
  const auto& targets = *TargetsOf(*care, tool);
  // One press serves the whole list: the finger stays down from target to target and lifts after
  // the last one, or when a wait fails.
  while (FlashObject* target = NextTarget(targets)) {
    Glide(Where(target));
    engine::Ref<FlashObject> held(target);
    // A target that has gone away counts as treated, just like one whose HP reached 0.
    if (!Wait([&] { return !held || held->HP == 0; }, "a target to be treated")) {
      world_.Release();
      return false;
    }
  }
  world_.Release();
  return true;
}

bool DentistBot::ExtractMolars() {
  if (!Wait([&] { return Care() && Care()->IsActiveAndEnabled() && Care()->CurrentTool() == ETool::Extract; },
            "the forceps"))
    return false;
  DentalCare* care = Care();
  for (auto& ref : care->TargetMolars()) {
    FlashObject* molar = ref.Get();
    // Molars already out are passed over.
    if (!molar || !molar->gameObject()->ActiveInHierarchy()) continue;
    UserInput* molarInput = molar->UserInput();
    // An interactable molar is already gripped, so it goes straight to pulling.
    if (!molarInput->Interactable()) {
      // Grip it: the forceps over the molar until it is held.
      if (!Wait([&] { return care->screenInput->Interactable(); }, "the forceps to be ready")) return false;
      pointer_ = Where(care->tools[static_cast<size_t>(ETool::Extract)].Get());
      world_.Press(pointer_);
      Glide(Where(molar));
      const bool gripped = Wait([&] { return molarInput->Interactable(); }, "the molar to be gripped");
      world_.Release();
      if (!gripped) return false;
    }
    // Pull it up and towards the middle until it comes out.
    engine::Ref<FlashObject> held(molar);
    while (held && held->gameObject()->ActiveInHierarchy()) {
      if (!Wait(
              [&] { return !held || !held->gameObject()->ActiveInHierarchy() || molarInput->Interactable(); },
              "the molar to take the next pull"))
        return false;
      if (!held || !held->gameObject()->ActiveInHierarchy()) break;
      // Read again for each pull, because the previous one may have moved the molar.
      const Vec2 at = Where(molar);
      // The sideways step is at most 0.3 and at most half the distance to x = 0, so a pull never
      // crosses the middle: from x = -0.4 it goes to -0.2, from x = 1 to 0.7.
      const float inward =
          at.x < 0 ? std::min(0.3f, std::abs(at.x) / 2) : -std::min(0.3f, std::abs(at.x) / 2);
      pointer_ = at;
      world_.Press(pointer_);
      Glide(at + Vec2(inward, 0.5f));
      world_.Release();
      // Without this wait the loop could start another pull on the state left over from this one.
      if (!Wait([&] { return !molarInput->Interactable() || !held->gameObject()->ActiveInHierarchy(); },
                "the pull to count"))
        return false;
    }
  }
  return true;
}

bool DentistBot::PlaceImplants() {
  if (!Wait([&] { return Care()->CurrentTool() == ETool::None; }, "the forceps to go")) return false;
  DentalCare* care = Care();
  const auto& implants = care->TargetImplants();
  for (size_t i = 0; i < implants.size(); ++i) {
    UserInput* implant = implants[i].Get();
    if (!implant) continue;
    if (!Wait([&] { return implant->IsActiveAndEnabled() && implant->Interactable(); },
              "an implant to be offered"))
      return false;
    engine::GameObject* socket = nullptr;
    // Searched again for each implant, since the active lines can change as implants are seated;
    // with several active, the last in the list is used.
    for (auto& s : care->molarPlaceLines)
      if (s && s->ActiveInHierarchy()) socket = s.Get();
    if (!socket) {
      ADD_FAILURE() << "no socket left for implant " << i;
      return false;
    }
    pointer_ = Where(implant);
    world_.Press(pointer_);
    // The two extra frames apply to this drag alone and are taken off before the wait below, so a
    // failed return cannot leave them in place.
    moveFrames += 2;
    Glide(Where(socket->transform()));
    moveFrames -= 2;
    world_.Release();
    if (!Wait([&] { return care->ImplantCount() >= int(i) + 1; }, "the implant to be seated")) return false;
  }
  return true;
}

bool DentistBot::WaitForLobby() {
  return Wait([&] { return Lobby() && Lobby()->IsActiveAndEnabled(); }, "the waiting room");
}

bool DentistBot::PlayVisit() {
  if (!Wait([&] { return Care() && Care()->IsActiveAndEnabled(); }, "the treatment")) return false;
  // Copied before the first stage, so the choice of branch does not depend on later changes to the
  // static.
  const auto patient = DentistLobby::SelectCharacter;
  const bool extract = patient == DentistLobby::ECharacter::Ruvo || patient == DentistLobby::ECharacter::Bima;
  if (!TreatAll(ETool::Sterilizer) || !TreatAll(ETool::WaterFloss) || !TreatAll(ETool::Drill)) return false;
  if (extract) {
    if (!ExtractMolars() || !PlaceImplants()) return false;
  } else if (!TreatAll(ETool::Filler)) {
    return false;
  }
  return WaitForLobby();
}

}  // namespace dentist_test
