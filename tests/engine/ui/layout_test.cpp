// Canvas scaling and rect layout: anchors and pivots on screens other than the reference, camera
// canvases in world units, and the Transform kept in step with the anchored position.
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "ui_fixture.h"

#include <cmath>

namespace ui_test {
namespace {

// Tests build rectangles on a canvas, set the screen size or the camera, and compare positions and
// corners with values worked out by hand. On an overlay canvas world units are screen pixels,
// while on a camera canvas they are the camera's own units. Some tests run a frame with
// World::Step before reading and others read straight after a setter, so both the per-frame layout
// and the layout on demand are held to the same numbers.
class LayoutTest : public UITest {
 protected:
  // Compares x and y separately without stopping the test, so one failure can show both axes. The
  // default tolerance is a hundredth of a unit, enough for float rounding in scaled pixel
  // positions.
  static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }
  // Puts the camera ten units back on z, looking at the plane where the tests place things. With
  // orthographic size 5 the view is 10 world units high on any screen, and its width follows from
  // the screen's shape.
  static Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Camera>();  // orthographic size 5
  }
};

// Each row gives a screen and scaler settings with the scale and canvas size they must produce.
// The two ratios come from the 1280 x 720 reference: 2560 x 1080 gives 2 by width and 1.5 by
// height. Blend 0 takes the first, 1 the second, and 0.5 averages their logarithms, which is
// sqrt(2 * 1.5) = sqrt(3). Expand takes the smaller ratio and Shrink the larger, whatever the
// blend.
TEST_F(LayoutTest, TheScalerKeepsTheReferenceResolutionAlongTheMatchedAxis) {
  struct Case {
    const char* name;
    Vec2 screen;
    ScaleMode mode;
    ScreenMatchMode match;
    float blend;
    float scale;
    // The canvas size is the screen divided by the scale, so 2560 x 1080 at scale 2 is 1280 x 540.
    Vec2 size;
  };
  constexpr auto kScreen = ScaleMode::ScaleWithScreenSize;
  constexpr auto kBlend = ScreenMatchMode::MatchWidthOrHeight;
  const Case cases[] = {
      {"reference screen", {1280, 720}, kScreen, kBlend, 0, 1, {1280, 720}},
      {"same shape, bigger", {1920, 1080}, kScreen, kBlend, 0, 1.5f, {1280, 720}},
      {"wide, match width", {2560, 1080}, kScreen, kBlend, 0, 2, {1280, 540}},
      {"wide, match height", {2560, 1080}, kScreen, kBlend, 1, 1.5f, {2560 / 1.5f, 720}},
      {"wide, halfway in log space",
       {2560, 1080},
       kScreen,
       kBlend,
       0.5f,
       std::sqrt(3.0f),
       {2560 / std::sqrt(3.0f), 1080 / std::sqrt(3.0f)}},
      {"wide, expand", {2560, 1080}, kScreen, ScreenMatchMode::Expand, 0, 1.5f, {2560 / 1.5f, 720}},
      {"wide, shrink", {2560, 1080}, kScreen, ScreenMatchMode::Shrink, 0, 2, {1280, 540}},
      {"tablet, match height", {1024, 768}, kScreen, kBlend, 1, 768 / 720.0f, {1024 / (768 / 720.0f), 720}},
      {"constant pixel size", {1920, 1080}, ScaleMode::ConstantPixelSize, kBlend, 0, 2, {960, 540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(int(c.screen.x), int(c.screen.y));
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.blend;
    // Set in every row, but just the constant pixel size row may use it: 1920 x 1080 becomes 960 x
    // 540. In the other rows a 2 leaking into the result would show as a wrong scale.
    scaler->scaleFactor = 2;
    // No frame runs after the settings change, so the scale and size have to be worked out from
    // the current fields when they are asked for.
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas->Size(), c.size, 0.05f);
    Destroy(canvas->gameObject());
  }
}

// Settings that give no usable scale must fall back to exactly 1, so that layout does not divide
// by zero or turn inside out.
TEST_F(LayoutTest, ABadScalerSettingScalesByOne) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  // A reference width of 0 would make the width ratio a division by zero.
  scaler->referenceResolution = {0, 720};
  EXPECT_EQ(canvas->ScaleFactor(), 1);
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
  // A negative factor would mirror the canvas. It is used directly in this mode, so the fallback
  // has to cover it as well as the ratios.
  scaler->scaleFactor = -3;
  EXPECT_EQ(canvas->ScaleFactor(), 1);
}

