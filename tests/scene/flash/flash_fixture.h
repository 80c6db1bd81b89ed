#pragma once
// A headless world with the frame-animated object's types, the scene-flash test content first
// among the content roots, and a main camera at the origin (5 units half-height on 1280 x 720).
// Objects are built from scene data, the way scenes place them.
#include "core/input/input_manager.h"
#include "core/input/input_module.h"
#include "core/sound/sound_module.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_module.h"
#include "harness/headless_world.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_types.h"
#include "scene/guides/guides_types.h"

#include <gtest/gtest.h>

#include <string>

namespace flash_test {

inline harness::HeadlessWorldOptions Options() {
  harness::HeadlessWorldOptions o;
  o.contentRoots = {std::string(HP_CONTENT_DIR) + "/engine-test/scene-flash", HP_CONTENT_DIR, HP_GENERATED_DIR};
  o.registerTypes = [] {
    engine::ui::RegisterUITypes();
    RegisterCoreSoundTypes();
    RegisterCoreInputTypes();
    RegisterSceneGuidesTypes();
    RegisterSceneFlashTypes();
  };
  return o;
}

class FlashTest : public ::testing::Test {
 public:
  static engine::GameObject* Child(engine::Component* c, const std::string& path) {
    engine::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }

 protected:
  FlashTest() : world_(Options()) {
    Vorlin::Module::Input::InputManager::FixedScreenBoundary = false;
    engine::ui::InstallUI();
    engine::ui::PointerRouter::Reset();
    world_.CreateMainCamera();
  }

  // Builds one object tree from scene data ({"name": ..., "components": [...]} or a template
  engine::GameObject* Build(const std::string& objectJson) { return world_.Build(objectJson); }

  // The test patient: animations "idle" (looping, shown) and "wave" (once, hidden, 10 frames),
  // still pictures "sad", and "happy" twice (the second in an inactive badge). `overrides` is
  // the body of the instance's "overrides" map.
  FlashObject* Patient(const std::string& overrides = "") {
    engine::GameObject* g = Build(R"({"template": "scene-flash/Patient", "overrides": {)" + overrides + "}}");
    return g ? g->GetComponent<FlashObject>() : nullptr;
  }

  static engine::FrameClipController* Controller(engine::Component* c, const std::string& child) {
    engine::GameObject* g = Child(c, child);
    return g ? g->GetComponent<engine::FrameClipController>() : nullptr;
  }
  static engine::FrameClip* Clip(engine::Component* c, const std::string& child) {
    engine::GameObject* g = Child(c, child);
    return g ? g->GetComponent<engine::FrameClip>() : nullptr;
  }
  static bool Shown(engine::Component* c, const std::string& child) {
    engine::GameObject* g = Child(c, child);
    if (!g) return false;
    if (auto* mesh = g->GetComponent<engine::MeshRenderer>()) return mesh->enabled();
    if (auto* sprite = g->GetComponent<engine::SpriteRenderer>()) return sprite->enabled();
    return false;
  }

  harness::HeadlessWorld world_;
};

}  // namespace flash_test
