#pragma once
// A headless world with the behaviours' types (and the timers and touch routing they stand on),
// a main camera at the origin with orthographic size 3.6 on a 1280 x 720 screen (half width 6.4),
// and a helper that builds one object tree from scene data.
#include "core/input/input_module.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "harness/headless_world.h"
#include "scene/behaviours/behaviours_types.h"
#include "scene/guides/guides_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace behaviours_test {

inline harness::HeadlessWorldOptions Options() {
  harness::HeadlessWorldOptions o;
  o.registerTypes = [] {
    RegisterCoreInputTypes();
    RegisterSceneGuidesTypes();
    RegisterSceneBehavioursTypes();
  };
  return o;
}

class BehavioursTest : public ::testing::Test {
 protected:
  BehavioursTest() {
    camera_ = world_.CreateMainCamera();
    camera_->orthographicSize = 3.6f;
  }

  engine::GameObject* Build(const std::string& objectJson) { return world_.Build(objectJson); }

  // Frames of `seconds` each from now on (the headless step is 1 / target frame rate).
  static void UseFrameSeconds(float seconds) { engine::Time::SetTargetFrameRate(int(1.0f / seconds + 0.5f)); }

  harness::HeadlessWorld world_{Options()};
  engine::Camera* camera_ = nullptr;
};

}  // namespace behaviours_test
