#pragma once
// FrameworkGalleryControls: the two things the framework gallery's buttons need that no component
// offers to scene data: switching the game language (the settings panel does it in the game) and
// starting a wanderer inside an area, whose rectangle scene data cannot write as an argument.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/reflect.h"

class FrameworkGalleryControls : public engine::Component {
 public:
  // Korean to English and back.
  void ToggleLanguage();
  // Starts the MoveInBoundary on the object `wanderer` names inside `area`'s box collider.
  engine::Ref<engine::GameObject> wanderer;
  void WanderInside(engine::GameObject* area);

  static void Reflect(engine::TypeBuilder<FrameworkGalleryControls>& t);
};
