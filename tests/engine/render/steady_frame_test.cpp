// A steady frame of the render pass allocates nothing: every buffer is kept from the last one.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include "harness/counting_new.h"

namespace {
using namespace engine;

TEST(RenderPassSteadyFrame, AllocatesNothingOnceWarm) {
  World::Reset();
  // Registered before any component is added, while the world is still empty.
  RegisterRenderTypes();
  GameObject* cam = GameObject::Create("camera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 1;
  auto sprite = Sprite::Create(Texture::Create(8, 8, {200, 80, 80, 255}));
  GameObject* group = GameObject::Create("group");
  group->AddComponent<SortingGroup>();
  // Odd sprites go under the sorting group and even ones stay loose, so both key depths are used.
  // Their x runs from -1 to 0.9, inside a view that spans -2 to 2, so culling drops none.
  for (int i = 0; i < 20; ++i) {
    GameObject* g = GameObject::Create("s", i % 2 ? group->transform() : nullptr);
    g->transform()->SetPosition({-1 + 0.1f * i, 0, 0});
    g->transform()->SetLocalEulerAngles({0, 0, 10.0f * i});
    g->AddComponent<SpriteRenderer>()->sprite = sprite;
  }
  auto* mesh = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->points = {{-1, -0.5f, 0}, {0, -0.4f, 0}, {1, -0.5f, 0}};
  int overlayCalls = 0;
  auto overlay = RenderPass::AddOverlay(0, [&](Painter&) { ++overlayCalls; });
  auto painter = Painter::CreateOffscreen(200, 100);

  auto frame = [&] {
    mesh->ClearMesh();  // rebuilt every frame, as frame clips do
    mesh->AddSprite(*sprite, Affine2::Rotation(30), Color::White());
    RenderPass::RenderFrame(*painter);
  };
  const long start = harness::Allocations();
  frame();
  // Guards against a false pass: a counter that saw nothing would also report zero for the warm
  // frames.
  ASSERT_GT(harness::Allocations() - start, 0) << "the counter sees the first frame's buffers grow";
  frame();
  // Two frames have run by now, so the buffers have reached their size before counting begins.
  const long before = harness::Allocations();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(harness::Allocations() - before, 0);
  // One first frame, one warming frame and three measured ones.
  EXPECT_EQ(overlayCalls, 5);
  EXPECT_GT(RenderPass::LastDrawnCount(), 20);
  // The overlay captures a local by reference, so it has to be removed before the test returns.
  RenderPass::RemoveOverlay(overlay);
  World::Reset();
}

}  // namespace
