/*
 * Feeds small JSON shape documents to the rasteriser and checks the resulting pixels, sprite size
 * and log lines. RasteriseShapes yields an image, BuildShapeSprite a sprite from parsed JSON, and
 * LoadShapeSprite and Sprite::LoadFile start from a path, so a failure can be traced to the step
 * that broke. Documents are mostly written inline, while a few tests use engine-test content or
 * files written to the output directory. The raster cache outlives a single load, so the caching
 * test clears it before and after itself.
 */
#include "engine/render/shape_sprite.h"

#include "engine/render/golden.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
using namespace engine;
using nlohmann::json;

const std::string kSprites = std::string(HP_CONTENT_DIR) + "/engine-test/resources/sprites/";

// A missing or malformed file makes json::parse throw, which gtest reports as a failure of the
// calling test.
json ReadJson(const std::string& file) {
  std::ifstream in(file);
  return json::parse(in);
}

TEST(ShapeSprite, RasterisesTheSameEveryTimeAndMatchesItsGolden) {
  const json face = ReadJson(kSprites + "face.shape.json");
  auto first = RasteriseShapes(face, "face");
  auto second = RasteriseShapes(face, "face");
  ASSERT_TRUE(first && second);
  // Exact equality here, unlike the golden check below, which lets a channel be off by up to 2.
  EXPECT_EQ(first->image.pixels, second->image.pixels);
  EXPECT_EQ(first->image.width, 160);
  auto result = CheckGolden(first->image, HP_RENDER_GOLDEN_DIR "/shape_face.png", HP_TEST_OUTPUT_DIR "/shape_face.actual.png",
                            {.channelTolerance = 2, .maxDifferingFraction = 0});
  EXPECT_TRUE(result.passed) << result.message;
}

TEST(ShapeSprite, OutlineSitsOnTheEdgeWithSoftEdgesAndNoDarkFringe) {
  // The outline straddles the edge: radius 15 and width 4 put it between 13 and 17 pixels from the
  // centre at (20, 20). Pixel (35, 20) has its middle 15.5 to the right, well within that band.
  const json doc = {{"size", {40, 40}},
                    {"shapes", {{{"type", "circle"}, {"radius", 15}, {"fill", "#ff0000"}, {"outline", "#0000ff"},
                                 {"outlineWidth", 4}}}}};
  auto raster = RasteriseShapes(doc, "test");
  ASSERT_TRUE(raster);
  const Image& img = raster->image;
  EXPECT_EQ(img.At(20, 20), (Rgba8{255, 0, 0, 255}));  // centre: fill
  EXPECT_EQ(img.At(35, 20), (Rgba8{0, 0, 255, 255}));  // x = +15.5, on the edge: outline
  EXPECT_EQ(img.At(0, 0).a, 0);                        // corner: nothing
  int partial = 0;
  for (const auto& p : img.pixels) partial += p.a > 0 && p.a < 255;
  // A loose floor: the outer rim alone is about 2 * pi * 17 = 107 pixels long.
  EXPECT_GT(partial, 40) << "edges are anti-aliased";
  // The first fully transparent pixel beyond the outline carries the outline's colour.
  int x = 36;
  while (x < 40 && img.At(x, 20).a != 0) ++x;
  // The scan stops at x = 40 when it finds no clear pixel, and that column lies outside the image,
  // so the test must end before reading it.
  ASSERT_LT(x, 40);
  // Filtering mixes neighbouring texels even where alpha is 0, so a black one here would darken
  // the sprite's rim.
  EXPECT_EQ(img.At(x, 20).b, 255);
}

