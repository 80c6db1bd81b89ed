#pragma once
// EmergencyBot: plays the emergency room the way a child would, through the pointer only. It
// reads where things are from the live scene (the bed, the doctor, the treatment's pieces, which
// inputs take touches) and presses, drags and taps there; it never calls into the steps.
//
// PlayScene plays the whole scene from its load to the hand-over, so a test of the whole loop of
// departments can use it as it stands; the pieces are public for tests that stop half-way.
#include "emergency/emergency_care.h"
#include "emergency/emergency_intro.h"
#include "emergency/emergency_run.h"
#include "emergency/emergency_steps.h"
#include "engine/math.h"
#include "harness/bot.h"

#include <functional>
#include <string>

namespace emergency_test {

class EmergencyBot : public harness::Bot {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  explicit EmergencyBot(harness::HeadlessWorld& world) : Bot(world) {}

  // The endings a child sees and hears, for a test to check as they happen.
  enum class Moment {
    BedRunFull,  // the gauge has just filled
    Treated,     // the treatment's success shows
    ThanksOver,  // the patient has said thanks; the visit is counted
  };
  std::function<void(Moment)> onMoment;

  // From the scene's load (it may still be fading in) through three visits until the hospital
  // story is the active scene.
  bool PlayScene();
  // One visit: from the ambulance's arrival to the end of the thanks.
  bool PlayVisit();

  // The pieces of a visit, in order.
  bool TakePatientOut();  // drags the bed out of the ambulance
  bool PlayBedRun();      // pushes the bed until the gauge is full
  bool TapDoctor();
  bool PlayTreatment();   // whichever treatment the patient gets
  bool PlayBandage(Bandage& care);
  bool PlayCream(Cream& care);
  bool PlayGips(Gips& care);
  // Until the thanks are over: the next visit's intro has begun, or the scene is being left.
  bool WaitForThanks();
  bool WaitForHospital();
  // Waits for the treatment's success, tells onMoment, then waits until the treatment is over.
  bool WaitForSuccess(EmergencyCareBase& care, const std::string& what);

  // Presses on the piece where it takes touches and glides the finger so that the piece's own
  // position ends at `to`; lets go unless `release` is false.

  // The steps of the live scene (null when the scene has none).
  static EmergencyIntro* Intro();
  static EmergencyMove* Move();
  static EmergencyRun* Run();
  static EmergencyBed* BedStep();
  static EmergencyCare* CareStep();
  static EmergencyEnding* Ending();
  static EmergencyCareBase* CurrentTreatment();

  // Where the bot taps to push the bed: the floor at the lower right, clear of the gauge.
  engine::Vec2 pushPoint{5.5f, -2.5f};
  // Each drag step of the bed, world units.
  float bedStep = 0.5f;
};

}  // namespace emergency_test
