// The main camera, screen helpers, the pointer in local space and random points.
#include "core_util_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace utiltest {
namespace {

// Checks the camera lookup, screen scaling, pointer conversion and random points against values
// worked out by hand. Screen size and density are global, so the fixture puts back 1280 x 720 at
// 160 dpi after each test, and the expected numbers rely on that starting state.
class ScreenTest : public UtilTest {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetDpi(160);
    UtilTest::TearDown();
  }
};

TEST_F(ScreenTest, TheMainCameraIsCachedAndFoundAgainOnceItIsGone) {
  Util* util = Util::Instance();
  EXPECT_EQ(util->MainCamera(), nullptr);
  auto* first = Make("First Camera")->AddComponent<engine::Camera>();
  EXPECT_EQ(util->MainCamera(), first);
  auto* tagged = Make("Tagged Camera")->AddComponent<engine::Camera>();
  tagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(util->MainCamera(), first);  // cached
  engine::Destroy(first->gameObject());
  EXPECT_EQ(util->MainCamera(), tagged);
}

TEST_F(ScreenTest, ScreenHelpers) {
  Util* util = Util::Instance();
  EXPECT_EQ(util->GetDesignSize(), (engine::Vec2{1280, 720}));
  EXPECT_EQ(util->GetScreenScale(), (engine::Vec3{1, 1, 1}));
  engine::Screen::SetSize(2560, 1080);
  // The width doubles while the height grows 1.5 times, and 2 / 1.5 = 4/3; the surplus goes to x
  // and y stays 1.
  EXPECT_NEAR(util->GetScreenScale().x, 4.0f / 3.0f, 1e-5f);
  EXPECT_EQ(util->GetScreenScale().y, 1.0f);
  engine::Screen::SetDpi(320);
  // 160 dpi is the one-to-one density, so 50 * 320 / 160 = 100.
  EXPECT_FLOAT_EQ(Util::DP2Pixel(50), 100);
}

TEST_F(ScreenTest, ThePointerLandsInTheParentsLocalSpace) {
  Util* util = Util::Instance();
  EXPECT_EQ(util->GetTouchLocalPosition(nullptr), (engine::Vec3{}));
  EXPECT_TRUE(Logged("no main camera"));

  auto* camera = Make("Camera")->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0, 0, -10});
  engine::GameObject* parent = Make("Parent");
  parent->transform()->SetPosition({1, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  engine::Input::MoveMouse({960, 540});  // 320 and 180 pixels right of and above the centre
  Frames(1);
  const engine::Vec3 world = util->GetTouchLocalPosition(nullptr);
  // The camera sees 10 units over 720 pixels, or 72 pixels per unit: 320 / 72 is about 4.44 and
  // 180 / 72 = 2.5.
  EXPECT_NEAR(world.x, 320.0f / 72, 1e-4f);
  EXPECT_NEAR(world.y, 2.5f, 1e-4f);
  const engine::Vec3 local = util->GetTouchLocalPosition(parent->transform());
  // The parent's position comes off before its scale divides: (4.44 - 1) / 2 is about 1.72, and
  // 2.5 / 2 = 1.25.
  EXPECT_NEAR(local.x, (320.0f / 72 - 1) / 2, 1e-4f);
  EXPECT_NEAR(local.y, 1.25f, 1e-4f);
}

TEST_F(ScreenTest, ARandomPointDrawsXFirst) {
  const engine::Bounds bounds = engine::Bounds::FromMinMax({-2, 10, 0}, {2, 30, 0});
  engine::random::Seed(99);
  const float x = engine::random::Range(-2.0f, 2.0f);
  const float y = engine::random::Range(10.0f, 30.0f);
  // Reseeding replays the same two draws, so swapping the order of x and y would change both
  // results.
  engine::random::Seed(99);
  const engine::Vec2 p = Util::RandomPointInBounds(bounds);
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= 10 && p.y <= 30);
}

}  // namespace
}  // namespace utiltest
