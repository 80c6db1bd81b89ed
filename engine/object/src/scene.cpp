/*
 * Switches between scenes by recording a request first and carrying it out when RunSceneLoadPhase
 * is called. A request is either synchronous or in the background, and making one drops the other,
 * so at most one is waiting. The file is read and parsed before the old scene is touched, which is
 * why a failure there leaves the current scene in place. Then follow unloading, building, the
 * change of the active name, activation and the sceneLoaded event, in that order.
 */
#include "engine/scene.h"

#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "scene_builder.h"
#include "world_state.h"

#include <optional>

namespace engine {

namespace detail {

// Shared by the request slot and the caller's handles. With activation allowed, the first phase
// call reads the file (progress 0.45), and the second parses it (0.9) and activates it at once
// (1). With allow false the load waits at Prepared and 0.9 until a later call finds allow set.
struct AsyncLoadState {
  enum class Stage { Requested, Read, Prepared, Done };
  std::string name;
  Stage stage = Stage::Requested;
  std::string text;
  nlohmann::json doc;
  float progress = 0;
  bool allow = true;
  bool failed = false;
  bool cancelled = false;
};

namespace {

struct Scenes {
  std::string active;
  std::optional<std::string> pending;            // a synchronous request
  std::shared_ptr<AsyncLoadState> async;         // the background request, if any
};
Scenes& SC() {
  static auto* scenes = new Scenes();
  return *scenes;
}

// Handles still hold the state, so it is marked before the slot lets go: they see Done and
// cancelled, with progress left where it was.
void Cancel(std::shared_ptr<AsyncLoadState>& async, const std::string& by) {
  if (!async) return;
  LogWarning("the background load of \"{}\" is replaced by a load of \"{}\"", async->name, by);
  async->cancelled = true;
  async->stage = AsyncLoadState::Stage::Done;
  async.reset();
}

std::optional<std::string> ReadScene(const std::string& name) {
  auto file = Resources::FindScene(name);
  if (!file) {
    LogError("scene \"{}\" not found in the content roots; the current scene stays", name);
    return std::nullopt;
  }
  auto text = Resources::ReadText(*file);
  if (!text) LogError("scene \"{}\": cannot read {}; the current scene stays", name, file->string());
  return text;
}

std::optional<nlohmann::json> ParseScene(const std::string& name, const std::string& text) {
  auto doc = ParseJson(text, name + ".json");
  if (!doc) LogError("{}.json: the current scene stays", name);
  return doc;
}

void Unload() {
  WorldState& w = State();
  // Destroy handlers may create objects at the root; they go too, a few rounds deep.
  for (int round = 0; round < 4; ++round) {
    // Collected before anything is destroyed, because destroying changes the list of roots being
    // walked. What handlers create during the fourth round is left standing.
    std::vector<GameObject*> doomed;
    for (Transform* t : w.roots)
      if (!t->gameObject()->IsPersistent() && !t->gameObject()->IsDestroyed()) doomed.push_back(t->gameObject());
    if (doomed.empty()) break;
    for (GameObject* g : doomed) Lifecycle::DestroyNow(*g);
    Lifecycle::Sweep(false);
  }
  const std::string old = SC().active;
  if (!old.empty()) SceneManager::sceneUnloaded.Invoke(old);  // the unnamed start-up scene has no name to report
}

// The active name changes between building and FinishBuild: sceneUnloaded listeners still see the
// old name, code run by the activation sees the new one.
void Activate(const std::string& name, const nlohmann::json& doc) {
  Unload();
  std::vector<GameObject*> built;
  std::vector<GameObject*> roots = BuildScene(name + ".json", doc, built);
  SC().active = name;
  FinishBuild(built, roots);
  SceneManager::sceneLoaded.Invoke(name);
}

}  // namespace

void RunSceneLoadPhase() {
  Scenes& s = SC();
  if (s.pending) {
    // The request is taken out before the build, so a LoadScene call from a handler is kept for
    // the next phase call.
    std::string name = std::move(*s.pending);
    s.pending.reset();
    if (auto text = ReadScene(name)) {
      if (auto doc = ParseScene(name, *text)) Activate(name, *doc);
    }
    return;
  }
  if (!s.async) return;
  // This copy keeps the state, and the document Activate reads, alive after s.async is reset.
  std::shared_ptr<AsyncLoadState> a = s.async;
  using Stage = AsyncLoadState::Stage;
  switch (a->stage) {
    case Stage::Requested:
      if (auto text = ReadScene(a->name)) {
        a->text = std::move(*text);
        a->stage = Stage::Read;
        a->progress = 0.45f;
      } else {
        a->failed = true;
      }
      break;
    case Stage::Read:
      if (auto doc = ParseScene(a->name, a->text)) {
        a->doc = std::move(*doc);
        a->text.clear();
        a->stage = Stage::Prepared;
        a->progress = 0.9f;
      } else {
        a->failed = true;
      }
      break;
    default:
      break;
  }
  // A failed load also ends as Done. Its progress stays at 0 after a failed read and at 0.45 after
  // a failed parse.
  if (a->failed) {
    a->stage = Stage::Done;
    s.async.reset();
    return;
  }
  if (a->stage == Stage::Prepared && a->allow) {
    s.async.reset();  // before building: a load requested from OnCreate/OnEnable is a new request
    a->stage = Stage::Done;
    a->progress = 1;
    Activate(a->name, a->doc);
    // A handle may keep the state for long, so the parsed document is released here.
    a->doc = nlohmann::json();
  }
}

void ResetScenes() {
  Scenes& s = SC();
  if (s.async) {
    s.async->cancelled = true;
    s.async->stage = AsyncLoadState::Stage::Done;
  }
  s = Scenes{};
  SceneManager::sceneLoaded.RemoveAllListeners();
  SceneManager::sceneUnloaded.RemoveAllListeners();
}

}  // namespace detail

using detail::AsyncLoadState;

float AsyncSceneLoad::Progress() const { return state_ ? state_->progress : 0; }
// An empty handle counts as done, so a loop waiting on it ends.
bool AsyncSceneLoad::IsDone() const { return !state_ || state_->stage == AsyncLoadState::Stage::Done; }
bool AsyncSceneLoad::Failed() const { return state_ && state_->failed; }
bool AsyncSceneLoad::Cancelled() const { return state_ && state_->cancelled; }
bool AsyncSceneLoad::AllowSceneActivation() const { return state_ && state_->allow; }
void AsyncSceneLoad::SetAllowSceneActivation(bool allow) {
  if (state_) state_->allow = allow;
}
const std::string& AsyncSceneLoad::SceneName() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

// Only records the name; a missing scene is noticed in the next phase call. A second call before
// then replaces the first.
void SceneManager::LoadScene(const std::string& name) {
  auto& s = detail::SC();
  detail::Cancel(s.async, name);
  s.pending = name;
}

AsyncSceneLoad SceneManager::LoadSceneAsync(const std::string& name) {
  auto& s = detail::SC();
  detail::Cancel(s.async, name);
  if (s.pending) {
    LogWarning("the load of \"{}\" is replaced by a background load of \"{}\"", *s.pending, name);
    s.pending.reset();
  }
  AsyncSceneLoad handle;
  handle.state_ = std::make_shared<AsyncLoadState>();
  handle.state_->name = name;
  // Slot and handle share one state, so SetAllowSceneActivation on the handle reaches the phase.
  s.async = handle.state_;
  return handle;
}

const std::string& SceneManager::ActiveSceneName() { return detail::SC().active; }

// A background load held back at Prepared still counts as pending. During an activation both slots
// are already empty unless a handler has made a new request.
bool SceneManager::IsLoadPending() { return detail::SC().pending.has_value() || detail::SC().async != nullptr; }

}  // namespace engine
