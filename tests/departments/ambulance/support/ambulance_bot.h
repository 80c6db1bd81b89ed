#pragma once
// AmbulanceBot: plays the ambulance the way a child would, through the pointer only. It reads
// where things are from the live scene (the lanes, the cars coming, the dressings and their
// spots, the doors) and taps, drags and holds there; it never calls into the steps.
//
// PlayScene plays the whole scene from its load to the hand-over, so a test of the whole loop of
// departments can use it as it stands; the pieces are public for tests that stop half-way.
#include "ambulance/ambulance_care.h"
#include "ambulance/ambulance_drive.h"
#include "ambulance/ambulance_steps.h"
#include "engine/math.h"
#include "harness/bot.h"

#include <functional>
#include <string>

namespace ambulance_test {

class AmbulanceBot : public harness::Bot {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  explicit AmbulanceBot(harness::HeadlessWorld& world) : Bot(world) {}

  // The endings a child sees and hears, for a test to check as they happen.
  enum class Moment {
    Arrived,    // the gauge is full and the ambulance races off
    Treated,    // the first aid's success shows
    DoorsShut,  // the second door has shut; the visit is counted
  };
  std::function<void(Moment)> onMoment;

  // Whether the drive is steered at all: a bot that never steers still gets there.
  bool steer = true;
  // Lane switches the bot made in this scene.
  int laneTaps = 0;

  // From the scene's load through four visits until the emergency room is the active scene.
  bool PlayScene();
  bool PlayVisit();

  bool PlayDrive();
  bool PlayCare();
  bool PlayBima(CareBima& care);
  bool PlayRuvo(CareRuvo& care);
  bool PlayZuna(CareZuna& care);
  bool PlayMibu(CareMibu& care, float pause = 0.8f);
  bool WaitForSuccess(CareBase& care);
  bool ShutDoors();
  bool WaitForEmergency();

  // Presses on the piece where it takes touches and glides the finger so that the piece's own
  // position ends at `to`; lets go unless `release` is false.
  // One frame of the drive: a look at the cars and, when needed, a tap on the other lane.
  void SteerOnce();

  static AmbulanceIntro* Intro();
  static AmbulanceReady* ReadyStep();
  static AmbulanceDrive* Drive();
  static AmbulanceArrive* Arrive();
  static AmbulanceRide* Ride();
  // The first-aid game being played, or null.
  static CareBase* CurrentCare();
};

}  // namespace ambulance_test
