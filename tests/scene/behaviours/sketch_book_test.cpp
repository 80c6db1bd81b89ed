// The scratch-off layer under injected strokes: which brush pixels clear, stamps along fast
// strokes, completion (once, and only after a move), presses over UI, and a second init.
#include "behaviours_fixture.h"
#include "core/util/util.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_module.h"
#include "scene/behaviours/sketch_book.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using behaviours_test::BehavioursTest;
using engine::Rgba8;
using engine::Vec2;

constexpr Rgba8 kInk{30, 60, 90, 255};

class SketchBookTest : public BehavioursTest {
 protected:
  // A w x h opaque layer centred at the origin (1 world unit = 100 texture pixels = 100 screen
  // pixels with this camera), with a square brush whose rim can be left partly transparent.
  SketchBook* MakeLayer(int w, int h, int radius, Rgba8 rim = {255, 255, 255, 255}) {
    auto* g = engine::GameObject::Create("Scratch");
    auto* book = g->AddComponent<SketchBook>();
    book->sketchTexture = engine::Texture::Create(w, h, kInk);
    const int side = 2 * radius + 1;
    auto brush = engine::Texture::Create(side, side, {255, 255, 255, 255});
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (x == 0 || y == 0 || x == side - 1 || y == side - 1) brush->SetPixel(x, y, rim);
    book->brushTexture = brush;
    book->brushRadius = radius;
    book->OnPaintComplete.AddListener([this] { ++completions_; });
    book->SketchInit();
    book->SketchStart();
    return book;
  }
  static bool Clear(const SketchBook* b, int x, int y) { return b->LayerTexture()->GetPixel(x, y).a == 0; }
  // World point of texture pixel (x, y) of a layer w x h centred at the origin (pixel centre).
  static Vec2 World(int w, int h, float x, float y) {
    return {(x + 0.5f - w / 2.0f) / 100, (y + 0.5f - h / 2.0f) / 100};
  }

  int completions_ = 0;
};

TEST_F(SketchBookTest, OnlyFullyOpaqueBrushPixelsClear) {
  // A 9 x 9 brush whose outer two rings are not quite opaque; the layer resizes it with its box
  // filter, which softens the edge further, so the expected shape is read from that resize.
  SketchBook* book = MakeLayer(60, 40, 4, {255, 255, 255, 254});
  auto brush = engine::Texture::Create(9, 9, {255, 255, 255, 255});
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      if (x == 0 || y == 0 || x == 8 || y == 8) brush->SetPixel(x, y, {255, 255, 255, 254});
  auto resized = Util::Instance()->ResizeTexture(brush, {9, 9});
  int opaque = 0, partial = 0;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) (resized->GetPixel(x, y).a == 255 ? opaque : partial) += 1;
  ASSERT_GT(opaque, 0);
  ASSERT_GT(partial, 0);

  world_.Tap(World(60, 40, 30, 20));
  EXPECT_EQ(book->ErasedPixels(), opaque);
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx)
      EXPECT_EQ(Clear(book, 30 + dx, 20 + dy), resized->GetPixel(dx + 4, dy + 4).a == 255) << dx << "," << dy;
  world_.Tap(World(60, 40, 30, 20));
  EXPECT_EQ(book->ErasedPixels(), opaque) << "pixels already clear are not counted again";
}

TEST_F(SketchBookTest, AMoveOfFortyPixelsStampsAtTheGapsAndAtItsEnd) {
  SketchBook* book = MakeLayer(100, 20, 0);  // a one-pixel brush shows each stamp
  world_.Press(World(100, 20, 10, 10));
  world_.MoveTo(World(100, 20, 50, 10));
  world_.Release();
  std::vector<int> cleared;
  for (int x = 0; x < 100; ++x)
    if (Clear(book, x, 10)) cleared.push_back(x);
  EXPECT_EQ(cleared, (std::vector<int>{10, 23, 36, 50}));  // 0, 13.3, 26.7 and 40 pixels along
}

TEST_F(SketchBookTest, AStrokeFasterThanTheGapStillClearsAContinuousLine) {
  SketchBook* book = MakeLayer(400, 100, 10);
  world_.Press(World(400, 100, 20, 50));
  world_.MoveTo(World(400, 100, 380, 50));  // 360 pixels in one frame
  world_.Release();
  for (int x = 10; x <= 390; ++x) EXPECT_TRUE(Clear(book, x, 50)) << x;
  EXPECT_FALSE(Clear(book, 5, 50));
  EXPECT_FALSE(Clear(book, 395, 50));
  // Only the changed block went up after the first stamp's whole upload, and it covers the line.
  for (int x = 10; x <= 390; x += 40) EXPECT_EQ(book->LayerTexture()->GetPixel(x, 60).a, 0);
}

