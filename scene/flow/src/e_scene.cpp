/*
 * Gives a scene's name, or its decimal number without one.
 */
#include "scene/flow/e_scene.h"

std::string SceneName(EScene scene) {
  const std::string_view name = engine::EnumToName(scene);
  return name.empty() ? std::to_string(static_cast<int32_t>(scene)) : std::string(name);
}
