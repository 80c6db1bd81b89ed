#pragma once
// DentistBot: plays the dentist the way a child would, through the pointer only. It reads where
// things are from the live scene (the tools, the targets still to treat, which inputs take
// touches) and presses, drags and holds there; it never calls into the steps.
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "engine/math.h"
#include "harness/bot.h"

#include <string>

namespace dentist_test {

class DentistBot : public harness::Bot {
 public:
  explicit DentistBot(harness::HeadlessWorld& world) : Bot(world) {}

  // Waits in the waiting room until the patient takes touches, then taps it.
  bool ChooseFirstPatient(DentistLobby::ECharacter patient);
  // Plays one treatment from the first tool's arrival to the return to the waiting room.
  bool PlayVisit();

  // The pieces of a visit, for tests that stop half-way.
  bool WaitForTool(DentalCare::ETool tool);
  bool TreatAll(DentalCare::ETool tool);  // the hold stages
  bool ExtractMolars();
  bool PlaceImplants();
  bool WaitForLobby();

 private:
  DentalCare* Care() const;
  DentistLobby* Lobby() const;
};

}  // namespace dentist_test
