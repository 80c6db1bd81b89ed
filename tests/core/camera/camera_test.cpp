// Letterboxing at a few screen ratios, the ratio's easing, and the placement, follow and zoom
// components.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "core/camera/camera_aspect_setter.h"
#include "core/camera/camera_controller.h"
#include "core/camera/camera_follow_target.h"
#include "core/camera/camera_module.h"
#include "core/camera/camera_zoom_in.h"
#include "core/camera/canvas_camera_auto_setter.h"
#include "core/camera/position_by_platform.h"
#include "core/camera/position_by_screen.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_rect.h"
#include "harness/headless_world.h"

namespace {

using Aspect = CameraController::ECameraAspectRatio;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// Checks the camera components against a simulated screen whose size each test can choose. The
// fixture builds a headless world with one tagged main camera, and tests add components to that
// camera or to objects made inactive, set up and then switched on, so creation handlers see
// finished fields. Eased or gliding values are checked after one frame to pin the step, and again
// after a few seconds to pin where they settle. This helper compares viewports, which are
// fractions of the screen, within a small tolerance.
void ExpectRect(const Rect& r, const Rect& expected) {
  EXPECT_NEAR(r.x, expected.x, 1e-4);
  EXPECT_NEAR(r.y, expected.y, 1e-4);
  EXPECT_NEAR(r.width, expected.width, 1e-4);
  EXPECT_NEAR(r.height, expected.height, 1e-4);
}

// Owns one world at a time. A test may call Start again for another screen size, after which
// pointers to objects of the earlier world must no longer be used.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(1280, 720); }
  void TearDown() override { world_.reset(); }

  void Start(int width, int height) {
    // The old world is destroyed before the new one is built. Assigning the new one directly would
    // construct it while the old one was still alive.
    world_.reset();
    harness::HeadlessWorldOptions options;
    options.width = width;
    options.height = height;
    options.registerTypes = [] {
      engine::ui::RegisterUITypes();
      RegisterCoreCameraTypes();
    };
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    // The tag marks this as the main camera, the one that components such as
    // CanvasCameraAutoSetter look up.
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    camera_ = go->AddComponent<engine::Camera>();
  }

  CameraController* AddController() { return camera_->gameObject()->AddComponent<CameraController>(); }

  // An object with a T whose fields `setup` sets before its creation handler runs.
  template <class T>
  T* Make(Vec3 position, const std::function<void(T*)>& setup = {}, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create("placed", parent);
    // An inactive object holds back the creation handler of an added component. SetActive(true)
    // below releases it, once the position and the fields are in place.
    go->SetActive(false);
    go->transform()->SetPosition(position);
    T* t = go->AddComponent<T>();
    if (setup) setup(t);
    go->SetActive(true);
    return t;
  }

  harness::HeadlessWorld& World() { return *world_; }
  engine::Camera* Cam() { return camera_; }

