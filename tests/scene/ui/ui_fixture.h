#pragma once
// A headless world with the UI widgets' types and a main camera at the origin; objects are built
// from scene data, as scenes place them.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "harness/headless_world.h"
#include "scene/behaviours/behaviours_types.h"
#include "scene/ui/ui_types.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {

inline harness::HeadlessWorldOptions Options() {
  harness::HeadlessWorldOptions o;
  o.registerTypes = [] {
    RegisterSceneBehavioursTypes();
    RegisterSceneUiTypes();
  };
  return o;
}

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    world_.CreateMainCamera();
    world_.RunFrames(1);  // from here on every frame has a step of game time
  }
  engine::GameObject* Build(const std::string& objectJson) { return world_.Build(objectJson); }
  static engine::GameObject* Child(engine::GameObject* g, const std::string& path) {
    engine::Transform* t = g->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }

  harness::HeadlessWorld world_{Options()};
};

}  // namespace ui_test
