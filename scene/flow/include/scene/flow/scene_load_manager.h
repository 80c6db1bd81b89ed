#pragma once
// SceneLoadManager: the one loader every scene change goes through. It puts the game into a
// clean state before a new scene starts and frees what the old one left behind.
//
//   LoadScene        synchronous: stops every sound, kills every tween (no completions), sets the
//                    tween and engine time scales to 1, then asks the engine for the scene (built
//                    at this frame's scene-load point).
//   LoadSceneAsync   a background load whose activation may be held. A held load calls
//                    loadComplete once, when only activation is left (progress 0.9); ActiveScene
//                    then kills the tweens, resets both time scales and lets it activate, leaving
//                    sounds to the caller. An auto-activating load resets nothing and never calls
//                    loadComplete.
//
// Both also put the input router's UI block back (InputManager::BlockUIIgnore false).
//
// Only the load whose handle is in asyncOperation can be activated; a later load (of either kind)
// replaces a held one, which then ends as cancelled.
#include <functional>
#include <string>

#include "core/persistent_singleton.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "scene/flow/e_scene.h"

class SceneLoadManager : public PersistentSingleton<SceneLoadManager> {
 public:
  // The last background load this manager started; replaced by each one, never cleared.
  engine::AsyncSceneLoad asyncOperation;

  void LoadScene(EScene scene);
  // The same by scene name, for scenes EScene does not list (the framework's demo).
  void LoadScene(const std::string& sceneName);
  void LoadSceneAsync(EScene scene, bool allowAutoActive, std::function<void()> loadComplete);
  void ActiveScene();
  // The background load as a routine, for callers that start it on the manager themselves.
  engine::Routine CLoadSceneAsync(EScene scene, bool allowAutoActive, std::function<void()> loadComplete);

  // Engine notifications, listened to while the manager is enabled.
  void OnSceneLoaded(const std::string& scene);
  void OnSceneUnLoaded(const std::string& scene);

  // Loads asked for through this manager so far (either kind): lets a caller that waits on
  // something else tell whether another scene change was asked for meanwhile.
  int LoadRequestCount() const { return loadRequests_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId loadedListener_ = 0;
  engine::ListenerId unloadedListener_ = 0;
  int loadRequests_ = 0;
};
