// The box-filter resize and the texture copies.
#include "core_util_fixture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace utiltest {
namespace {

// Pixel (x, y) of a 4 x 4 texture carries x in red and y in green, in steps of 0.25; column 3
// and row 3 are marked by a blue of 1 so a read of them shows.
std::shared_ptr<engine::Texture> Ramp() {
  auto t = engine::Texture::Create(4, 4);
  std::vector<engine::Color> pixels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels.push_back({x * 0.25f, y * 0.25f, (x == 3 || y == 3) ? 1.0f : 0.0f, 1});
  t->SetPixels(pixels);
  return t;
}

TEST_F(UtilTest, TheResizeAveragesTheWindowAroundEachDestinationPixel) {
  auto small = Util::Instance()->ResizeTexture(Ramp(), {2, 2});
  ASSERT_NE(small, nullptr);
  ASSERT_EQ(small->Width(), 2);
  ASSERT_EQ(small->Height(), 2);
  // Destination column c reads source columns [2c - 1, 2c + 1) clipped to the texture.
  struct Expect {
    int x, y;
    float r, g;
  } const expected[] = {
      {0, 0, 0.0f, 0.0f},      // source (0, 0) alone
      {1, 0, 0.375f, 0.0f},    // columns 1 and 2 of row 0
      {0, 1, 0.0f, 0.375f},    // rows 1 and 2 of column 0
      {1, 1, 0.375f, 0.375f},  // columns 1, 2 of rows 1, 2
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(testing::Message() << "pixel " << e.x << ", " << e.y);
    const engine::Color c = small->GetPixel(e.x, e.y).ToColor();
    EXPECT_NEAR(c.r, e.r, 1.0f / 255);
    EXPECT_NEAR(c.g, e.g, 1.0f / 255);
    EXPECT_EQ(c.b, 0.0f);  // column 3 and row 3 never read
    EXPECT_EQ(c.a, 1.0f);
  }
}

TEST_F(UtilTest, AResizeToNothingOrOfNothingIsRefused) {
  Util* util = Util::Instance();
  EXPECT_EQ(util->ResizeTexture(Ramp(), {0, 4}), nullptr);
  EXPECT_EQ(util->ResizeTexture(Ramp(), {4, -1}), nullptr);
  EXPECT_EQ(util->ResizeTexture(nullptr, {2, 2}), nullptr);
  EXPECT_EQ(Warnings().size(), 3u);
  auto up = util->ResizeTexture(Ramp(), {8, 8});  // growing reads one source pixel per window
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->GetPixel(7, 7), Ramp()->GetPixel(3, 3));
}

TEST_F(UtilTest, ACloneIsItsOwnCopyAndASpriteCoversTheWholeTexture) {
  Util* util = Util::Instance();
  auto original = Ramp();
  auto clone = util->GetClone(original, false);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, original);
  EXPECT_EQ(clone->GetPixels(), original->GetPixels());
  original->SetPixel(0, 0, {9, 9, 9, 9});
  EXPECT_NE(clone->GetPixel(0, 0), original->GetPixel(0, 0));

  auto sprite = util->ToSprite(clone);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 4, 4}));
  EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->pixelsPerUnit(), 100);
  EXPECT_EQ(util->ToSprite(nullptr), nullptr);
  EXPECT_EQ(util->GetClone(nullptr, true), nullptr);
}

}  // namespace
}  // namespace utiltest
