/*
 * Checks how far PositionByAd lifts an object to clear a banner whose height is given in dp. Each
 * case sets the screen size and dpi, then activates a plain sprite and a rect under a scaled
 * canvas, and reads both positions straight afterwards with no frame run in between. A last test
 * covers a canvas that has no scaler, where the rect keeps its place and an error is logged.
 */
#include <gtest/gtest.h>

#include "core/native/position_by_ad.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_rect.h"
#include "native_fixture.h"

namespace nativetest {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The element is built inactive so its field is set before it is created, as scene data does.
GameObject* Inactive(const char* name, engine::Transform* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetActive(false);
  return g;
}

TEST_F(NativeTest, PositionByAdLiftsByTheBannersShareOfTheScreen) {
  // A banner of 50 dp at 160 dpi is 50 px, or 0.05 of a 1000 px screen. That share of 10 world
  // units gives 0.5, and of the 720 reference height gives 36. At 480 dpi it is 150 px of 1800, so
  // 0.8333 units or 60 reference pixels.
  struct Case {
    float dpi;
    int screenHeight;
    float bannerHeight;
    float worldLift, uiLift;  // world units; reference pixels under a 720-high scaler
  } cases[] = {
      {160, 1000, 50, 0.5f, 36},
      {320, 1000, 50, 1.0f, 72},
      {480, 1800, 50, 0.8333333f, 60},
      {160, 720, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.dpi << " dpi, " << c.screenHeight << " px, " << c.bannerHeight << " dp");
    engine::Screen::SetSize(1280, c.screenHeight);
    engine::Screen::SetDpi(c.dpi);

    GameObject* sprite = Inactive("Sprite");
    sprite->transform()->SetPosition({1, -2, 3});
    sprite->AddComponent<PositionByAd>()->bannerHeight = c.bannerHeight;
    sprite->SetActive(true);
    const Vec3 p = sprite->transform()->Position();
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_NEAR(p.y, -2 + c.worldLift, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 3);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1280, 720};
    GameObject* button = Inactive("Button", canvas->transform());
    auto* rect = button->AddComponent<engine::ui::UIRect>();
    rect->SetAnchoredPosition({10, 20});
    button->AddComponent<PositionByAd>()->bannerHeight = c.bannerHeight;
    button->SetActive(true);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10);
    EXPECT_NEAR(rect->AnchoredPosition().y, 20 + c.uiLift, 1e-3f);

    engine::Destroy(sprite);
    engine::Destroy(canvas);
    world.RunFrames(1);
  }
}

TEST_F(NativeTest, PositionByAdOnUIWithoutScalerStaysPut) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  GameObject* button = GameObject::Create("Button", canvas->transform());
  auto* rect = button->AddComponent<engine::ui::UIRect>();
  rect->SetAnchoredPosition({10, 20});
  // The button is already active here, so the component has acted by the time AddComponent returns
  // and the check needs no frame.
  button->AddComponent<PositionByAd>();
  EXPECT_EQ(rect->AnchoredPosition(), (Vec2{10, 20}));
  EXPECT_TRUE(world.Log().Contains("no canvas scaler", engine::LogLevel::Error));
}

}  // namespace
}  // namespace nativetest