TEST(ShapeSprite, OutlineWithoutFillDrawsOnlyTheRing) {
  // Each shape's edge passes through pixel `edge`; its middle, pixel (20, 20), is far inside.
  struct Case {
    json shape;
    // Column and row from the top left. The polygon's right side runs from (15, -15) to (0, 15)
    // and crosses mid-height near x = 7.5, hence column 27.
    int edgeX, edgeY;
  } cases[] = {
      {{{"type", "circle"}, {"radius", 15}}, 35, 20},
      {{{"type", "ellipse"}, {"radii", {15, 10}}, {"rotation", 90}}, 20, 5},
      {{{"type", "roundedRect"}, {"size", {30, 24}}, {"radius", 6}}, 35, 20},
      {{{"type", "polygon"}, {"points", {{-15, -15}, {15, -15}, {0, 15}}}}, 27, 20},
      {{{"type", "star"}, {"outerRadius", 15}, {"innerRadius", 9}}, 20, 5},
  };
  // Takes the shape by value, so adding the outline leaves the case as it was. A refused document
  // gives an empty image, which the width checks below catch.
  auto draw = [](json shape) {
    shape["outline"] = "#0000ff";
    shape["outlineWidth"] = 4;
    auto raster = RasteriseShapes({{"size", {40, 40}}, {"shapes", {shape}}}, "test");
    return raster ? raster->image : Image();
  };
  for (const Case& c : cases) {
    const std::string type = c.shape["type"];
    json filled = c.shape;
    filled["fill"] = "#ff0000";
    json clear = c.shape;
    // Red with alpha 00: a fill that is present but invisible must give the same ring as no fill.
    clear["fill"] = "#ff000000";
    const Image withFill = draw(filled);
    ASSERT_EQ(withFill.width, 40) << type;
    for (const Image& img : {draw(c.shape), draw(clear)}) {
      ASSERT_EQ(img.width, 40) << type;
      EXPECT_EQ(img.At(20, 20).a, 0) << type;
      EXPECT_EQ(img.At(c.edgeX, c.edgeY), (Rgba8{0, 0, 255, 255})) << type;
      // The same ring the filled shape has: its outline's share of each filled pixel.
      int off = 0;
      // Blue comes from the outline alone. Where fill and outline meet half and half at full
      // opacity, blue is about 128, so the bare ring needs alpha near 128 there. Rounding to 8
      // bits accounts for the allowed 2.
      for (size_t i = 0; i < img.pixels.size(); ++i)
        off += std::abs(img.pixels[i].a - withFill.pixels[i].b * withFill.pixels[i].a / 255) > 2;
      EXPECT_EQ(off, 0) << type;
    }
  }
}

TEST(ShapeSprite, TranslucentFillDoesNotShowTheOutlineBeneathIt) {
  const json doc = {{"size", {40, 40}},
                    {"shapes", {{{"type", "roundedRect"}, {"size", {30, 30}}, {"radius", 6}, {"fill", "#ff000080"},
                                 {"outline", "#0000ff"}, {"outlineWidth", 4}}}}};
  auto raster = RasteriseShapes(doc, "test");
  ASSERT_TRUE(raster);
  // Alpha stays at the fill's 0x80 = 128 with no blue in it. An outline painted as a full shape
  // below the fill would raise alpha and tint the middle.
  EXPECT_EQ(raster->image.At(20, 20), (Rgba8{255, 0, 0, 128}));
}

TEST(ShapeSprite, BadShapesAreSkippedByNameAndTheRestDraws) {
  const json doc = json::parse(R"({
    "size": [20, 20],
    "shapes": [
      {"type": "hexagon", "radius": 5},
      {"type": "circle"},
      {"type": "ellipse", "radii": [0, 3]},
      {"type": "circle", "radius": 4, "fill": "#zz0000"},
      {"type": "polygon", "points": [[0, 0], [1, 1]]},
      {"type": "circle", "radius": 8, "fill": "#00ff00"}
    ]})");
  render_test::LogCapture log;
  auto raster = RasteriseShapes(doc, "broken.shape.json");
  ASSERT_TRUE(raster);
  // One message per refused shape: the first five are bad and the sixth is good.
  EXPECT_EQ(log.Count("broken.shape.json: shape "), 5);
  EXPECT_EQ(log.Count("shape 0 (hexagon)"), 1);
  // The hexagon has a radius and is refused for its type, and the ellipse's zero radius is a
  // different complaint, so this matches the bare circle alone.
  EXPECT_EQ(log.Count("\"radius\" is missing"), 1);
  EXPECT_EQ(log.Count("\"fill\" is not a colour"), 1);
  EXPECT_EQ(raster->image.At(10, 10), (Rgba8{0, 255, 0, 255}));
}

