#pragma once
// CutScene: plays a full-screen frame animation and then loads the next scene through the
// ChangeScene on the same object.
//
// At creation it takes the first clip controller in its tree, puts the clip on the sorting layer
// "CutScene" and gives it the cut scene's loopMode. At its first frame it plays the clip without
// rewinding. A looping clip ends the cut scene at its first wrap; a clip that plays once ends it
// `delay` seconds (a tween delay) after it stops, if the cut scene is still active then. The close
// and skip buttons, bound to Finish in scene data, end it at once. Finish makes both buttons
// non-interactable and asks ChangeScene.LoadScene, which loads at most once, so a button and the
// clip's end together still load once.
//
// Scene-data fields: "loopMode" ("Once"/"Loop"), "btnClose", "btnSkip", "delay". Bound by name:
// Finish.
#include "engine/anim/clip_playback.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/tween.h"

namespace engine {
class FrameClipController;
namespace ui {
class Button;
}
}  // namespace engine

class CutScene : public engine::Component {
 public:
  static constexpr const char* CutSceneLayerName = "CutScene";

  engine::ClipLoopMode loopMode = engine::ClipLoopMode::Once;
  engine::Ref<engine::FrameClipController> _clip;  // the first in the object's tree, found at creation
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnSkip;
  float delay = 0;

  void Finish();

  static void Reflect(engine::TypeBuilder<CutScene>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnStopPlaying();

  engine::ListenerId rewoundListener_ = 0;
  engine::ListenerId stoppedListener_ = 0;
  engine::Tween finishDelay_;
  bool reportedNoChanger_ = false;
};
