/*
 * Checks the conversions between world units, screen pixels counted from the bottom-left, and
 * painter pixels counted from the top-left. Two letterboxed windows run through the same camera,
 * so the bars must shift every mapping without stretching the picture. Later cases cover the flip
 * of SDL coordinates and views with no area, where a division by zero would otherwise spread into
 * positions.
 */
#include "engine/render/camera_math.h"

#include <gtest/gtest.h>

namespace {
using engine::CameraMath;
using engine::PixelRect;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// For 2160 x 900 a 16:9 picture is 900 * 16 / 9 = 1600 wide, leaving bars of (2160 - 1600) / 2 =
// 280. For 1024 x 768 it is 576 high, with bars of 96.
struct Letterbox {
  const char* name;
  int width, height;
  Rect viewport;       // normalised, what the game computes to keep 16:9
  PixelRect clip;      // where the picture lands, top-left origin
};

// A 2.4:1 window gets bars left and right, a 4:3 one above and below.
const Letterbox kWindows[] = {
    {"2.4:1", 2160, 900, {280.0f / 2160, 0, 1600.0f / 2160, 1}, {280, 0, 1600, 900}},
    {"4:3", 1024, 768, {0, 96.0f / 768, 1, 576.0f / 768}, {0, 96, 1024, 576}},
};

CameraMath MakeCamera(const Letterbox& w) {
  CameraMath cam;
  cam.position = {3, -2, -10};
  cam.orthographicSize = 3.6f;
  cam.viewport = w.viewport;
  cam.screenWidth = w.width;
  cam.screenHeight = w.height;
  return cam;
}

TEST(CameraMath, LetterboxedViewportKeepsTheAspectAndMapsItsEdgesToTheView) {
  for (const auto& w : kWindows) {
    SCOPED_TRACE(w.name);
    CameraMath cam = MakeCamera(w);
    EXPECT_NEAR(cam.Aspect(), 16.0f / 9.0f, 1e-4);
    // orthographicSize is half the view's height, so half the width is 3.6 * 16 / 9 = 6.4.
    EXPECT_NEAR(cam.HalfWidth(), 6.4f, 1e-4);
    EXPECT_EQ(cam.PainterClip(), w.clip);

    const Rect px = cam.ViewportPixels();
    Vec3 centre = cam.ScreenToWorld({px.center().x, px.center().y, 0});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, -2, 1e-4);
    Vec3 lowerLeft = cam.ScreenToWorld({px.xMin(), px.yMin(), 0});
    EXPECT_NEAR(lowerLeft.x, 3 - 6.4f, 1e-4);
    EXPECT_NEAR(lowerLeft.y, -2 - 3.6f, 1e-4);

    // The painter's top-left of the picture is the view's top-left corner.
    Vec2 topLeft = cam.WorldToPainterMatrix().Apply({3 - 6.4f, -2 + 3.6f});
    // The matrix includes the bar offset, so the view's corner lands on the clip's corner and not
    // on pixel (0, 0).
    EXPECT_NEAR(topLeft.x, w.clip.x, 1e-3);
    EXPECT_NEAR(topLeft.y, w.clip.y, 1e-3);
  }
}

TEST(CameraMath, ScreenWorldRoundTripInsideTheViewAndInTheBars) {
  // Some points lie in the bars, and the larger ones lie outside the 1024 x 768 screen altogether.
  // The conversion must not clamp them, or the way back would miss.
  const Vec2 screenPoints[] = {{0, 0}, {10, 10}, {500.5f, 300.25f}, {1023, 767}, {2159, 899}, {1500, 12}};
  for (const auto& w : kWindows) {
    SCOPED_TRACE(w.name);
    CameraMath cam = MakeCamera(w);
    for (Vec2 s : screenPoints) {
      Vec3 world = cam.ScreenToWorld({s.x, s.y, 10});
      // The camera stands at z = -10, so a distance of 10 gives world z = 0.
      EXPECT_FLOAT_EQ(world.z, 0) << "screen z is the distance in front of the camera";
      Vec3 back = cam.WorldToScreen(world);
      EXPECT_NEAR(back.x, s.x, 1e-2) << s.x << "," << s.y;
      EXPECT_NEAR(back.y, s.y, 1e-2) << s.x << "," << s.y;
      EXPECT_NEAR(back.z, 10, 1e-4);
    }
  }
}

TEST(CameraMath, SdlPixelsFlipToTheBottomLeftOrigin) {
  EXPECT_EQ(CameraMath::SdlToScreen({10, 0}, 720), Vec2(10, 720));
  EXPECT_EQ(CameraMath::SdlToScreen({10, 720}, 720), Vec2(10, 0));
  // The flip is height - y, which is its own inverse: 44 becomes 676 and then 44 again.
  EXPECT_EQ(CameraMath::ScreenToSdl(CameraMath::SdlToScreen({33, 44}, 720), 720), Vec2(33, 44));
}

TEST(CameraMath, DegenerateViewportsStayFinite) {
  CameraMath cam;
  cam.viewport = {0.5f, 0.5f, 0, 0};
  // A viewport of zero by zero has no ratio to compute, so the aspect falls back to 1.
  EXPECT_FLOAT_EQ(cam.Aspect(), 1);
  Vec3 w = cam.ScreenToWorld({100, 100, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
  cam.viewport = {-1, -1, 5, 5};  // clamped to the screen
  EXPECT_EQ(cam.PainterClip(), (PixelRect{0, 0, 1280, 720}));
  // A view of zero height would collapse the scale; the result must still be finite.
  cam.orthographicSize = 0;
  w = cam.ScreenToWorld({100, 100, 0});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
