// The demo scene, played the way a child would: it looks as it should, shapes follow a drag,
// the topmost one wins, a pick-up makes a sound, and a finger works like the mouse.
#include "app/app_types.h"
#include "app/demo_draggable.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/ui_rect.h"
#include "harness/headless_world.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class DemoScene : public ::testing::Test {
 protected:
  DemoScene() : world_(Options()) {}

  static harness::HeadlessWorldOptions Options() {
    harness::HeadlessWorldOptions o;
    o.registerTypes = app::RegisterAppTypes;
    return o;
  }
  static Vec2 At(const char* path) {
    GameObject* g = GameObject::Find(path);
    if (!g) {
      ADD_FAILURE() << "no " << path;
      return {};
    }
    const Vec3 p = g->transform()->Position();
    return {p.x, p.y};
  }

  // The middle of a UI element, in world coordinates (overlay canvases live in screen pixels).
  static Vec2 CentreOfUI(const char* path) {
    GameObject* g = GameObject::Find(path);
    auto* rect = g ? g->GetComponent<engine::ui::UIRect>() : nullptr;
    if (!rect) {
      ADD_FAILURE() << "no UI element " << path;
      return {};
    }
    const auto corners = rect->WorldCorners();
    const Vec3 screen = (corners[0] + corners[2]) * 0.5f;
    const Vec3 w = engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
  }

  harness::HeadlessWorld world_;
};

}  // namespace

TEST_F(DemoScene, LooksAsItShould) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  world_.RunFrames(10);  // the clip and the tweens a little way in
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
  const auto result = world_.CheckGolden(std::filesystem::path(HP_PLATFORM_GOLDEN_DIR) / "demo.png",
                                         std::filesystem::path(HP_TEST_OUTPUT_DIR) / "demo_actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

TEST_F(DemoScene, ADraggedShapeFollowsThePointerFromWhereItWasGrabbed) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  const Vec2 ball = At("Shapes/Ball");
  const Vec2 grab = ball + Vec2(0.3f, 0.2f);  // off centre: the offset must be kept
  world_.Drag({grab, grab + Vec2(2, 3), grab + Vec2(4, 3)}, 12);
  const Vec2 now = At("Shapes/Ball");
  EXPECT_NEAR(now.x, ball.x + 4, 0.02f);
  EXPECT_NEAR(now.y, ball.y + 3, 0.02f);
  EXPECT_EQ(world_.Sounds().PlayCount("pop"), 1);

  // Let go: it stays where it was put, and the pointer moving on leaves it there.
  world_.MoveTo({0, 0});
  EXPECT_NEAR(At("Shapes/Ball").x, ball.x + 4, 0.02f);
  EXPECT_FALSE(GameObject::Find("Shapes/Ball")->GetComponent<app::DemoDraggable>()->IsHeld());
}

TEST_F(DemoScene, WhereShapesOverlapTheOneOnTopIsPickedUp) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  const Vec2 star = At("Shapes/Star"), heart = At("Shapes/Heart");
  // The heart (drawn over the star) is put down on the star, then the star's centre is dragged.
  world_.Drag({heart, star}, 10);
  world_.Drag({star, star + Vec2(0, 2)}, 6);
  EXPECT_NEAR(At("Shapes/Heart").y, star.y + 2, 0.02f);
  EXPECT_NEAR(At("Shapes/Star").y, star.y, 0.001f) << "the star underneath stays put";
  EXPECT_EQ(world_.Sounds().PlayCount("pop"), 2);
}

TEST_F(DemoScene, ATapOnEmptySkyPicksUpNothing) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  const Vec2 block = At("Shapes/Block");
  world_.Drag({{-1, 1.5f}, {2, 0}}, 5);
  EXPECT_EQ(At("Shapes/Block"), block);
  EXPECT_TRUE(world_.Sounds().Played().empty());
}

TEST_F(DemoScene, AFingerDragsLikeTheMouse) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  world_.UsePointer(harness::Pointer::Touch);
  const Vec2 block = At("Shapes/Block");
  world_.Drag({block, block + Vec2(-1, 2)}, 8);
  EXPECT_NEAR(At("Shapes/Block").x, block.x - 1, 0.02f);
  EXPECT_NEAR(At("Shapes/Block").y, block.y + 2, 0.02f);
}

TEST_F(DemoScene, TheButtonPutsEveryShapeBackAndAPressOnItIsNotAPickUp) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  const Vec2 heart = At("Shapes/Heart"), ball = At("Shapes/Ball");
  const Vec2 button = CentreOfUI("Canvas/TidyButton");
  world_.Drag({ball, {0, 1}}, 6);
  world_.Drag({heart, button}, 6);  // the heart now lies under the button
  auto* heartDrag = GameObject::Find("Shapes/Heart")->GetComponent<app::DemoDraggable>();

  world_.Press(button);
  EXPECT_FALSE(heartDrag->IsHeld()) << "the press belongs to the button above the heart";
  world_.Release();
  world_.RunSeconds(1);
  EXPECT_NEAR(At("Shapes/Heart").x, heart.x, 0.01f);
  EXPECT_NEAR(At("Shapes/Heart").y, heart.y, 0.01f);
  EXPECT_NEAR(At("Shapes/Ball").x, ball.x, 0.01f);
  EXPECT_NEAR(At("Shapes/Ball").y, ball.y, 0.01f);
  EXPECT_EQ(world_.Sounds().PlayCount("pop"), 3) << "two pick-ups and the button";
}

TEST_F(DemoScene, PickingAShapeUpOnItsWayHomeStopsTheGlide) {
  ASSERT_TRUE(world_.LoadScene("Demo"));
  const Vec2 star = At("Shapes/Star");
  world_.Drag({star, {0, 2}}, 6);
  world_.Tap(CentreOfUI("Canvas/TidyButton"));
  world_.RunFrames(3);  // part of the way home
  const Vec2 midway = At("Shapes/Star");
  ASSERT_GT(Vec2::Distance(midway, star), 0.3f);
  world_.Drag({midway, midway + Vec2(0, 0.5f)}, 5);
  world_.RunSeconds(1);
  EXPECT_NEAR(At("Shapes/Star").y, midway.y + 0.5f, 0.01f) << "stays where it was put down";
}