// The pivot point sits at the anchor plus the anchored position, and the size is the anchor span
// plus sizeDelta. TopRight at 1920 x 1080 has its pivot at (1280 - 20, 720 - 20) = (1260, 700), so
// its bottom left is (1160, 650), and 1.5 pixels a unit makes that (1740, 975). Stretch is 1280 -
// 40 = 1240 wide around the middle, from 20 to 1260, which is 30 to 1890 in pixels.
TEST_F(LayoutTest, AnchorsAndPivotsPlaceElementsOnScreensOfOtherShapes) {
  struct Element {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  };
  const Element elements[] = {
      {"TopRight", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}},
      {"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 100}},
      {"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
      {"PivotTopLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}},
  };
  struct Case {
    Vec2 screen;
    float match;
    const char* element;
    Vec2 bottomLeft, topRight;  // screen pixels
  };
  const Case cases[] = {
      // 1920 x 1080: 1.5 pixels a unit, the canvas stays 1280 x 720.
      {{1920, 1080}, 0, "TopRight", {1740, 975}, {1890, 1050}},
      {{1920, 1080}, 0, "BottomLeft", {15, 15}, {315, 165}},
      {{1920, 1080}, 0, "Stretch", {30, 30}, {1890, 1050}},
      {{1920, 1080}, 0, "PivotTopLeft", {960, 390}, {1110, 540}},
      // 2560 x 1080 matching the width: 2 pixels a unit, the canvas is 1280 x 540.
      {{2560, 1080}, 0, "TopRight", {2320, 940}, {2520, 1040}},
      {{2560, 1080}, 0, "BottomLeft", {20, 20}, {420, 220}},
      {{2560, 1080}, 0, "Stretch", {40, 40}, {2520, 1040}},
      {{2560, 1080}, 0, "PivotTopLeft", {1280, 340}, {1480, 540}},
      // Matching the height: 1.5 pixels a unit, the canvas is 1706.7 x 720.
      {{2560, 1080}, 1, "TopRight", {2380, 975}, {2530, 1050}},
      {{2560, 1080}, 1, "Stretch", {30, 30}, {2530, 1050}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " at " + std::to_string(int(c.screen.x)) + " match " +
                 std::to_string(c.match));
    // Every row starts from an empty world, and running the fixture's set-up again puts back the
    // state a separate test would begin with.
    World::Reset();
    SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    UIRect* rect = nullptr;
    // All the elements are built in every row, though only the one named by the row is measured.
    for (const Element& e : elements) {
      UIRect* r = MakeRect(e.name, canvas, {}, {});
      r->SetAnchorMin(e.anchorMin);
      r->SetAnchorMax(e.anchorMax);
      r->SetPivot(e.pivot);
      r->SetSizeDelta(e.sizeDelta);
      r->SetAnchoredPosition(e.position);
      if (std::string(e.name) == c.element) rect = r;
    }
    // Stops here if a row names an element that is not in the table, since the pointer is used
    // below.
    ASSERT_NE(rect, nullptr);
    // Built on the reference screen, then the window changes: the next frame lays it out again.
    World::Step();
    Screen::SetSize(int(c.screen.x), int(c.screen.y));
    World::Step();
    // Corner 0 is the bottom left and corner 2 the top right. An overlay canvas gives them in
    // screen pixels, so they compare directly with the table.
    const auto corners = rect->WorldCorners();
    ExpectNear(corners[0].xy(), c.bottomLeft);
    ExpectNear(corners[2].xy(), c.topRight);
    // Hit-testing has to agree with the new layout: the middle is inside, and a point two pixels
    // beyond the top right corner is outside.
    const Vec2 middle = (c.bottomLeft + c.topRight) * 0.5f;
    EXPECT_TRUE(rect->ContainsScreenPoint(middle));
    EXPECT_FALSE(rect->ContainsScreenPoint(c.topRight + Vec2(2, 2)));
  }
}

TEST_F(LayoutTest, CameraCanvasElementsLiveInCameraWorldUnits) {
  Camera* camera = MakeCamera();
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{2560, 1080}, Vec2{1024, 768}}) {
    SCOPED_TRACE(screen.x);
    Screen::SetSize(int(screen.x), int(screen.y));
    Canvas* canvas = MakeCanvas("Shelf");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    // Anchored to the middle of the right edge with no offset, so its position is the edge itself.
    UIRect* edge = MakeRect("RightEdge", canvas, {0, 0}, {10, 10}, {1, 0.5f});
    UIRect* column = MakeRect("Column", canvas, {0, 0}, {100, 0}, {0.5f, 0});
    // Both anchors share x = 0.5 and span y from 0 to 1. With a sizeDelta of 0 in y, the column is
    // exactly as high as the canvas.
    column->SetAnchorMax({0.5f, 1});
    World::Step();

    const float halfWidth = camera->Math().HalfWidth();
    EXPECT_NEAR(edge->transform()->Position().x, halfWidth, 1e-3f);
    EXPECT_NEAR(edge->transform()->Position().y, 0, 1e-3f);
    const auto corners = column->WorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 10, 1e-3f);  // the full height: twice the orthographic size

    // The canvas stays in front of the camera as it moves.
    camera->transform()->SetPosition({3, 1, -10});
    World::Step();
    EXPECT_NEAR(edge->transform()->Position().x, 3 + halfWidth, 1e-3f);
    EXPECT_NEAR(edge->transform()->Position().y, 1, 1e-3f);
    // The camera is shared by all the screens in the loop, so it goes back to the origin and the
    // old canvas is cleared away before the next pass expects the edge at plain halfWidth.
    camera->transform()->SetPosition({0, 0, -10});
    Destroy(canvas->gameObject());
    World::Step();
  }
}

