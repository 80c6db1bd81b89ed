/*
 * Runs one demo step as a routine, CPlay, started on each enable. The hold and drop tasks do not
 * advance the step themselves: they end in TaskDone, which sets a flag that CPlay waits on
 * together with the caption. OnUpdate only mirrors the hold timer on the gauge.
 */
#include "scene/flow/demo/framework_demo_step.h"

#include <utility>

#include "engine/log.h"
#include "engine/math.h"

void FrameworkDemoStep::Reflect(engine::TypeBuilder<FrameworkDemoStep>& t) {
  t.Base<GameBase>()
      .Field("caption", &FrameworkDemoStep::caption)
      .Field("narrationKey", &FrameworkDemoStep::narrationKey)
      .Field("canSkip", &FrameworkDemoStep::canSkip)
      .Field("openWithFade", &FrameworkDemoStep::openWithFade)
      .Field("holdTimer", &FrameworkDemoStep::holdTimer)
      .Field("gauge", &FrameworkDemoStep::gauge)
      .Field("dragPiece", &FrameworkDemoStep::dragPiece)
      .Field("dropSpot", &FrameworkDemoStep::dropSpot)
      .Field("dropDistance", &FrameworkDemoStep::dropDistance)
      .Field("nextDelay", &FrameworkDemoStep::nextDelay)
      .Field("nextSceneName", &FrameworkDemoStep::nextSceneName)
      .Field("onBegin", &FrameworkDemoStep::onBegin)
      .Field("onDone", &FrameworkDemoStep::onDone)
      .Field("onDropped", &FrameworkDemoStep::onDropped)
      .Field("onMissed", &FrameworkDemoStep::onMissed)
      .Method("TaskDone", &FrameworkDemoStep::TaskDone);
}

void FrameworkDemoStep::OnEnable() {
  // Cleared so a step that is enabled again asks for its task again.
  taskDone_ = false;
  if (auto* piece = dragPiece.Get()) dropListener_ = piece->onClickEnd.AddListener([this] { Drop(); }, this);
  StartRoutine(CPlay());
}

void FrameworkDemoStep::OnDisable() {
  // Paired with OnEnable; without it, enabling the step again would make one release call Drop
  // twice.
  if (auto* piece = dragPiece.Get()) piece->onClickEnd.RemoveListener(dropListener_);
  dropListener_ = 0;
}

void FrameworkDemoStep::OnUpdate() {
  const Timer* timer = holdTimer.Get();
  SmoothSlider* bar = gauge.Get();
  // The bar is left alone once the task is done, even if the timer still runs.
  if (timer && bar && timer->IsRunning() && !taskDone_) bar->SetProgress(timer->Progress());
}

engine::Routine FrameworkDemoStep::CPlay() {
  if (openWithFade) {
    // The scene opens in the dark the last one left: the caption waits until it can be seen.
    opened_ = false;
    // The callback holds a Ref, so it does nothing if the step is gone when the fade ends.
    engine::Ref<FrameworkDemoStep> self(this);
    InterstitialWithFade([self] {
      if (FrameworkDemoStep* step = self.Get()) step->opened_ = true;
    });
    auto opened = [this] { return opened_; };
    co_await engine::WaitUntil(opened);
  }
  onBegin.Invoke();
  if (Timer* timer = holdTimer.Get()) {
    timer->Play();
    timer->Pause();  // full, waiting for the first press
  }
  if (SmoothSlider* bar = gauge.Get()) bar->Init(1);
  if (TextBox* box = caption.Get()) TextWithNarration(box, narrationKey, canSkip);
  // Checked again while waiting: with no task only the caption counts, and a task whose timer or
  // piece has been destroyed no longer holds the step up.
  auto finished = [this] { return (taskDone_ || !HasTask()) && !IsNarrPlaying(); };
  co_await engine::WaitUntil(finished);
  onDone.Invoke();
  // A scene name wins over nextGame; with neither set, the step ends here and stays active.
  if (!nextSceneName.empty()) {
    NextSceneByName(nextSceneName, true);
  } else if (nextGame) {
    // A null root keeps the nextGame set in scene data.
    NextGame(nullptr, nextDelay);
  }
}

// Only sets the flag, so repeated calls are harmless, and one made during the opening fade still
// counts.
void FrameworkDemoStep::TaskDone() { taskDone_ = true; }

void FrameworkDemoStep::Drop() {
  auto* piece = dragPiece.Get();
  const engine::GameObject* spot = dropSpot.Get();
  if (taskDone_ || !piece) return;
  if (!spot) {
    engine::LogWarning("{}: a drag piece without a drop spot", gameObject()->Path());
    return;
  }
  const engine::Vec3 at = piece->transform()->Position();
  const engine::Vec3 target = spot->transform()->Position();
  // Depth is ignored and the limit itself is a hit. With 1.5, an offset of (1, 1) is about 1.41
  // away and lands; (1.2, 1.2) is about 1.70 and misses.
  if (engine::Vec2::Distance({at.x, at.y}, {target.x, target.y}) > dropDistance) {
    onMissed.Invoke();
    return;
  }
  // Stops the piece from being dragged off the spot again.
  piece->SetInteractable(false);
  // Snaps x and y to the spot but keeps the piece's own z, so its depth does not change.
  piece->transform()->SetPosition({target.x, target.y, at.z});
  // Listeners run before the flag is set, so IsTaskDone is still false for them unless something
  // else set it.
  onDropped.Invoke();
  TaskDone();
}