TEST_F(SketchBookTest, CompletesOnceAtItsShareAndRaisesTheEventClearTimeLater) {
  SketchBook* book = MakeLayer(400, 300, 50);
  EXPECT_EQ(book->VisiblePixelsAtStart(), 120000);
  float progressBefore = 0;
  bool seenComplete = false;
  // Scrub rows from the bottom up until it completes.
  for (int row = 0; row < 6 && !seenComplete; ++row) {
    const float y = 25 + row * 50.0f;
    world_.Press(World(400, 300, 0, y));
    for (int x = 0; x <= 400 && !seenComplete; x += 40) {
      progressBefore = book->eraseProgress();
      world_.MoveTo(World(400, 300, float(x), y));
      seenComplete = book->IsCompleted();
    }
    world_.Release();
  }
  ASSERT_TRUE(seenComplete);
  EXPECT_LT(progressBefore, 0.85f) << "not before the share was reached";
  EXPECT_GE(book->ErasedPixels(), 102000);
  EXPECT_EQ(completions_, 0) << "the event waits clearTime";
  EXPECT_FALSE(book->IsTouchEnabled()) << "a cleared layer takes no more strokes";
  world_.RunSeconds(1.4f);
  EXPECT_EQ(completions_, 0);
  world_.RunSeconds(0.2f);
  EXPECT_EQ(completions_, 1);
  EXPECT_NEAR(book->LayerRenderer()->color.a, 0, 1e-4f) << "faded out";
  world_.Drag({World(400, 300, 10, 280), World(400, 300, 390, 280)}, 10);
  world_.RunSeconds(2);
  EXPECT_EQ(completions_, 1);
}

TEST_F(SketchBookTest, ATapNeverCompletesAndALayerKeptOpenCompletesOnlyOnce) {
  SketchBook* book = MakeLayer(30, 30, 50);
  book->clearWhenSusscess = false;
  world_.Tap(World(30, 30, 15, 15));
  EXPECT_FLOAT_EQ(book->eraseProgress(), 1.0f) << "one stamp covers it all ...";
  world_.RunSeconds(2);
  EXPECT_FALSE(book->IsCompleted()) << "... but completion is tested only after a move";
  world_.Drag({World(30, 30, 0, 15), World(30, 30, 29, 15)}, 4);
  EXPECT_TRUE(book->IsCompleted());
  world_.Drag({World(30, 30, 0, 5), World(30, 30, 29, 25)}, 4);  // strokes still allowed until the event
  world_.RunSeconds(2);
  EXPECT_EQ(completions_, 1);
}

TEST_F(SketchBookTest, PressesOverUIDoNotScratch) {
  engine::ui::InstallUI();
  engine::ui::PointerRouter::Reset();
  Build(
      R"({"name": "Canvas", "components": [{"Canvas": {}}, {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize"}},
      {"UIRaycaster": {}}], "children": [{"name": "Button", "components": [{"UIRect": {"sizeDelta": [100, 100]}},
      {"Image": {}}, {"Button": {}}]}]})");
  SketchBook* book = MakeLayer(400, 300, 5);
  world_.Drag({World(400, 300, 200, 150), World(400, 300, 220, 150)}, 4);  // starts on the button
  EXPECT_EQ(book->ErasedPixels(), 0);
  world_.Drag({World(400, 300, 20, 20), World(400, 300, 60, 20)}, 4);  // away from it
  EXPECT_GT(book->ErasedPixels(), 0);
}

TEST_F(SketchBookTest, ASecondInitStartsOverOnAFreshCopy) {
  SketchBook* book = MakeLayer(100, 100, 10);
  world_.Drag({World(100, 100, 10, 50), World(100, 100, 90, 50)}, 4);
  ASSERT_GT(book->ErasedPixels(), 0);
  book->SketchInit();
  book->SketchStart();
  world_.RunFrames(1);
  EXPECT_EQ(book->VisiblePixelsAtStart(), 10000);
  EXPECT_EQ(book->ErasedPixels(), 0);
  EXPECT_EQ(book->transform()->ChildCount(), 1) << "one layer sprite";
  EXPECT_EQ(book->LayerTexture()->GetPixel(50, 50).a, 255) << "the scene's own texture was never touched";
}

TEST_F(SketchBookTest, AFullyTransparentLayerReadsAsCleared) {
  auto* g = engine::GameObject::Create("Empty");
  auto* book = g->AddComponent<SketchBook>();
  book->sketchTexture = engine::Texture::Create(10, 10);
  book->brushTexture = engine::Texture::Create(3, 3, {255, 255, 255, 255});
  book->brushRadius = 1;
  book->SketchInit();
  EXPECT_FLOAT_EQ(book->eraseProgress(), 1.0f);
}

}  // namespace
