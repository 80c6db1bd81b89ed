#pragma once
// CoreTestScene: drives the core test scene, a small room where every core service shows itself.
// A friend waits beside a bed, pulsing; the child drags it onto the bed. A drop near the bed
// snaps it there with the star burst, a jingle and praise, then the screen fades out and in and
// the friend is back for another go; a drop elsewhere sends it back with a soft buzz. Narration
// speaks in the game language, and the buttons switch the language (the texts follow), swap the
// music, knock, start and stop a ticking loop, fade the screen and call the native side.
#include <string>

#include "core/input/user_input.h"
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/ui/text.h"

class CoreTestScene : public engine::Component {
 public:
  engine::Ref<Vorlin::Module::Input::UserInput> patient;  // the draggable friend
  engine::Ref<engine::GameObject> bedSpot;                // where the friend lies on the bed
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> hintText;
  engine::Ref<engine::ui::Text> languageText;
  engine::Ref<engine::ui::Text> nativeText;
  float judgeDistance = 1.5f;  // world units between the friend and the bed spot on release

  // Bound to the buttons.
  void ToggleLanguage();
  void ToggleMusic();
  void PlayKnock();
  void ToggleTicking();
  void PlayFade();
  void CallNative();

  // Friends put to bed so far; the native side's closed advertisements.
  int Successes() const { return successes_; }
  int AdsClosed() const { return adsClosed_; }

  static void Reflect(engine::TypeBuilder<CoreTestScene>& t);

 protected:
  void OnStart() override;

 private:
  void UpdateTexts();
  void InviteDrag();
  void OnGrab();
  void OnDrop();
  void Success();
  void Miss();
  void ResetPatient();

  std::string hintKey_ = "coretest_drag_hint";
  std::string music_ = "bgm_core";
  int successes_ = 0;
  int adsClosed_ = 0;
  bool ticking_ = false;
};
