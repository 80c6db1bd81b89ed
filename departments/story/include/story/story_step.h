#pragma once
// StoryStep: what every step of the hospital story shares. A step runs its sequence once, from
// the moment its object first becomes active, and hands over to the next step with NextGame. A
// line shows a skippable narrated caption in one of the step's boxes (each box carries the text
// of one line) and waits until the caption is gone.
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"
#include "scene/flow/text_box.h"

#include <vector>

class FlashObject;

class StoryStep : public GameBase {
 public:
  std::vector<engine::Ref<TextBox>> textBoxes;

  // Set once the sequence has run to its hand-over (tests read it).
  bool SequenceDone() const { return _sequenceDone; }

  static void Reflect(engine::TypeBuilder<StoryStep>& t);

 protected:
  void OnStart() override;
  // The step's own sequence; the default start runs it.
  virtual engine::Routine CSequence() = 0;

  // A caption in textBoxes[box] with its narration, and the wait until it is over. A missing box
  // still plays the narration's length as a silent caption, so the story goes on.
  engine::Routine Line(int box, const char* key);
  void Caption(int box, const char* key, bool canSkip);
  engine::Routine WaitCaptionOver();
  TextBox* Box(int box) const;

  void MarkDone() { _sequenceDone = true; }

 private:
  bool _sequenceDone = false;
};

namespace story {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(FlashObject* flash, bool shown);
void Play(FlashObject* flash, const char* animation);
void Still(FlashObject* flash, const char* image);
void StopSound(const char* key);

}  // namespace story
