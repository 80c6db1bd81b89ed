#pragma once
// GameBase: the base of every scene step. A department or story scene is a chain of steps, one
// active at a time; each step's component derives from GameBase, which gives it:
//
//   NextGame(root, delay)   hands over after `delay` seconds of game time (at least a frame): this
//                           step's object goes off, `nextGame` comes on, both time scales go back
//                           to 1. A non-null root replaces `nextGame` first, also while a switch is
//                           pending, so the pending switch activates the new root. Further calls
//                           are ignored while a switch is pending or the scene is being left. The
//                           switch waits on the step itself: deactivating the step first drops it,
//                           and the step is ready for a new NextGame when it comes back.
//   NextScene(scene, fade)  leaves the scene, with a 2 s fade to black when asked. Ignored while a
//                           switch is pending; after it, NextGame and NextScene are ignored for good.
//   InterstitialWithFade    opens a visit: an interstitial when the advertising policy says one is
//                           due (then 2 s of game time), one frame, and a 1 s fade-in.
//   TextWithNarration       a caption that lasts as long as its narration (3 s without a key, one
//                           frame for a key without a sound row) plus the box's fade-out; with
//                           canSkip, a press that is not on a UI element skips it from 0.5 s after
//                           the start until its fade-out begins.
//
// Everything a step starts here runs as the step's own routine and stops with its object.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/e_scene.h"
#include "scene/flow/text_box.h"

class GameBase : public engine::Component {
 public:
  static constexpr float FADE_TIME_SCENE = 2;
  static constexpr float FADE_TIME_GAME = 1;
  static constexpr float FADE_TIME_UI = 1;
  static constexpr float TALK_INTERVAL = 0.5f;
  static constexpr float ITEM_SPEED_RETURN = 24;
  static constexpr float ITEM_SPEED_ATTACH = 10;
  static constexpr float PARTICLE_ENDING_DURATION = 3;
  static constexpr float SKIP_INTERVAL = 0.5f;

  // The step that follows (scene data).
  engine::Ref<engine::GameObject> nextGame;

  void NextGame(engine::GameObject* nextGameRoot, float delay);
  void NextScene(EScene nextScene, bool useFade);
  void InterstitialWithFade(std::function<void()> onEnded);

  void TextWithNarration(TextBox* textBox, const std::string& soundKey, bool canSkip);
  // Skips the running caption when skipping is enabled / also when it is not (bound in scene data).
  void SkipTextBox();
  void ForceSkipTextBox();

  // True from TextWithNarration until its caption has been hidden.
  bool IsNarrPlaying() const { return isNarrPlaying_; }

  // The pointer or the tracked finger in world space, z = 0 (zero when no finger is down).
  engine::Vec3 InputPosition() const;

  static void Reflect(engine::TypeBuilder<GameBase>& t);

 protected:
  GameBase() = default;

  // NextScene by scene name, for scenes EScene does not list (the framework's demo).
  void NextSceneByName(const std::string& sceneName, bool useFade);

  engine::Routine CInterstitialWithFade(std::function<void()> onEnded);
  engine::Routine CShowText(engine::Ref<TextBox> textBox, std::string soundKey);
  engine::Routine CCheckSkip();

  bool _changing = false;
  engine::RoutineHandle curNarrCoroutine;
  engine::RoutineHandle curSkipCheckCoroutine;
  engine::Ref<TextBox> curTextBox;
  std::string curNarrKey;
  bool skipEnable = false;

 private:
  class PendingSwitch;
  void Switch();

  bool isNarrPlaying_ = false;
  int guardSerial_ = 0;  // counts the uses of _changing; a dropped switch lifts only its own
};
