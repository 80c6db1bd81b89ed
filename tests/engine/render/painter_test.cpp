/*
 * Draws small scenes with the 2D painter, reads the pixels back and compares them with known
 * colours, with stored golden pictures, or with a second painter or SDL reaching the same result
 * by another route. Quadrants and Gradient supply textures, while Near and PixelsApart judge the
 * result. Texture rows run upwards and picture rows downwards, so transforms that place a sprite
 * upright carry a negative vertical scale. A painter draws from an uploaded copy of a texture,
 * which Apply renews, and either of the two may end first. Refusals are checked by counting log
 * lines, so a capture is opened before the calls it watches.
 */
#include "engine/render/painter.h"

#include "engine/render/golden.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
using namespace engine;

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

// Near-equality of pixels: the software rasteriser rounds colour products its own way.
::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 1) {
  // The bytes are widened to int first, so a difference can go below zero without wrapping.
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance &&
      d(got.a, want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                       << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ")";
}

// A texture whose four quadrants differ: bottom-left red, bottom-right green, top-right blue,
// top-left yellow (in texture space, y up).
std::shared_ptr<Texture> Quadrants(int size) {
  auto t = Texture::Create(size, size);
  // size should be even: an odd one gives the middle row and column to the upper and right
  // quadrants. No Apply is called here; a painter's first use takes the pixels as they stand.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      t->SetPixel(x, y, y < size / 2 ? (x < size / 2 ? kRed : kGreen) : (x < size / 2 ? kYellow : kBlue));
  return t;
}

// Maps local world units (100 per sprite of 100 px) onto a 200 x 200 target, origin at its
// centre, y up.
Affine2 CentreOf200() { return Affine2{100, 0, 0, -100, 100, 100}; }

TEST(Painter, TextureRowsRunBottomUpOnScreen) {
  auto painter = Painter::CreateOffscreen(200, 200);
  ASSERT_TRUE(painter);
  auto tex = Quadrants(100);
  EXPECT_EQ(tex->GetPixel(0, 0), kRed);          // row 0 is the bottom
  EXPECT_EQ(tex->ToImage().At(0, 0), kYellow);   // images run top-down
  painter->Clear(Color::Black());
  // 100 pixels at 50 per unit make 2 units, so the corners (-1, -1) and (1, 1) land on (0, 200)
  // and (200, 0) and the sprite fills the target.
  painter->DrawSprite(*Sprite::Create(tex, {0.5f, 0.5f}, 50), CentreOf200(), Color::White());
  Image out = painter->ReadPixels();
  EXPECT_TRUE(Near(out.At(20, 180), kRed));
  EXPECT_TRUE(Near(out.At(180, 180), kGreen));
  EXPECT_TRUE(Near(out.At(180, 20), kBlue));
  EXPECT_TRUE(Near(out.At(20, 20), kYellow));
}

struct Placement {
  const char* name;
  float degrees;
  bool flipX, flipY;
  // The fourth quadrant is not listed: with four different colours it takes the one left over.
  Rgba8 topLeft, topRight, bottomLeft;  // what lands in those screen quadrants
};

TEST(Painter, SpriteRotationAndFlipsPlaceTheQuadrants) {
  // Read a turn as a shift of quadrants: a quarter turn anticlockwise brings the top right's blue
  // to the top left and the bottom right's green to the top right. Flipping both ways equals a
  // half turn, so those rows hold the same colours.
  const Placement cases[] = {
      {"plain", 0, false, false, kYellow, kBlue, kRed},
      {"quarter turn anticlockwise", 90, false, false, kBlue, kGreen, kYellow},
      {"half turn", 180, false, false, kGreen, kRed, kBlue},
      {"flip x", 0, true, false, kBlue, kYellow, kGreen},
      {"flip y", 0, false, true, kRed, kGreen, kYellow},
      {"flip both", 0, true, true, kGreen, kRed, kBlue},
  };
  auto painter = Painter::CreateOffscreen(200, 200);
  auto sprite = Sprite::Create(Quadrants(100), {0.5f, 0.5f}, 50);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    painter->Clear(Color::Black());
    // The rotation stands on the right, so it acts on local units before y is flipped; that makes
    // positive degrees turn anticlockwise on screen.
    painter->DrawSprite(*sprite, CentreOf200() * Affine2::Rotation(c.degrees), Color::White(), c.flipX, c.flipY);
    Image out = painter->ReadPixels();
    EXPECT_TRUE(Near(out.At(40, 40), c.topLeft));
    EXPECT_TRUE(Near(out.At(160, 40), c.topRight));
    EXPECT_TRUE(Near(out.At(40, 160), c.bottomLeft));
  }
}