// Camera mode is just a request: with no worldCamera set, the canvas lays out in screen pixels,
// and a centred box lands on the screen's centre instead of near the world origin.
TEST_F(LayoutTest, ACameraCanvasWithoutACameraActsAsAnOverlay) {
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  UIRect* rect = MakeRect("Box", canvas, {0, 0}, {100, 100});
  World::Step();
  EXPECT_FALSE(canvas->UsesCamera());
  ExpectNear(rect->transform()->Position().xy(), kCenter);
}

// The position can be written from either side, through the Transform or through the rectangle,
// and reading the other side must give the matching value without a frame in between.
TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionStayInStep) {
  Canvas* canvas = MakeCanvas("Canvas");
  UIRect* rect = MakeRect("Badge", canvas, {100, 50}, {80, 80}, {1, 1});
  // The local position counts from the canvas centre. The top right anchor is (640, 360) from
  // there, and the anchored position is added to it.
  EXPECT_EQ(rect->transform()->LocalPosition().xy(), Vec2(640 + 100, 360 + 50));

  // Moved through its Transform (a world-position write, as drag code does): read back as anchored.
  rect->transform()->SetPosition({kCenter.x + 600, kCenter.y + 300, 0});
  // The Transform is now at (1240, 660) and the anchor at (1280, 720), and the difference is (-40,
  // -60).
  ExpectNear(rect->AnchoredPosition(), {-40, -60});

  // A pivot change keeps the anchored position; the rectangle moves around the new pivot.
  rect->SetPivot({0, 0});
  ExpectNear(rect->AnchoredPosition(), {-40, -60});
  ExpectNear(rect->WorldCorners()[0].xy(), {kCenter.x + 600, kCenter.y + 300});

  // The 3D form carries the Transform's local z.
  rect->SetAnchoredPosition3D({-40, -60, 7});
  EXPECT_EQ(rect->transform()->LocalPosition().z, 7);
  EXPECT_EQ(rect->AnchoredPosition3D().z, 7);

  // A resize of the screen keeps it as well, and moves the Transform.
  Screen::SetSize(1920, 1080);
  World::Step();
  ExpectNear(rect->AnchoredPosition(), {-40, -60});
  // The scale is now 1.5, so the same 40 and 60 canvas units from the corner are 60 and 90 pixels.
  ExpectNear(rect->transform()->Position().xy(), {1920 - 60, 1080 - 90});
}

