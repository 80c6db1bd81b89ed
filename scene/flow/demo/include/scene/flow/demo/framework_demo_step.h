#pragma once
// FrameworkDemoStep: the one step kind of the framework's demo scenes, so that a scene can be
// put together from scene data alone. On each enable it optionally opens with InterstitialWithFade
// and waits for the fade-in, raises onBegin and shows its caption. Its task, if it has one, is a
// hold (holdTimer runs while the hold target is pressed, as scene data binds it, and feeds
// `gauge`, whose OnFullCharged is bound to TaskDone) or a drop (dragPiece released within
// dropDistance of dropSpot). Once the task is done and the caption is over it raises onDone and
// hands over: NextScene by name when nextSceneName is set, else NextGame after nextDelay.
#include <string>

#include "core/input/user_input.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"
#include "scene/flow/text_box.h"
#include "scene/guides/timer.h"
#include "scene/ui/smooth_slider.h"

class FrameworkDemoStep : public GameBase {
 public:
  engine::Ref<TextBox> caption;
  std::string narrationKey;
  bool canSkip = true;
  bool openWithFade = false;

  engine::Ref<Timer> holdTimer;
  engine::Ref<SmoothSlider> gauge;

  engine::Ref<Vorlin::Module::Input::UserInput> dragPiece;
  engine::Ref<engine::GameObject> dropSpot;
  float dropDistance = 1.5f;

  float nextDelay = 0.5f;
  std::string nextSceneName;

  engine::Event<> onBegin;
  engine::Event<> onDone;
  engine::Event<> onDropped;  // the piece landed on the spot
  engine::Event<> onMissed;   // released elsewhere

  void TaskDone();
  bool IsTaskDone() const { return taskDone_; }

  static void Reflect(engine::TypeBuilder<FrameworkDemoStep>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine CPlay();
  void Drop();
  bool HasTask() const { return static_cast<bool>(holdTimer) || static_cast<bool>(dragPiece); }

  bool taskDone_ = false;
  bool opened_ = true;
  engine::ListenerId dropListener_ = 0;
};