TEST(Painter, EditsShowOnlyAfterApply) {
  auto painter = Painter::CreateOffscreen(10, 10);
  auto tex = Texture::Create(1, 1, kRed);
  auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 0.1f);  // one texel covers 10 units
  const Affine2 fill{1, 0, 0, -1, 5, 5};
  auto draw = [&] {
    painter->Clear(Color::Black());
    painter->DrawSprite(*sprite, fill, Color::White());
    return painter->ReadPixels().At(5, 5);
  };
  EXPECT_TRUE(Near(draw(), kRed));
  tex->SetPixel(0, 0, kBlue);
  EXPECT_TRUE(Near(draw(), kRed)) << "uploaded copy is kept until Apply";
  tex->Apply();
  EXPECT_TRUE(Near(draw(), kBlue));
}

TEST(Painter, TintAndAlphaBlendStraightOnEveryPath) {
  auto painter = Painter::CreateOffscreen(30, 10);
  painter->Clear(Color::Black());
  auto white = Sprite::Create(Texture::Create(1, 1, {255, 255, 255, 255}), {0.5f, 0.5f}, 0.1f);
  // Upright quads are copied, turned ones filled as triangles: both must tint alike.
  painter->DrawSprite(*white, Affine2{1, 0, 0, -1, 5, 5}, Color(1, 0, 0, 0.5f));
  // A square turned by 90 degrees covers the same pixels, so it takes the triangle path with the
  // same expected colour.
  painter->DrawSprite(*white, Affine2{1, 0, 0, -1, 15, 5} * Affine2::Rotation(90), Color(1, 0, 0, 0.5f));
  painter->FillRect({20, 0, 10, 10}, Color(1, 1, 1, 0.25f));
  Image out = painter->ReadPixels();
  // Half of 255 over black is 127.5, and a quarter is 63.75; the tolerance of 2 allows for
  // rounding on each path.
  EXPECT_TRUE(Near(out.At(5, 5), {128, 0, 0, 255}, 2));
  EXPECT_TRUE(Near(out.At(15, 5), {128, 0, 0, 255}, 2));
  EXPECT_TRUE(Near(out.At(25, 5), {64, 64, 64, 255}, 2));
}

