#pragma once
// DentistBot: plays the dentist the way a child would, through the pointer only. It reads where
// things are from the live scene (the tools, the targets still to treat, which inputs take
// touches) and presses, drags and holds there; it never calls into the steps.
#include "dentist/dental_care.h"
#include "dentist/dentist_lobby.h"
#include "engine/math.h"
#include "harness/headless_world.h"

#include <string>

namespace dentist_test {

class DentistBot {
 public:
  explicit DentistBot(harness::HeadlessWorld& world) : world_(world) {}

  // Waits in the waiting room until the patient takes touches, then taps it.
  bool ChooseFirstPatient(DentistLobby::ECharacter patient);
  // Plays one treatment from the first tool's arrival to the return to the waiting room.
  bool PlayVisit();
  // The same up to the last stage's success, before the ending.
  bool PlayStages();

  // The pieces of a visit, for tests that stop half-way.
  bool WaitForTool(DentalCare::ETool tool);
  bool TreatAll(DentalCare::ETool tool);  // the hold stages
  bool ExtractMolars();
  bool PlaceImplants();
  bool WaitForLobby();

  // Frames a gesture takes from one place to the next.
  int moveFrames = 6;
  // Game seconds any single wait may take before the bot gives up (and the test fails).
  float patience = 40;

 private:
  DentalCare* Care() const;
  DentistLobby* Lobby() const;
  // Moves the held pointer from where it is to `to` in moveFrames steps.
  void Glide(engine::Vec2 to);
  bool Wait(const std::function<bool()>& condition, const std::string& what);

  harness::HeadlessWorld& world_;
  engine::Vec2 pointer_;
};

}  // namespace dentist_test
