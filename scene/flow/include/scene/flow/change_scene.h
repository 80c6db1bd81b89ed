#pragma once
// ChangeScene: loads the scene named in scene data, once in its life. Buttons and events bind
// LoadScene or LoadSceneAsync; the lobby reads `scene` from its department buttons.
#include "engine/component.h"
#include "engine/reflect.h"
#include "scene/flow/e_scene.h"

class ChangeScene : public engine::Component {
 public:
  EScene scene = EScene::Video;

  // The first request loads; later ones are ignored.
  void LoadScene();
  void LoadSceneAsync();  // activates by itself

  static void Reflect(engine::TypeBuilder<ChangeScene>& t);

 private:
  bool _loading = false;
};
