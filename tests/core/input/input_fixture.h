#pragma once
// A headless world with a main camera at the origin (size 5 on a 1280 x 720 screen unless a test
// says otherwise), the UI toolkit's pointer routing installed, and helpers that build touchable
// pieces the way scene data does: every field set before the piece's creation handler runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/input/input_manager.h"
#include "core/input/input_module.h"
#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_module.h"
#include "harness/headless_world.h"

namespace inputtest {

using engine::Vec2;
using engine::Vec3;
using Vorlin::Module::Input::InputManager;
using Vorlin::Module::Input::UserInput;

// Counts of one input's three events.
struct EventCounts {
  int start = 0, drag = 0, end = 0;
};

class InputTest : public ::testing::Test {
 public:
  void SetUp() override { Start({}); }

  // Starts (again) with other options; the first world is dropped.
  void Start(harness::HeadlessWorldOptions options) {
    world_.reset();
    InputManager::FixedScreenBoundary = false;
    options.registerTypes = [] {
      engine::ui::RegisterUITypes();
      RegisterCoreInputTypes();
    };
    world_ = std::make_unique<harness::HeadlessWorld>(std::move(options));
    engine::ui::InstallUI();
    engine::ui::PointerRouter::Reset();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<engine::Camera>();
  }

  void TearDown() override {
    world_.reset();
    InputManager::FixedScreenBoundary = false;
  }

  harness::HeadlessWorld& World() { return *world_; }
  engine::Camera* Cam() { return camera_; }

  // A piece with a sprite renderer of `order`, the collider `addCollider` adds, and a UserInput
  // whose fields `setup` sets; created active once everything is in place.
  UserInput* MakeInput(const std::string& name, Vec3 position, int order,
                       const std::function<void(engine::GameObject*)>& addCollider,
                       const std::function<void(UserInput*)>& setup = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    addCollider(go);
    auto* input = go->AddComponent<UserInput>();
    input->useClick = true;
    input->useDrag = true;
    if (setup) setup(input);
    go->SetActive(true);
    return input;
  }

  static std::function<void(engine::GameObject*)> Circle(float radius, Vec2 offset = {}) {
    return [=](engine::GameObject* go) {
      auto* c = go->AddComponent<engine::CircleCollider>();
      c->radius = radius;
      c->offset = offset;
    };
  }
  static std::function<void(engine::GameObject*)> Box(Vec2 size, Vec2 offset = {}) {
    return [=](engine::GameObject* go) {
      auto* c = go->AddComponent<engine::BoxCollider>();
      c->size = size;
      c->offset = offset;
    };
  }

  UserInput* MakeCircle(const std::string& name, Vec3 position, float radius = 1, int order = 0,
                        const std::function<void(UserInput*)>& setup = {}) {
    return MakeInput(name, position, order, Circle(radius), setup);
  }

  // Counts the events of `input` into `counts` (which must outlive the input's use).
  static void Count(UserInput* input, EventCounts& counts) {
    input->onClickStart.AddListener([&counts] { ++counts.start; });
    input->onDrag.AddListener([&counts] { ++counts.drag; });
    input->onClickEnd.AddListener([&counts] { ++counts.end; });
  }

  Vec2 ScreenOf(Vec2 world) { return world_->ToScreen(world); }

  // Touch helpers for fingers other than the harness's own: each injects and runs one frame.
  void TouchBegin(int finger, Vec2 world) {
    engine::Input::BeginTouch(finger, ScreenOf(world));
    world_->RunFrames(1);
  }
  void TouchMove(int finger, Vec2 world) {
    engine::Input::MoveTouch(finger, ScreenOf(world));
    world_->RunFrames(1);
  }
  void TouchEnd(int finger) {
    engine::Input::EndTouch(finger);
    world_->RunFrames(1);
  }

  static InputManager* Router() { return InputManager::Instance(); }

 private:
  std::unique_ptr<harness::HeadlessWorld> world_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace inputtest
