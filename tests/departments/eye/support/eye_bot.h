#pragma once
// EyeBot: plays the eye clinic the way a child would, through the pointer only. It reads where
// things are from the live scene (the tools, the dirt, hearts and eyes still to do, which inputs
// take touches) and presses, drags, holds and taps there; it never calls into the steps.
#include "engine/math.h"
#include "eye/eye_care.h"
#include "eye/eye_lobby.h"
#include "eye/eye_medical_check.h"
#include "harness/bot.h"

namespace eye_test {

class EyeBot : public harness::Bot {
 public:
  explicit EyeBot(harness::HeadlessWorld& world) : Bot(world) {}

  // Waits in the waiting room until the patient takes touches, then touches it.
  bool ChoosePatient(EyeLobby::ECharacter patient);
  // The examination: the flashlight onto the doctor, then the doctor held until the gauge is full.
  bool HandOverFlashlight();
  bool HoldDoctor();
  bool Examine() { return HandOverFlashlight() && HoldDoctor(); }
  // The treatment's four stages, each from the tool's arrival to its last target.
  bool FindDirt();
  bool BlowDirtAway();
  bool DabHearts();
  bool DropEyes();
  bool Treat() { return FindDirt() && BlowDirtAway() && DabHearts() && DropEyes(); }

  EyeLobby* Lobby() const;
  EyeMedicalCheck* Check() const;
  EyeCare* Care() const;

  // Presses a tool where it takes touches (the middle of its touch area) and remembers how far
  // that is from the tool's working point, so GlideTip brings the working point onto a target.
  void Grab(FlashObject* tool);
  void GlideTip(engine::Vec2 target) { Glide(target + grab_); }
  // Waits until the treatment's current tool is `tool` and `piece` takes touches.
  bool WaitForTool(EyeCare::ETool tool, FlashObject* piece);

 private:
  engine::Vec2 grab_;
};

}  // namespace eye_test