TEST(Painter, CopiedQuadsAndTrianglesKeepTheirOrderWithinOneCall) {
  // Red and blue quads are upright (copied), the green one between them is turned (triangles):
  // the picture must still stack red, green, blue.
  auto painter = Painter::CreateOffscreen(40, 40);
  painter->Clear(Color::Black());
  auto tex = Texture::Create(1, 1, {255, 255, 255, 255});
  std::vector<Vertex> v;
  std::vector<int> idx;
  // Adds four corners and two triangles that share the diagonal from corner 0 to corner 2. base
  // shifts the indices, since the quads share one vertex list.
  auto quad = [&](std::array<Vec2, 4> c, Color color) {
    const int base = int(v.size());
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v.push_back({c[i], color, uv[i]});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  quad({Vec2{0, 30}, Vec2{30, 30}, Vec2{30, 0}, Vec2{0, 0}}, Color(1, 0, 0));
  // A diamond around (20, 20) reaching 15 pixels each way. It overlaps the red square, and the
  // blue square covers its middle, so each sample point below shows a different top layer.
  quad({Vec2{20, 5}, Vec2{35, 20}, Vec2{20, 35}, Vec2{5, 20}}, Color(0, 1, 0));
  quad({Vec2{15, 25}, Vec2{25, 25}, Vec2{25, 15}, Vec2{15, 15}}, Color(0, 0, 1));
  painter->DrawTriangles(v, idx, tex.get());
  Image out = painter->ReadPixels();
  EXPECT_TRUE(Near(out.At(2, 2), kRed));
  EXPECT_TRUE(Near(out.At(12, 20), kGreen));
  EXPECT_TRUE(Near(out.At(20, 20), kBlue));
}

TEST(Painter, ClipKeepsDrawingInsideTheRect) {
  auto painter = Painter::CreateOffscreen(100, 50);
  painter->Clear(Color::Black());
  painter->SetClip(PixelRect{50, 0, 50, 50});
  painter->FillRect({0, 0, 100, 50}, Color(0, 1, 0, 1));
  // Wipes the first fill too, which leaves the left half blue for the check: the fill after it
  // starts at x 50.
  painter->Clear(Color(0, 0, 1, 1));  // clearing ignores the clip...
  painter->FillRect({0, 0, 100, 50}, Color(0, 1, 0, 1));
  Image out = painter->ReadPixels();
  EXPECT_TRUE(Near(out.At(10, 25), kBlue));
  EXPECT_TRUE(Near(out.At(90, 25), kGreen));
  painter->SetClip(std::nullopt);
  painter->FillRect({0, 0, 100, 50}, Color(1, 0, 0, 1));
  EXPECT_TRUE(Near(painter->ReadPixels().At(10, 25), kRed));
}

// A soft pattern, so filtering differences show.
std::shared_ptr<Texture> Gradient(int w, int h) {
  auto t = Texture::Create(w, h);
  // Red rises with x and green with y, blue wraps at 256 and so adds hard steps, and alpha starts
  // at 128, so blending counts as well.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y, {uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x * y) % 256), uint8_t(128 + x % 128)});
  return t;
}

// Counts the pixels that differ by more than the tolerance in some channel. The bounds come from
// a, so b must be at least as large.
int PixelsApart(const Image& a, const Image& b, int tolerance) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!Near(a.At(x, y), b.At(x, y), tolerance)) ++n;
  return n;
}

