#include "scene/flow/scene_load_manager.h"

#include <utility>

#include "core/input/input_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"

namespace {

void KillTweensAndResetTime() {
  engine::TweenManager::KillAll();
  engine::TweenManager::SetTimeScale(1);
  engine::Time::SetTimeScale(1);
  // A scene that lifted the UI block for its world inputs never hands that on to the next one.
  using Vorlin::Module::Input::InputManager;
  if (InputManager::Exist()) InputManager::Instance()->BlockUIIgnore = false;
}

}  // namespace

void SceneLoadManager::OnEnable() {
  if (IsDestroyed()) return;  // a second manager on its way out
  loadedListener_ =
      engine::SceneManager::sceneLoaded.AddListener([this](const std::string& s) { OnSceneLoaded(s); }, this);
  unloadedListener_ = engine::SceneManager::sceneUnloaded.AddListener(
      [this](const std::string& s) { OnSceneUnLoaded(s); }, this);
}

void SceneLoadManager::OnDisable() {
  engine::SceneManager::sceneLoaded.RemoveListener(std::exchange(loadedListener_, 0));
  engine::SceneManager::sceneUnloaded.RemoveListener(std::exchange(unloadedListener_, 0));
}

void SceneLoadManager::LoadScene(EScene scene) { LoadScene(SceneName(scene)); }

void SceneLoadManager::LoadScene(const std::string& name) {
  engine::Log("LoadScene : {0}", name);
  ++loadRequests_;
  using Vorlin::Module::Sound::SoundManager;
  if (SoundManager::Exist()) SoundManager::Instance()->StopAll();  // no manager: nothing plays
  KillTweensAndResetTime();
  engine::SceneManager::LoadScene(name);
}

void SceneLoadManager::LoadSceneAsync(EScene scene, bool allowAutoActive,
                                      std::function<void()> loadComplete) {
  StartRoutine(CLoadSceneAsync(scene, allowAutoActive, std::move(loadComplete)));
}

engine::Routine SceneLoadManager::CLoadSceneAsync(EScene scene, bool allowAutoActive,
                                                  std::function<void()> loadComplete) {
  const std::string name = SceneName(scene);
  ++loadRequests_;
  co_await engine::NextFrame();
  // Our own copy: asyncOperation may be replaced by a later load while this one is polled.
  engine::AsyncSceneLoad load = engine::SceneManager::LoadSceneAsync(name);
  asyncOperation = load;
  load.SetAllowSceneActivation(allowAutoActive);
  if (load.IsDone()) co_return;
  co_await engine::NextFrame();
  for (;;) {
    // A cancelled or failed load has nothing left to activate.
    if (load.Cancelled() || load.Failed()) co_return;
    if (load.Progress() >= 0.9f) {
      if (!load.AllowSceneActivation() && loadComplete) loadComplete();
      co_return;
    }
    if (load.IsDone()) co_return;
    co_await engine::NextFrame();
  }
}

void SceneLoadManager::ActiveScene() {
  KillTweensAndResetTime();
  asyncOperation.SetAllowSceneActivation(true);
}

void SceneLoadManager::OnSceneLoaded(const std::string& scene) {
  // What the old scene held and nothing holds any more; memory is freed as it goes, so there is
  // no collector to run after it.
  engine::Resources::UnloadUnused();
}

void SceneLoadManager::OnSceneUnLoaded(const std::string& scene) {}
