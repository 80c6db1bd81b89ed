#pragma once
// TutorialLayer: lifts chosen objects above the rest of the world while it is enabled. Enabling
// puts every listed object's tree (sprite and mesh renderers, canvases, clips) on the sorting
// layer "CutScene"; disabling puts them on "Default", whatever layer they were on before.
//
// Scene-data fields: "showTargetList".
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"

#include <vector>

namespace engine {
class GameObject;
}

class TutorialLayer : public engine::Component {
 public:
  static constexpr const char* SHOW_LAYER = "CutScene";
  static constexpr const char* DEFAULT_LAYER = "Default";

  std::vector<engine::Ref<engine::GameObject>> showTargetList;

  static void Reflect(engine::TypeBuilder<TutorialLayer>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLayers(const char* layer);
};