TEST(Painter, ScaledCopiesLookLikeSdlsOwnScaledCopy) {
  // The painter blits a copy made at the drawn size; SDL scaling the original at every draw is
  // the reference. Held sizes take the kept copy, changing ones the scratch, and a copy hanging
  // over the target's edge must not be squeezed in.
  struct Case {
    const char* what;
    std::vector<SDL_FRect> frames;  // one draw per frame
  };
  const Case cases[] = {
      {"a size held still", {{10.3f, 7, 46.1f, 33}, {10.3f, 7, 46.1f, 33}, {10.3f, 7, 46.1f, 33}}},
      {"a size changing every frame", {{4, 4, 40, 30}, {4, 4, 44, 33}, {4, 4, 52, 37}, {4, 4, 61, 45}}},
      {"over the edge", {{-9.5f, 20, 90, 70}, {-9.5f, 20, 90, 70}}},
  };
  auto tex = Gradient(64, 48);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto painter = Painter::CreateOffscreen(80, 60);
    auto reference = Painter::CreateOffscreen(80, 60);
    ASSERT_TRUE(painter && reference);
    SDL_Texture* original = SDL_CreateTexture(reference->NativeRenderer(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, tex->Width(), tex->Height());
    // SDL takes rows from the top down, as ToImage gives them; a row is four bytes a pixel.
    const Image top = tex->ToImage();
    SDL_UpdateTexture(original, nullptr, top.pixels.data(), top.width * 4);
    SDL_SetTextureBlendMode(original, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(original, SDL_ScaleModeLinear);
    // Pivot at the corner and one pixel per unit, so local space runs 0..64 by 0..48.
    auto sprite = Sprite::Create(tex, {0, 0}, 1);
    for (const SDL_FRect& r : c.frames) {
      painter->BeginFrame();
      painter->Clear(Color(0.2f, 0.3f, 0.4f));
      // Local y 0 goes to the rectangle's bottom, r.y + r.h, and y 48 to r.y: for the size held
      // still, 40 and 7.
      painter->DrawSprite(*sprite, Affine2{r.w / tex->Width(), 0, 0, -r.h / tex->Height(), r.x, r.y + r.h},
                          Color(1, 1, 1, 0.8f));
      reference->Clear(Color(0.2f, 0.3f, 0.4f));
      // 204 is 0.8 of 255, the alpha of the tint given to the painter.
      SDL_SetTextureAlphaMod(original, 204);
      SDL_RenderCopyF(reference->NativeRenderer(), original, nullptr, &r);
      EXPECT_LE(PixelsApart(painter->ReadPixels(), reference->ReadPixels(), 2), 0);
    }
  }
}

TEST(Painter, WholePixelFillsMatchTheTriangleFill) {
  // One opaque and one translucent colour, since blending is a separate step that could round
  // differently.
  const Color colors[] = {Color(0.9f, 0.2f, 0.1f), Color(0.1f, 0.8f, 0.3f, 0.4f)};
  for (const Color& color : colors) {
    auto fast = Painter::CreateOffscreen(40, 30), slow = Painter::CreateOffscreen(40, 30);
    for (Painter* p : {fast.get(), slow.get()}) p->Clear(Color(0.5f, 0.5f, 1));
    fast->FillRect({5, 4, 20, 13}, color);
    const Vec2 corners[4] = {{5, 4}, {25, 4}, {25, 17}, {5, 17}};
    slow->FillConvexPolygon(corners, color);
    EXPECT_EQ(PixelsApart(fast->ReadPixels(), slow->ReadPixels(), 1), 0) << "alpha " << color.a;
  }
}

TEST(Painter, TurnedQuadsCoverWhatTheTrianglesCover) {
  // Turned quads are painted by the painter itself; their outline must be SDL's triangles'.
  auto tex = Texture::Create(40, 40, {255, 255, 255, 255});
  auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 1);
  for (float degrees : {17.0f, 45.0f, 200.0f}) {
    SCOPED_TRACE(degrees);
    auto painter = Painter::CreateOffscreen(80, 80);
    painter->Clear(Color::Black());
    // The fractional centre keeps the edges off whole pixels. Turned by 45 degrees the 40-unit
    // square is about 57 across and still fits the 80.
    painter->DrawSprite(*sprite, Affine2{1, 0, 0, -1, 40.3f, 39.6f} * Affine2::Rotation(degrees), Color::White());
    const Image ours = painter->ReadPixels();
    auto reference = Painter::CreateOffscreen(80, 80);
    reference->Clear(Color::Black());
    std::vector<Vertex> v;
    const Affine2 m = Affine2{1, 0, 0, -1, 40.3f, 39.6f} * Affine2::Rotation(degrees);
    for (Vec2 c : sprite->LocalCorners()) v.push_back({m.Apply(c), Color::White(), {}});
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    reference->DrawTriangles(v, idx);  // untextured: SDL's own triangles
    const Image theirs = reference->ReadPixels();
    // SDL places triangle edges on a half-pixel grid, so the outlines may differ by a pixel.
    auto in = [](const Image& image, int x, int y) {
      return x >= 0 && y >= 0 && x < image.width && y < image.height && image.At(x, y).r > 127;
    };
    auto near = [&](const Image& image, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (in(image, x + dx, y + dy)) return true;
      return false;
    };
    int covered = 0, stray = 0, ourCover = 0;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 80; ++x) {
        covered += in(theirs, x, y);
        ourCover += in(ours, x, y);
        // Counts both ways: a pixel of ours with none of theirs within one pixel, and the reverse.
        stray += (in(ours, x, y) && !near(theirs, x, y)) || (in(theirs, x, y) && !near(ours, x, y));
      }
    }
    EXPECT_GT(covered, 1500);
    EXPECT_EQ(stray, 0);
    // Three percent is about 48 pixels. The outline is some 160 long, so a cover one pixel too
    // wide all round would pass the stray check and fail here.
    EXPECT_NEAR(ourCover, covered, covered * 0.03);
  }
}

