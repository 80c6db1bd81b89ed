/*
 * Passes `scene` to SceneLoadManager; both methods share the _loading latch, which nothing here
 * clears, so only the first request gets through.
 */
#include "scene/flow/change_scene.h"

#include "scene/flow/scene_load_manager.h"

void ChangeScene::Reflect(engine::TypeBuilder<ChangeScene>& t) {
  t.Field("scene", &ChangeScene::scene)
      .Method("LoadScene", &ChangeScene::LoadScene)
      .Method("LoadSceneAsync", &ChangeScene::LoadSceneAsync);
}

void ChangeScene::LoadScene() {
  if (_loading) return;
  _loading = true;
  SceneLoadManager::Instance()->LoadScene(scene);
}

void ChangeScene::LoadSceneAsync() {
  if (_loading) return;
  _loading = true;
  // Activation is allowed from the start, so no ActiveScene call has to follow.
  SceneLoadManager::Instance()->LoadSceneAsync(scene, true, nullptr);
}
