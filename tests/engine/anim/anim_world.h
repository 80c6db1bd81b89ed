#pragma once
// A fresh world per test with the render and anim types registered and the anim test content
// (content/engine-test/anim) first among the content roots.
#include "engine/anim/anim_types.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/render/render_types.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>

namespace anim_test {

class AnimWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::Resources::SetContentRoots(
        {std::string(HP_CONTENT_DIR) + "/engine-test/anim", std::string(HP_CONTENT_DIR) + "/engine-test"});
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
  }

  // A clip of `frames` frames at 30 per second (the game's frame rate) without parts.
  static std::shared_ptr<const engine::FrameClipAsset> Synthetic(int frames, const std::string& sequences = "{}") {
    return engine::FrameClipAsset::Parse("{\"frameCount\": " + std::to_string(frames) +
                                             ", \"frameRate\": 30, \"sequences\": " + sequences + "}",
                                         "synthetic.clip.json");
  }

  struct Clipped {
    engine::GameObject* object;
    engine::FrameClip* clip;
    engine::FrameClipController* controller;
  };
  static Clipped MakeClip(std::shared_ptr<const engine::FrameClipAsset> asset, bool autoPlay = true,
                          const char* name = "Clip") {
    auto* go = engine::GameObject::Create(name);
    auto* clip = go->AddComponent<engine::FrameClip>();
    clip->SetAsset(std::move(asset));
    auto* controller = go->AddComponent<engine::FrameClipController>();
    controller->autoPlay = autoPlay;
    return {go, clip, controller};
  }
};

}  // namespace anim_test