TEST(Painter, TurnedPartsBlendedInPlaceMatchTheCopiedOnes) {
  // Soft, coloured texels over a half-transparent, striped target, drawn before and after other
  // draws and under a clip: blending straight into the target must give SDL's blended copy.
  auto tex = Texture::Create(24, 16, {0, 0, 0, 0});
  // The left four columns rise in alpha as 0, 60, 120 and 180, and the bottom three rows are half
  // clear elsewhere, so soft edges and solid texels both get blended.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x)
      tex->SetPixel(x, y, {uint8_t(x * 10), uint8_t(y * 15), 200, uint8_t(x < 4 ? x * 60 : (y < 3 ? 128 : 255))});
  tex->Apply();
  auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 1);
  auto paint = [&](bool inPlace) {
    auto painter = Painter::CreateOffscreen(64, 48);
    painter->SetBlendInPlace(inPlace);
    painter->Clear(Color(0.2f, 0.4f, 0.6f, 0.5f));
    painter->FillRect({10, 0, 8, 48}, Color(1, 1, 0, 0.7f));
    const struct {
      float degrees, x, y;
      bool flip;
      Color tint;
    } parts[] = {{17, 20.3f, 20.6f, false, Color::White()},
                 {200, 40, 25, false, Color(1, 0.5f, 0.25f, 0.6f)},
                 {0, 45.5f, 12, true, Color::White()}};
    for (const auto& part : parts) {
      painter->DrawSprite(*sprite, Affine2{1.5f, 0, 0, -1.5f, part.x, part.y} * Affine2::Rotation(part.degrees),
                          part.tint, part.flip);
      // A strip after each part mixes plain fills in between, and the second part lands partly on
      // the first strip.
      painter->FillRect({0, 30, 64, 3}, Color(0, 0, 1, 0.3f));
    }
    painter->SetClip(PixelRect{8, 8, 40, 30});
    painter->DrawSprite(*sprite, Affine2{2, 0, 0, -2, 30, 24} * Affine2::Rotation(33), Color::White());
    painter->SetClip(std::nullopt);
    return painter->ReadPixels();
  };
  const Image inPlace = paint(true), copied = paint(false);
  int differ = 0, painted = 0;
  for (int y = 0; y < inPlace.height; ++y)
    for (int x = 0; x < inPlace.width; ++x) {
      // SDL's own blend rounds its way: a step or two apart on soft pixels, three where translucent
      // fills stack on them.
      differ += !Near(inPlace.At(x, y), copied.At(x, y), 3);
      painted += inPlace.At(x, y).b != copied.At(0, 47).b;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(painted, 500);  // the parts did land
}

TEST(Painter, TurnedPartsFilterLoneTexelsOnEveryBlockEdge) {
  // Empty stretches of a texture are skipped in blocks; a texel on a block's edge must blend
  // into the pixels around it just as one in the middle of a block does (the same picture,
  // moved by whole texels).
  auto paint = [](int at) {
    auto tex = Texture::Create(24, 24, {0, 0, 0, 0});
    tex->SetPixel(at, at, {255, 255, 255, 255});
    tex->Apply();
    auto sprite = Sprite::Create(tex, {0.5f, 0.5f}, 1);
    auto painter = Painter::CreateOffscreen(120, 120);
    painter->Clear(Color::Black());
    // 24 texels at 5 pixels fill the 120 exactly, so moving the texel by one moves its picture by
    // 5 whole pixels. The half turn takes the path for turned parts and keeps rows level, so the
    // reading order holds.
    painter->DrawSprite(*sprite, Affine2{5, 0, 0, -5, 60, 60} * Affine2::Rotation(180), Color::White());
    // Holds no positions, so pictures that differ by a shift compare equal.
    std::vector<int> values;  // the lit pixels in reading order
    const Image out = painter->ReadPixels();
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        if (out.At(x, y).r) values.push_back(out.At(x, y).r);
    return values;
  };
  // Texel 3 is the reference away from a block's edge; 7, 8, 15 and 16 stand either side of the
  // edges at 8 and 16.
  const std::vector<int> middle = paint(3);
  // Without this, paintings that came out empty would agree with one another.
  ASSERT_GT(middle.size(), 9u);
  for (int at : {7, 8, 15, 16}) EXPECT_EQ(paint(at), middle) << at;
}

