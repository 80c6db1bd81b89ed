#pragma once
// Building object trees from scene data (scenes, templates) and by copying (Instantiate).
// Objects are built with their hooks held back; Finish releases them in one activation pass.
#include "engine/game_object.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

struct Template::Document {
  nlohmann::json json;  // {"objects": [ <one root> ]}
  mutable bool faultsReported = false;  // its content errors were logged at an earlier instance
};

namespace detail {

// Every root of a scene document, at the world root. Errors are logged as they are found.
std::vector<GameObject*> BuildScene(const std::string& label, const nlohmann::json& doc,
                                    std::vector<GameObject*>& built);
GameObject* BuildTemplate(const Template& source, Transform* parent, std::vector<GameObject*>& built, int depth = 0);
GameObject* CloneTree(GameObject* original, Transform* parent, std::vector<GameObject*>& built);
// Ends the build of these objects and runs OnCreate/OnEnable of the active ones, parent first.
void FinishBuild(const std::vector<GameObject*>& built, const std::vector<GameObject*>& roots);

}  // namespace detail
}  // namespace engine
