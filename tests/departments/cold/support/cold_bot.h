#pragma once
// ColdBot: plays the cold clinic the way a child would, through the pointer only. It reads where
// the thermometer, the ear, the chest, the question marks, the ice pack, the cup and their goals
// are from the live scene and presses, holds and drags there; it never calls into the steps.
#include "harness/bot.h"

namespace cold_test {

class ColdBot : public harness::Bot {
 public:
  using harness::Bot::Bot;

  // The thermometer held in the ear until the reading shows.
  bool MeasureTemperature();
  // The stethoscope held on the chest until it has listened long enough.
  bool Listen();
  // The magnifier swept over every question mark, one drag event each.
  bool FindQuestionMarks();
  bool ApplyIcePack();
  bool GiveWater();
  bool PlayAll();

  // The pieces, for tests that stop half-way.
  bool WaitForThermometer();
  // Presses the thermometer by its grip and moves it so that its tip is at `tip`.
  void GrabThermometerTo(engine::Vec2 tip);
  bool WaitForStethoscope();
  bool WaitForMagnifier();
};

}  // namespace cold_test