TEST(Painter, TexturesAndPaintersMayEndInEitherOrder) {
  // Under the sanitizers these catch a texture freeing its copy through a dead renderer, and
  // a painter leaving a live texture pointing at a freed copy.
  auto tex = Texture::Create(4, 4, kRed);
  auto sprite = Sprite::Create(tex);
  {
    auto first = Painter::CreateOffscreen(8, 8);
    first->DrawSprite(*sprite, Affine2::Identity(), Color::White());
  }
  auto second = Painter::CreateOffscreen(8, 8);
  // The first painter has gone with its copy, so the texture must be uploaded again here.
  second->DrawSprite(*sprite, Affine2{100, 0, 0, -100, 4, 4}, Color::White());
  EXPECT_TRUE(Near(second->ReadPixels().At(4, 4), kRed));
  // The sprite holds the texture too, so both have to let go before it ends, here while the
  // painter still lives.
  sprite.reset();
  tex.reset();
  second->Clear(Color::Black());
}

TEST(Painter, BadGeometryIsRefusedWithALogLine) {
  auto painter = Painter::CreateOffscreen(8, 8);
  render_test::LogCapture log;
  const Vertex two[2] = {};
  painter->DrawTriangles(two);
  const Vertex three[3] = {};
  const int badIndex[3] = {0, 1, 7};
  painter->DrawTriangles(three, badIndex);
  const int fourIndices[4] = {0, 1, 2, 0};
  painter->DrawTriangles(three, fourIndices);
  EXPECT_EQ(log.Count("2 vertices do not make whole triangles"), 1);
  EXPECT_EQ(log.Count("4 indices do not make whole triangles"), 1);
  EXPECT_EQ(log.Count("index 7"), 1);
}

