#pragma once
// Scenes: JSON files content/scenes/<Name>.json (format in engine/object/FORMAT.md), loaded by
// name. A load unloads every non-persistent object and builds the new scene at the frame's scene
// load point (world.h, phase 9): OnCreate/OnEnable run there, OnStart in the next frame.
#include "engine/event.h"

#include <memory>
#include <string>

namespace engine {

namespace detail {
struct AsyncLoadState;
}

// The handle of a background load. The file is read and parsed over the next frames; the scene
// is built only once activation is allowed. Progress runs to 0.9 while preparing and holds there
// until then; 1 once built. A load replaced by a later request ends as cancelled.
class AsyncSceneLoad {
 public:
  AsyncSceneLoad() = default;
  float Progress() const;
  bool IsDone() const;   // built, failed or cancelled
  bool Done() const { return IsDone(); }  // lets a routine co_await the handle
  bool Failed() const;   // the file was missing or unreadable (the current scene stays)
  bool Cancelled() const;
  bool AllowSceneActivation() const;
  void SetAllowSceneActivation(bool allow);
  const std::string& SceneName() const;
  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class SceneManager;
  std::shared_ptr<detail::AsyncLoadState> state_;
};

class SceneManager {
 public:
  // Requests a load at this frame's scene-load point (or the next frame's when called after it or
  // outside a frame). A later request in the same frame replaces an earlier one. A missing scene
  // is a log line and the current scene stays.
  static void LoadScene(const std::string& name);
  static AsyncSceneLoad LoadSceneAsync(const std::string& name);

  // The name of the last scene built; empty before the first.
  static const std::string& ActiveSceneName();
  static bool IsLoadPending();

  // After a new scene is built and enabled / after the old one's objects are destroyed. World::Reset
  // drops their run-time listeners; a module that listens re-subscribes when World::Generation()
  // has changed.
  static inline Event<const std::string&> sceneLoaded;
  static inline Event<const std::string&> sceneUnloaded;
};

}  // namespace engine
