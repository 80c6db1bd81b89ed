#include "scene/flow/scene_change_fade.h"

#include <memory>

#include "core/util/util.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "scene/flow/scene_load_manager.h"

namespace {

struct SceneRequest {
  std::string scene;
  int loadsBefore;  // the manager's load count when the fade began
  bool done = false;
};

// The fade's end action. A type of its own, so the watcher can tell whether the fade still holds it.
struct LoadAtFadeEnd {
  std::shared_ptr<SceneRequest> request;
  void operator()() const {
    if (request->done) return;
    request->done = true;
    SceneLoadManager::Instance()->LoadScene(request->scene);
  }
};

Util* LiveUtil() { return Util::IsExist() ? Util::Instance() : nullptr; }

bool StillQueued(const SceneRequest& request) {
  const Util* util = LiveUtil();
  const auto* action = util ? util->fadeEndAction.target<LoadAtFadeEnd>() : nullptr;
  return action && action->request.get() == &request;
}

bool Fading() {
  const Util* util = LiveUtil();
  return util && util->isFading;
}

// Runs on the persistent manager, as the fade's end action runs on the persistent fade service.
// A fade request that replaced ours drops our end action; the scene is then loaded once that
// fade is over, unless a scene load was asked for meanwhile (the exit button's own fade, say).
engine::Routine CLoadWhenFadeEnds(std::shared_ptr<SceneRequest> request) {
  auto waiting = [&request] { return !request->done && (StillQueued(*request) || Fading()); };
  co_await engine::WaitWhile(waiting);
  if (request->done) co_return;
  const std::string& name = request->scene;
  if (SceneLoadManager::Instance()->LoadRequestCount() != request->loadsBefore) {
    engine::LogWarning("another scene load was asked for while fading out to {}; {} is not loaded", name,
                       name);
    co_return;
  }
  engine::LogWarning("the fade out to {} was replaced by another fade; loading {} now", name, name);
  LoadAtFadeEnd{request}();
}

}  // namespace

void FadeOutThenLoad(const std::string& sceneName, float fadeTime) {
  SceneLoadManager* manager = SceneLoadManager::Instance();
  auto request = std::make_shared<SceneRequest>(SceneRequest{sceneName, manager->LoadRequestCount()});
  Util::Instance()->FadeOut(fadeTime, LoadAtFadeEnd{request});
  if (!request->done) manager->StartRoutine(CLoadWhenFadeEnds(request));  // already black: loaded now
}
