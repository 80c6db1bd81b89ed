#pragma once
// A headless world with the guides' types, a main camera at the origin (10 units high on a
// 1280 x 720 screen) and helpers to build objects from scene data the way scenes place them.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "harness/headless_world.h"
#include "scene/guides/guides_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace guides_test {

inline harness::HeadlessWorldOptions Options(std::function<void()> extraTypes = nullptr) {
  harness::HeadlessWorldOptions o;
  o.registerTypes = [extraTypes] {
    RegisterSceneGuidesTypes();
    if (extraTypes) extraTypes();
  };
  return o;
}

class GuidesTest : public ::testing::Test {
 protected:
  explicit GuidesTest(std::function<void()> extraTypes = nullptr) : world_(Options(std::move(extraTypes))) {
    world_.CreateMainCamera();
  }

  engine::GameObject* Build(const std::string& objectJson) { return world_.Build(objectJson); }

  // Frames of `seconds` each from now on (the headless step is 1 / target frame rate).
  static void UseFrameSeconds(float seconds) { engine::Time::SetTargetFrameRate(int(1.0f / seconds + 0.5f)); }

  harness::HeadlessWorld world_;
};

}  // namespace guides_test