// Reading a child has to bring its parent's pending size change in first, or code that resizes a
// panel and then places things by its children would work with last frame's numbers.
TEST_F(LayoutTest, ChildrenFollowAParentResizedInTheSameFrame) {
  Canvas* canvas = MakeCanvas("Canvas");
  UIRect* panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
  // Anchor and pivot are both the top right corner, so its local position is half the panel's
  // size: (200, 100), then (300, 150).
  UIRect* corner = MakeRect("Corner", panel, {0, 0}, {20, 20}, {1, 1}, {1, 1});
  EXPECT_EQ(corner->transform()->LocalPosition().xy(), Vec2(200, 100));
  panel->SetSizeDelta({600, 300});  // no frame in between
  EXPECT_EQ(corner->transform()->LocalPosition().xy(), Vec2(300, 150));
  ExpectNear(corner->WorldCorners()[2].xy(), {kCenter.x + 300, kCenter.y + 150});

  // With both anchors at one point the span is zero, so size and sizeDelta are the same.
  panel->SetSize({100, 100});
  EXPECT_EQ(panel->SizeDelta(), Vec2(100, 100));
  // A stretched element's size goes through sizeDelta, its anchors stay.
  UIRect* fill = MakeRect("Fill", panel, {0, 0}, {-10, -10}, {0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSize({50, 70});
  // The anchors span the whole 100 x 100 panel, so the wanted size less the span is (50 - 100, 70
  // - 100).
  EXPECT_EQ(fill->SizeDelta(), Vec2(-50, -30));
  EXPECT_EQ(fill->AnchorMax(), Vec2(1, 1));
}

// A copy has to start from where the original is now, even when that was last written through the
// Transform, and a copy given a world position must not be pulled back by the next layout.
TEST_F(LayoutTest, CopiesKeepTheAnchoredPositionUnderANewParentAndAWorldPlacement) {
  Canvas* canvas = MakeCanvas("Canvas");
  UIRect* left = MakeRect("Left", canvas, {-300, 0}, {200, 200});
  UIRect* right = MakeRect("Right", canvas, {300, 0}, {400, 200});
  UIRect* item = MakeRect("Item", left, {0, 0}, {20, 20}, {0, 1}, {0, 1});
  // Left's top left corner is at (-100, 100) locally, so this amounts to an anchored position of
  // (10, -10). A copy made from the earlier value of (0, 0) would sit in the corner itself.
  item->transform()->SetLocalPosition({-90, 90, 0});  // moved directly, not read back yet

  GameObject* copy = Instantiate(item->gameObject(), right->transform());
  UIRect* copied = copy->GetComponent<UIRect>();
  ExpectNear(copied->AnchoredPosition(), {10, -10});
  // Right is 400 wide, so its top left corner is at (-200, 100), and the same (10, -10) offset is
  // added there.
  ExpectNear(copy->transform()->LocalPosition().xy(), {-200 + 10, 100 - 10});

  GameObject* placed = Instantiate(item->gameObject(), Vec3(100, 200, 0), right->transform());
  ExpectNear(placed->transform()->Position().xy(), {100, 200});
  // The frame is the real check: layout runs from the anchored position, so the world placement
  // must have been turned into one.
  World::Step();
  ExpectNear(placed->transform()->Position().xy(), {100, 200});
  EXPECT_TRUE(log.Empty()) << log.All();
}

// The flag of SetParent decides which value survives: true keeps the world position and recomputes
// the anchored one, false keeps the anchored position and moves the element.
TEST_F(LayoutTest, AReparentKeepsEitherTheScreenPlaceOrTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  UIRect* left = MakeRect("Left", canvas, {-300, 0}, {200, 200});
  UIRect* right = MakeRect("Right", canvas, {300, 0}, {400, 200});
  UIRect* item = MakeRect("Item", left, {10, -10}, {20, 20}, {0, 1}, {0, 1});
  const Vec3 world = item->transform()->Position();

  item->transform()->SetParent(right->transform(), true);
  World::Step();
  ExpectNear(item->transform()->Position().xy(), world.xy());
  // The same spot, seen from Right's top-left corner (canvas x 100) instead of Left's (x -400).
  ExpectNear(item->AnchoredPosition(), {-490, -10});

  item->SetAnchoredPosition({10, -10});
  item->transform()->SetParent(left->transform(), false);
  ExpectNear(item->AnchoredPosition(), {10, -10});
  World::Step();
  ExpectNear(item->transform()->Position().xy(), world.xy());  // back in Left's corner
}

// With no parent rectangle the anchors have nothing to span, so the anchored position is the local
// position. Without a canvas there is no screen mapping either, so even the element's own position
// is not a hit.
TEST_F(LayoutTest, AnElementOutsideAnyCanvasLaysOutInAnEmptyParent) {
  GameObject* loose = GameObject::Create("Loose");
  auto* rect = loose->AddComponent<UIRect>();
  rect->SetAnchoredPosition({5, 6});
  EXPECT_EQ(loose->transform()->LocalPosition().xy(), Vec2(5, 6));
  EXPECT_EQ(rect->RootCanvas(), nullptr);
  EXPECT_FALSE(rect->ContainsScreenPoint({5, 6}));
}

}  // namespace
}  // namespace ui_test