 private:
  std::unique_ptr<harness::HeadlessWorld> world_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(CameraTest, ViewportFitAtSeveralScreenRatios) {
  // A target wider than the area shrinks the height, and a narrower one shrinks the width. On the
  // tablet 1.3333 / 1.7778 = 0.75 of the height remains, and the anchor shares out the spare 0.25:
  // 0.125 below when centred, none at the bottom anchor. The left-half viewport has an area ratio
  // of only 0.8889, so its height halves to 0.5 and starts at 0.25.
  struct Case {
    const char* name;
    float target, screen;
    Rect origin;
    Vec2 anchor;
    Rect expected;
  };
  const Rect full{0, 0, 1, 1};
  const float phone = 2400.0f / 1080.0f, tablet = 1024.0f / 768.0f;
  const float bar = 1 - CameraController::MAX_RATIO / phone;  // 0.025
  const Case cases[] = {
      {"wide phone capped: side bars, centred",
       CameraController::MAX_RATIO,
       phone,
       full,
       {0.5f, 0.5f},
       {bar / 2, 0, 1 - bar, 1}},
      {"16:9 on 16:9: full", 16.0f / 9, 16.0f / 9, full, {0.5f, 0.5f}, full},
      {"16:9 on a tablet: bars above and below",
       16.0f / 9,
       tablet,
       full,
       {0.5f, 0.5f},
       {0, 0.125f, 1, 0.75f}},
      {"tablet, anchored at the bottom", 16.0f / 9, tablet, full, {0.5f, 0}, {0, 0, 1, 0.75f}},
      {"phone, anchored at the right",
       CameraController::MAX_RATIO,
       phone,
       full,
       {1, 0.5f},
       {bar, 0, 1 - bar, 1}},
      {"inside a left-half initial viewport",
       16.0f / 9,
       16.0f / 9,
       {0, 0, 0.5f, 1},
       {0.5f, 0.5f},
       {0, 0.25f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(CameraController::FitViewport(c.target, c.screen, c.origin, c.anchor), c.expected);
  }
}

TEST_F(CameraTest, WidePhoneNarrowsToTheCapAfterSetAspectRatio) {
  Start(2400, 1080);
  CameraController* controller = AddController();
  World().RunFrames(5);
  ExpectRect(Cam()->viewportRect, {0, 0, 1, 1});  // nothing moves before a ratio is chosen
  controller->SetAspectRatio(Aspect::DeviceRatio);
  EXPECT_FLOAT_EQ(controller->targetRatio, CameraController::MAX_RATIO);
  // The view is 10 units high, twice the orthographic size of 5, and the capped ratio makes it 10
  // * 2.16667 wide. The size follows the target ratio at once, while the viewport is still easing.
  EXPECT_NEAR(controller->CameraSize().x, 21.666667f, 1e-4);
  EXPECT_FLOAT_EQ(controller->CameraSize().y, 10);

  World().RunFrames(1);
  const float first = controller->ratio;
  const float device = 2400.0f / 1080.0f;
  // One frame lasts 1/30 second and the easing rate is 5, so the first frame closes 1/6 of the
  // gap. At the same share per frame, 16 frames leave (5/6)^16, about 0.054 of it, which is under
  // the 0.1 allowed below.
  EXPECT_NEAR(first, device + (CameraController::MAX_RATIO - device) * (5.0f / 30), 1e-5);
  World().RunSeconds(0.5f);
  // Most of the way there in about half a second.
  EXPECT_LT(std::fabs(controller->ratio - CameraController::MAX_RATIO),
            0.1f * std::fabs(device - CameraController::MAX_RATIO));
  World().RunSeconds(3);
  // The cap leaves 0.975 of the width, and the spare 0.025 is split into two side bars of 0.0125.
  ExpectRect(Cam()->viewportRect, {0.0125f, 0, 0.975f, 1});
  EXPECT_NEAR(Cam()->Aspect(), CameraController::MAX_RATIO, 1e-3);
}

TEST_F(CameraTest, AspectChoicesOnThreeScreens) {
  struct Case {
    const char* name;
    int width, height;
    Aspect aspect;
    float target;
    Rect viewport;
  };
  const Case cases[] = {
      {"16:9 screen, 16:9", 1920, 1080, Aspect::Aspect_16_9, 16.0f / 9, {0, 0, 1, 1}},
      {"tablet, 16:9", 1024, 768, Aspect::Aspect_16_9, 16.0f / 9, {0, 0.125f, 1, 0.75f}},
      {"tablet, device ratio", 1024, 768, Aspect::DeviceRatio, 1024.0f / 768, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.width, c.height);
    CameraController* controller = AddController();
    // The setter looks for the controller when its object is switched on, so the controller has to
    // be on the camera already.
    Make<CameraAspectSetter>({}, [&](CameraAspectSetter* s) { s->aspectRatio = c.aspect; });
    // Four seconds give the eased ratio time to settle before the viewport is compared.
    World().RunSeconds(4);
    EXPECT_NEAR(controller->targetRatio, c.target, 1e-5);
    ExpectRect(Cam()->viewportRect, c.viewport);
  }
}

TEST_F(CameraTest, RatioSetByNumberIsCappedAndBadNumbersAreRefused) {
  CameraController* controller = AddController();
  controller->SetAspectRatio(3.0f);
  EXPECT_FLOAT_EQ(controller->targetRatio, CameraController::MAX_RATIO);
  controller->SetAspectRatio(1.5f);
  EXPECT_FLOAT_EQ(controller->targetRatio, 1.5f);
  // Comparisons with NaN are false, so a plain test for "zero or less" would let it through, and
  // infinity is positive. Both must be refused like 0 and -2, leaving the earlier 1.5 in force.
  for (float bad :
       {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    controller->SetAspectRatio(bad);
    EXPECT_FLOAT_EQ(controller->targetRatio, 1.5f);
  }
  EXPECT_EQ(World().Log().Count("is not a positive number"), 4);
  World().RunSeconds(4);
  // The screen ratio is 1.7778, so a target of 1.5 keeps 1.5 / 1.7778 = 0.84375 of the width.
  EXPECT_NEAR(Cam()->viewportRect.width, 1.5f / (1280.0f / 720), 1e-4);
}

TEST_F(CameraTest, AspectSetterWithoutControllerLogsAndLeavesTheCamera) {
  // Activation alone must cope with the missing controller: it logs the problem and the viewport
  // stays full.
  Make<CameraAspectSetter>({}, [](CameraAspectSetter* s) { s->aspectRatio = Aspect::Aspect_16_9; });
  World().RunFrames(2);
  EXPECT_TRUE(World().Log().Contains("the main camera has no CameraController"));
  ExpectRect(Cam()->viewportRect, {0, 0, 1, 1});
}

TEST_F(CameraTest, DeviceSizesAreTheScreensOwn) {
  Start(2400, 1080);
  EXPECT_NEAR(CameraController::DeviceRatio(), 2.2222222f, 1e-5);
  // The device size ignores the cap: 10 * 2.2222 is wider than the 21.6667 that a controller
  // reports on the same screen.
  EXPECT_NEAR(CameraController::DeviceCameraSize().x, 22.222222f, 1e-4);
  EXPECT_FLOAT_EQ(CameraController::DeviceCameraSize().y, 10);
}

TEST_F(CameraTest, PositionByScreenPinsToEdgesOfACameraAtTheOrigin) {
  using A = PositionByScreen::EAnchorDirection;
  struct Case {
    const char* name;
    int width, height;
    A anchor;
    float offset;
    Vec3 expected;  // from a start at (1, 2, 3)
  };
  // The edge lies 5 units from the origin vertically and 5 * ratio horizontally, and a positive
  // offset moves outwards on any side. On the left, -8.8889 with offset -1 becomes -7.8889, which
  // is inwards. Only the pinned axis changes; the others keep their start values, and an unknown
  // anchor changes nothing.
  const Case cases[] = {
      {"right, capped phone", 2340, 1080, A::RIGHT, 0.5f, {2.16666f * 5 + 0.5f, 2, 3}},
      {"left, 16:9 pushed inwards", 1280, 720, A::LEFT, -1, {-5 * 1280.0f / 720 + 1, 2, 3}},
      {"top", 1280, 720, A::TOP, 0.25f, {1, 5.25f, 3}},
      {"down", 1280, 720, A::DOWN, 0.25f, {1, -5.25f, 3}},
      {"unknown anchor", 1280, 720, A(7), 1, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.width, c.height);
    Cam()->transform()->SetPosition({4, 4, -10});  // edges are those of a camera at the origin
    auto* placed = Make<PositionByScreen>({1, 2, 3}, [&](PositionByScreen* p) {
      p->anchor = c.anchor;
      p->offset = c.offset;
    });
    const Vec3 p = placed->transform()->Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4);
  }
}

TEST_F(CameraTest, PositionByPlatformMovesOnlyForTheAndroidField) {
  auto* android = Make<PositionByPlatform>({1, 1, 0}, [](PositionByPlatform* p) {
    p->platform = PositionByPlatform::EPlatform::Android;
    p->height = 0.5f;
  });
  // The platform field is left at its default here, so the height of 0.5 is not applied.
  auto* ios = Make<PositionByPlatform>({1, 1, 0}, [](PositionByPlatform* p) { p->height = 0.5f; });
  EXPECT_EQ(android->transform()->Position(), Vec3(1, 1.5f, 0));
  EXPECT_EQ(ios->transform()->Position(), Vec3(1, 1, 0));
}

TEST_F(CameraTest, PositionByPlatformMovesUIByTheReferenceHeight) {
  struct Case {
    const char* name;
    bool scaler;
    engine::ui::ScaleMode mode;
    float expectedY;
    bool error;
  };
  // With a scaling canvas the height is converted from world to canvas units: 0.5 of a view 10
  // high is 0.05, times the reference height 720 is 36, so y goes from 10 to 46. At constant pixel
  // size the 0.5 is added as it is. Without a scaler there is nothing to convert by, so the banner
  // stays and an error is logged.
  const Case cases[] = {
      {"scales with the screen", true, engine::ui::ScaleMode::ScaleWithScreenSize, 10 + 0.5f / 10 * 720,
       false},
      {"constant pixel size: world move", true, engine::ui::ScaleMode::ConstantPixelSize, 10 + 0.5f, false},
      {"no scaler above", false, engine::ui::ScaleMode::ConstantPixelSize, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the canvas and the log of one case out of the next.
    SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    if (c.scaler) canvas->AddComponent<engine::ui::CanvasScaler>()->uiScaleMode = c.mode;
    engine::GameObject* go = engine::GameObject::Create("Banner", canvas->transform());
    // The shift is applied on activation, so the banner stays off until its anchored position and
    // fields are set.
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::ui::UIRect>();
    rect->SetAnchoredPosition({0, 10});
    auto* shift = go->AddComponent<PositionByPlatform>();
    shift->platform = PositionByPlatform::EPlatform::Android;
    shift->height = 0.5f;
    go->SetActive(true);
    EXPECT_NEAR(rect->AnchoredPosition().y, c.expectedY, 1e-3);
    EXPECT_EQ(World().Log().Contains("needs a canvas scaler above it"), c.error);
  }
}

TEST_F(CameraTest, CanvasAutoSetterBindsTheMainCamera) {
  engine::GameObject* go = engine::GameObject::Create("Canvas");
  // The canvas stays off until its render mode is set, so the setter's handler meets a canvas that
  // already wants a camera.
  go->SetActive(false);
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  go->AddComponent<CanvasCameraAutoSetter>();
  go->SetActive(true);
  EXPECT_EQ(canvas->worldCamera.Get(), Cam());
  EXPECT_TRUE(canvas->UsesCamera());
}

TEST_F(CameraTest, FollowGlidesTowardsTheTargetAndResetGoesBack) {
  auto* follow = Make<CameraFollowTarget>({1, 0, -10});
  engine::GameObject* target = engine::GameObject::Create("target");
  target->transform()->SetPosition({7, 3, 0});
  World().RunFrames(2);
  EXPECT_EQ(follow->transform()->Position(), Vec3(1, 0, -10)) << "idle until told to follow";
  follow->FollowTarget(target->transform(), 3);
  World().RunFrames(1);
  const float t = 3.0f / 30;
  // Speed 3 over a frame of 1/30 second covers 0.1 of the remaining way: x goes from 1 to 1.6 and
  // z from -10 to -9. The target's depth is followed too, so the camera ends up at the target's z.
  EXPECT_NEAR(follow->transform()->Position().x, 1 + 6 * t, 1e-4);
  EXPECT_NEAR(follow->transform()->Position().z, -10 + 10 * t, 1e-4) << "all three axes";
  World().RunSeconds(5);
  EXPECT_NEAR(follow->transform()->Position().y, 3, 1e-3);
  // The target is destroyed while following is still on, so the next frames run with a reference
  // to an object that is gone.
  engine::Destroy(target);
  World().RunFrames(2);  // a target that is gone stops the glide, quietly
  follow->Reset();
  EXPECT_FALSE(follow->bFollow);
  // Reset returns to the position held at creation, not to where the glide stopped.
  EXPECT_EQ(follow->transform()->Position(), Vec3(1, 0, -10));
}

TEST_F(CameraTest, ZoomSizeFollowsTheProgressAndItsActionRunsOnce) {
  struct Step {
    float value, maxValue;
    // The size is initial * max / value - initial, clamped between the smallest and the initial
    // size. For 2.5 of 4 that is 5 * 4 / 2.5 - 5 = 3. A value of 0 divides to infinity, and 0 of 0
    // gives NaN, which an ordinary clamp would not catch.
    float expectedSize;
  };
  // Initial size 5, smallest 2.5: full size up to value = max / 2, smallest from max * 5 / 7.5.
  const Step steps[] = {
      {1, 4, 5},     // 20 - 5 = 15, clamped to the initial size: no change yet
      {2, 4, 5},     // exactly max / 2
      {2.5f, 4, 3},  // 8 - 5
      {3, 4, 2.5f},  // 1.6667 clamped up to the smallest
      {0, 4, 5},     // an infinite size is clamped to the initial one
      {0, 0, 5},     // no size at all counts as the initial one
      {4, 4, 2.5f},
  };
  // The camera is already active, so it is switched off while the component is added and then on
  // again. The component takes the camera's size of 5 as its original size.
  Cam()->gameObject()->SetActive(false);
  auto* zoom = Cam()->gameObject()->AddComponent<CameraZoomIn>();
  Cam()->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(zoom->originalSize, 5);
  int actions = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.value << " of " << s.maxValue);
    zoom->ZoomIn(s.value, s.maxValue, [&actions] { ++actions; });
    EXPECT_NEAR(Cam()->orthographicSize, s.expectedSize, 1e-4);
  }
  // All seven steps passed the action, two of them at the smallest size, yet it ran a single time.
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(zoom->bZoomSoundPlayed);
  zoom->ResetZoom();
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, 5);
  zoom->ZoomIn(3, 4, [&actions] { ++actions; });
  EXPECT_EQ(actions, 1) << "a reset does not arm the action again";
}

TEST_F(CameraTest, FocusMovesOverAPointAtTheCamerasDepth) {
  Cam()->gameObject()->SetActive(false);
  auto* zoom = Cam()->gameObject()->AddComponent<CameraZoomIn>();
  Cam()->gameObject()->SetActive(true);
  zoom->FocusInAtTarget({2, -1, 5});
  // x and y come from the point, while the camera keeps its own z of -10. Taking the point's z of
  // 5 would move the camera in depth.
  EXPECT_EQ(Cam()->transform()->Position(), Vec3(2, -1, -10));
  zoom->FocusOut();
  // FocusOut goes back to where the camera stood before the focus.
  EXPECT_EQ(Cam()->transform()->Position(), Vec3(0, 0, -10));
}

}  // namespace
