#pragma once
// A headless world with the effect types registered, a main camera showing the design view (ten
// units high on a 1280 x 720 screen, 72 pixels a unit) and helpers to find what the effects left
// in the scene. The game's own content is used unless a test asks for other roots: `Fixture()`
// puts this directory's small templates (exact particle lifetimes, a star without particles)
// in front of it, `Broken()` holds templates that lack their effect component or frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/effects_module.h"
#include "core/effects/vorlin_effect.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "harness/headless_world.h"

namespace effectstest {

inline std::filesystem::path TestContent(const char* name) {
  return std::filesystem::path(HP_EFFECTS_TEST_DIR) / name;
}

struct Roots {
  std::vector<std::filesystem::path> paths;  // empty: the game's content
  static Roots Game() { return {}; }
  static Roots Fixture() { return {{TestContent("content"), HP_CONTENT_DIR}}; }
  static Roots Broken() { return {{TestContent("broken")}}; }
};

inline harness::HeadlessWorldOptions EffectOptions(Roots roots, int width = 1280, int height = 720) {
  harness::HeadlessWorldOptions o;
  o.seed = 1;
  o.width = width;
  o.height = height;
  o.contentRoots = std::move(roots.paths);
  o.registerTypes = RegisterCoreEffectsTypes;
  return o;
}

class EffectsWorld {
 public:
  explicit EffectsWorld(Roots roots = Roots::Game(), int width = 1280, int height = 720)
      : world_(EffectOptions(std::move(roots), width, height)) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = engine::Color::FromBytes(210, 236, 255);
  }

  static Vorlin::VorlinEffect& Effects() { return *Vorlin::VorlinEffect::Instance(); }

  // Live objects with this name anywhere in the world, in tree order.
  static std::vector<engine::GameObject*> Named(std::string_view name) {
    std::vector<engine::GameObject*> out;
    engine::GameObject::ForEachObject(true, [&](engine::GameObject* g) {
      if (!g->IsDestroyed() && g->Name() == name) out.push_back(g);
      return false;
    });
    return out;
  }
  static int CountNamed(std::string_view name) { return static_cast<int>(Named(name).size()); }
  static engine::Ref<engine::GameObject> Only(std::string_view name) {
    auto all = Named(name);
    return all.size() == 1 ? engine::Ref<engine::GameObject>(all.front()) : engine::Ref<engine::GameObject>();
  }
  // The children of an object, in order.
  static std::vector<engine::GameObject*> Children(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < parent->transform()->ChildCount(); ++i)
      if (auto* c = parent->transform()->GetChild(i); c && !c->gameObject()->IsDestroyed())
        out.push_back(c->gameObject());
    return out;
  }

  harness::HeadlessWorld& World() { return world_; }

  // Runs one frame with `work` done in its update phase, where the game's steps ask for effects.
  void InFrame(const std::function<void()>& work) {
    const engine::PhaseHandlerId id = engine::World::AddPhaseHandler(engine::Phase::Update, work);
    world_.RunFrames(1);
    engine::World::RemovePhaseHandler(id);
  }

 protected:
  harness::HeadlessWorld world_;
};

// For TEST_F: the game's content.
class EffectsTest : public ::testing::Test, public EffectsWorld {};
// The fixture templates in front of the game's content.
class FixtureEffectsTest : public ::testing::Test, public EffectsWorld {
 protected:
  FixtureEffectsTest() : EffectsWorld(Roots::Fixture()) {}
};

}  // namespace effectstest
