/*
 * Plays the frame clip found in the object's tree, then asks the ChangeScene component on the same
 * object to load the next scene. OnCreate finds and sets up the controller, OnStart starts it and
 * subscribes to its events, and OnDestroy drops both subscriptions and the pending delay. A rewind
 * leads to Finish at once and a stop leads there after `delay`; Finish can also be called by name.
 */
#include "scene/guides/cut_scene.h"

#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"

#include <string>

namespace {

// The scene changer lives with the scene loader, which registers it by name; the cut scene only
// needs its LoadScene.
engine::Component* FindChangeScene(engine::GameObject* g) {
  for (size_t i = 0; i < g->ComponentCount(); ++i) {
    engine::Component* c = g->ComponentAt(i);
    if (c->IsDestroyed()) continue;
    const engine::TypeInfo* type = engine::Registry::TypeOf(*c);
    if (type && type->name == "ChangeScene") return c;
  }
  return nullptr;
}

}  // namespace

void CutScene::OnCreate() {
  _clip = GetComponentInChildren<engine::FrameClipController>(true);
  engine::FrameClipController* controller = _clip.Get();
  if (!controller) {
    engine::LogError("CutScene on \"{}\" has no clip controller in its tree", gameObject()->Path());
    return;
  }
  controller->loopMode = loopMode;
  if (engine::FrameClip* clip = controller->Clip()) clip->SetSortingLayerName(CutSceneLayerName);
}

void CutScene::OnStart() {
  engine::FrameClipController* controller = _clip.Get();
  if (!controller) return;
  controller->Play(false);
  // The listener handles are kept because OnDestroy removes the subscriptions by them.
  rewoundListener_ = controller->rewound.AddListener([this] { Finish(); }, this);
  stoppedListener_ = controller->stopped.AddListener([this] { OnStopPlaying(); }, this);
}

void CutScene::OnDestroy() {
  finishDelay_.Kill();
  if (engine::FrameClipController* controller = _clip.Get()) {
    controller->rewound.RemoveListener(rewoundListener_);
    controller->stopped.RemoveListener(stoppedListener_);
  }
}

void CutScene::OnStopPlaying() {
  // A stop heard while the object is inactive starts no delay, so it leads to no scene change.
  if (!gameObject()->ActiveInHierarchy()) return;
  // A second stop restarts the wait, so at most one delayed Finish is pending.
  finishDelay_.Kill();
  finishDelay_ = engine::tween::After(delay, [this] { Finish(); });
  finishDelay_.SetLink(engine::Ref<CutScene>(this));
}

void CutScene::Finish() {
  if (engine::ui::Button* b = btnClose.Get()) b->SetInteractable(false);
  if (engine::ui::Button* b = btnSkip.Get()) b->SetInteractable(false);
  engine::Component* changer = FindChangeScene(gameObject());
  if (!changer) {
    // Finish can be reached more than once, for example by a rewind and a later stop; the flag
    // keeps the missing changer to one log line.
    if (!reportedNoChanger_)
      engine::LogError("CutScene on \"{}\" has no ChangeScene beside it; no scene follows", gameObject()->Path());
    reportedNoChanger_ = true;
    return;
  }
  std::string error;
  if (!engine::Registry::Invoke(*changer, "LoadScene", {}, &error))
    engine::LogError("CutScene on \"{}\": ChangeScene.LoadScene failed: {}", gameObject()->Path(), error);
}

void CutScene::Reflect(engine::TypeBuilder<CutScene>& t) {
  t.Field("loopMode", &CutScene::loopMode)
      .Field("btnClose", &CutScene::btnClose)
      .Field("btnSkip", &CutScene::btnSkip)
      .Field("delay", &CutScene::delay)
      .Method("Finish", &CutScene::Finish);
}