TEST(ShapeSprite, UnusableDocumentsGiveNoSprite) {
  // In turn: not an object, no shapes, a width far too large, a size that is not a pair, and a
  // zero scale.
  const char* cases[] = {
      R"([1, 2, 3])",
      R"({"size": [10, 10]})",
      R"({"size": [100000, 10], "shapes": []})",
      R"({"size": "big", "shapes": []})",
      R"({"pixelsPerUnit": 0, "shapes": []})",
  };
  for (const char* text : cases) {
    // A fresh capture per document, so the count of one line is not mixed with earlier cases.
    render_test::LogCapture log;
    EXPECT_FALSE(BuildShapeSprite(json::parse(text), "bad")) << text;
    EXPECT_EQ(log.Lines().size(), 1u) << text;
  }
  const auto file = std::filesystem::path(HP_TEST_OUTPUT_DIR) / "truncated.shape.json";
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the cut-off text is on disk
  // before the load.
  std::ofstream(file) << R"({"shapes": [{"type": "circle", )";
  render_test::LogCapture log;
  EXPECT_FALSE(LoadShapeSprite(file));
  EXPECT_EQ(log.Count("not valid JSON"), 1);
}

TEST(ShapeSprite, SizeDefaultsToTheShapesReachAroundTheCentre) {
  const json doc = {{"shapes", {{{"type", "circle"}, {"center", {30, 0}}, {"radius", 10}, {"fill", "#fff"}}}}};
  auto sprite = BuildShapeSprite(doc, "test");
  ASSERT_TRUE(sprite);
  // Reaches x = 30 + 10 plus the soft edge; symmetric so the origin stays the centre.
  EXPECT_GE(sprite->texture()->Width(), 82);
  EXPECT_LE(sprite->texture()->Width(), 88);
  // An even width puts the centre between two pixels, with the same number on either side.
  EXPECT_EQ(sprite->texture()->Width() % 2, 0);
  EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
}

TEST(ShapeSprite, LoadFileFindsShapeJsonAndReportsWhatIsMissing) {
  auto sprite = Sprite::LoadFile(kSprites + "medicine");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "medicine");
  EXPECT_NEAR(sprite->WorldSize().x, 1.2f, 1e-5);
  EXPECT_NEAR(sprite->WorldSize().y, 1.8f, 1e-5);
  // The label is drawn: red glyph pixels near the middle of the white plate.
  Image img = sprite->texture()->ToImage();
  int red = 0;
  // Scans 50 x 40 = 2000 pixels, so 50 red ones show that glyphs were drawn without fixing their
  // exact shape.
  for (int y = 90; y < 130; ++y)
    for (int x = 35; x < 85; ++x) red += img.At(x, y).r > 180 && img.At(x, y).g < 120;
  EXPECT_GT(red, 50);

  render_test::LogCapture log;
  EXPECT_FALSE(Sprite::LoadFile(kSprites + "no_such_sprite"));
  EXPECT_EQ(log.Count("no_such_sprite"), 1);
}

TEST(ShapeSprite, AFileIsRasterisedOnceUntilItChanges) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(HP_TEST_OUTPUT_DIR) / "cached_dot.shape.json";
  fs::create_directories(file.parent_path());
  // Both colours used are seven characters long, so a rewrite keeps the file size and the time
  // stamp is left to tell the versions apart.
  auto write = [&](const char* color) {
    std::ofstream(file) << R"({"size": [8, 8], "shapes": [{"type": "circle", "radius": 6, "fill": ")" << color
                        << R"("}]})";
  };
  // Goes through LoadShapeSprite on every call, so it sees what a new load would get. A failed
  // load gives a default pixel, which matches none of the colours expected below.
  auto centre = [&] {
    auto sprite = LoadShapeSprite(file);
    return sprite ? sprite->texture()->GetPixel(4, 4) : Rgba8{};
  };
  ClearShapeRasterCache();
  write("#ff0000");
  const auto written = fs::last_write_time(file);
  EXPECT_EQ(centre(), (Rgba8{255, 0, 0, 255}));
  // Each load gets a texture of its own, so one changed by the game leaves the next load alone.
  auto first = LoadShapeSprite(file), second = LoadShapeSprite(file);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->texture(), second->texture());
  first->texture()->SetPixel(4, 4, {0, 0, 0, 255});
  EXPECT_EQ(centre(), (Rgba8{255, 0, 0, 255}));

  // Edited in place (same size), with a later time stamp: drawn again.
  write("#0000ff");
  // Two quick writes can share one time stamp on a coarse file clock, so the time is moved on
  // explicitly.
  fs::last_write_time(file, written + std::chrono::seconds(2));
  EXPECT_EQ(centre(), (Rgba8{0, 0, 255, 255}));
  ClearShapeRasterCache();
}

}  // namespace
