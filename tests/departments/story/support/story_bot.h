#pragma once
// StoryBot: plays the hospital story's games the way a child would, through the pointer only. It
// reads where things are from the live scene (the screen inputs, the thermometer and Wexo, the
// spots still to listen at, the wanted medicines on the shelf) and taps, drags and holds there.
#include "harness/bot.h"
#include "story/story_shelf.h"
#include "story/story_stethoscope.h"
#include "story/story_walk.h"
#include "story/temperature.h"

namespace story_test {

class StoryBot : public harness::Bot {
 public:
  using harness::Bot::Bot;

  // Taps until the pair has arrived; false when the walk never takes touches or never ends.
  bool Walk(StoryWalk& step);
  // Drags the thermometer onto Wexo and holds it there until the reading is done.
  bool MeasureTemperature(Temperature& popup);
  // Listens at every spot with a full hold each, lifting the finger between spots.
  bool Listen(Story4& step);
  // Scrolls the shelf to each wanted medicine in turn and taps it.
  bool FindMedicines(Story8& step);

  // The point where a tap lands on the screen input and nothing else.
  engine::Vec2 tapPoint{0, -3.6f};
};

}  // namespace story_test