TEST(Painter, WindowPainterFallsBackToSoftwareWithoutAGpu) {
  // The tests run with the dummy video driver, which has no accelerated renderer.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("painter", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    auto painter = Painter::CreateForWindow(window);
    ASSERT_TRUE(painter);
    EXPECT_TRUE(painter->IsSoftware());
    EXPECT_EQ(painter->Width(), 64);
    painter->Clear(Color(0, 0, 1, 1));
    painter->FillRect({0, 0, 32, 32}, Color(1, 0, 0, 1));
    Image out = painter->ReadPixels();
    EXPECT_TRUE(Near(out.At(10, 10), kRed));
    EXPECT_TRUE(Near(out.At(50, 10), kBlue));
    painter->Present();
  }
  // A null window gives no painter and one log line; the capture opens after the fallback painter
  // has ended, so lines of that one are not in it.
  render_test::LogCapture log;
  EXPECT_FALSE(Painter::CreateForWindow(nullptr));
  EXPECT_EQ(log.Count("no window"), 1);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Texture, BlocksReadAndWriteInsideAndRefuseOutside) {
  auto tex = Texture::Create(4, 3);
  const std::vector<Color> block = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)};
  // Colours fill the block row by row from its bottom left: (2, 1), (3, 1), (2, 2), (3, 2). The
  // block ends exactly at the texture's corner, since 2 + 2 = 4 and 1 + 2 = 3.
  ASSERT_TRUE(tex->SetPixels(2, 1, 2, 2, block));
  EXPECT_EQ(tex->GetPixel(2, 1), kRed);
  EXPECT_EQ(tex->GetPixel(3, 1), kGreen);
  EXPECT_EQ(tex->GetPixel(2, 2), kBlue);
  EXPECT_EQ(tex->GetPixels(2, 1, 2, 2), block);
  EXPECT_EQ(tex->GetPixels().size(), 12u);

  render_test::LogCapture log;
  EXPECT_FALSE(tex->SetPixels(3, 1, 2, 2, block));  // leaves on the right
  EXPECT_FALSE(tex->SetPixels(0, 0, 2, 1, block));  // four colours for two pixels
  EXPECT_TRUE(tex->GetPixels(-1, 0, 1, 1).empty());
  EXPECT_EQ(log.Lines().size(), 3u);
  // Single pixels outside the texture read as a default colour and write nothing, both without a
  // log line; the count of 4 at the end leaves no room for one.
  EXPECT_EQ(tex->GetPixel(9, 9), Rgba8{});
  tex->SetPixel(-1, 0, kRed);  // ignored

  auto copy = Texture::Create(4, 3);
  const uint64_t version = copy->Version();
  ASSERT_TRUE(copy->CopyPixelsFrom(*tex));
  EXPECT_EQ(copy->GetPixels(), tex->GetPixels());
  EXPECT_GT(copy->Version(), version) << "a copy shows without Apply";
  // Sizes must match: 2 x 2 into 4 x 3 is refused with the fourth line.
  EXPECT_FALSE(copy->CopyPixelsFrom(*Texture::Create(2, 2)));
  EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(Texture, DecodesDownloadedBytesAndRefusesGarbage) {
  const auto file = std::filesystem::path(HP_TEST_OUTPUT_DIR) / "decode.png";
  std::filesystem::create_directories(file.parent_path());
  auto original = Quadrants(8);
  ASSERT_TRUE(original->ToImage().SavePng(file));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = Texture::Decode(bytes);
  ASSERT_TRUE(decoded);
  // Image files start at the top row, so the decoder has to turn the rows over for (0, 0) to be
  // the bottom left's red.
  EXPECT_EQ(decoded->GetPixel(0, 0), kRed);
  EXPECT_EQ(decoded->GetPixel(7, 7), kBlue);

  render_test::LogCapture log;
  const std::vector<uint8_t> garbage = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_FALSE(Texture::Decode(garbage));
  // No bytes at all and a path with no file are refused like garbage, with a null result and one
  // line each.
  EXPECT_FALSE(Texture::Decode({}));
  EXPECT_FALSE(Texture::Load("/nonexistent/x.png"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Painter, LinesAndShapesMatchTheirGolden) {
  auto painter = Painter::CreateOffscreen(240, 120);
  painter->Clear(Color::FromBytes(240, 244, 250));
  painter->DrawLine({10, 20}, {110, 40}, 10, Color(1, 0.3f, 0.3f, 0.8f), Color(0.3f, 0.3f, 1, 0.8f));
  painter->DrawLine({10, 60}, {110, 60}, 1, Color::Black());
  const Vec2 zigzag[] = {{130, 20}, {160, 50}, {190, 20}, {220, 50}};
  // One colour serves the whole polyline, while the square below has one for each of its four
  // points.
  const Color green[] = {Color(0.2f, 0.7f, 0.3f, 0.7f)};
  painter->DrawPolyline(zigzag, 8, green);
  const Vec2 square[] = {{140, 70}, {200, 70}, {200, 110}, {140, 110}};
  const Color fade[] = {Color(1, 0.6f, 0), Color(1, 0, 0.6f), Color(0.6f, 0, 1), Color(0, 0.6f, 1)};
  painter->DrawPolyline(square, 4, fade, /*closed=*/true);
  painter->FillCircle({50, 95}, 18, Color(1, 0.75f, 0.2f, 0.9f));
  const Vec2 tri[] = {{80, 110}, {120, 110}, {100, 78}};
  painter->FillConvexPolygon(tri, Color(0.4f, 0.2f, 0.8f, 0.6f));
  auto result = CheckGolden(painter->ReadPixels(), HP_RENDER_GOLDEN_DIR "/painter_shapes.png",
                            HP_TEST_OUTPUT_DIR "/painter_shapes.actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace
