// Partial texture uploads: after ApplyBlock a painter copies only that block, so pixels edited
// elsewhere stay as last uploaded; a whole Apply brings everything across.
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
using namespace engine;

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// The texture drawn 1:1 onto a target of its size.
Image Draw(Painter& painter, const Texture& texture) {
  const float w = float(texture.Width()), h = float(texture.Height());
  painter.Clear(Color::Black());
  painter.DrawQuad(texture, {0, 0, 1, 1}, std::array<Vec2, 4>{Vec2{0, h}, Vec2{w, h}, Vec2{w, 0}, Vec2{0, 0}},
                   Color::White());
  return painter.ReadPixels();
}

void Fill(Texture& t, Rgba8 c) {
  for (auto& p : t.MutablePixels()) p = c;
}

TEST(TextureBlockUpload, OnlyTheAppliedBlockReachesThePainter) {
  auto painter = Painter::CreateOffscreen(64, 48);
  ASSERT_TRUE(painter);
  auto tex = Texture::Create(64, 48, kRed);
  Draw(*painter, *tex);
  const uint64_t afterFirst = painter->UploadedTexels();
  EXPECT_EQ(afterFirst, 64u * 48u);

  Fill(*tex, kBlue);             // every CPU pixel changes ...
  tex->ApplyBlock(10, 4, 8, 6);  // ... but only this block is marked
  Image out = Draw(*painter, *tex);
  EXPECT_EQ(painter->UploadedTexels() - afterFirst, 8u * 6u);
  int blue = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Image rows run top-down; texture row ty is image row 47 - ty.
      const int ty = 47 - y;
      const bool inBlock = x >= 10 && x < 18 && ty >= 4 && ty < 10;
      const Rgba8 p = out.At(x, y);
      EXPECT_EQ(p, inBlock ? kBlue : kRed) << x << "," << ty;
      blue += p == kBlue;
    }
  }
  EXPECT_EQ(blue, 48);

  // Two blocks before the next draw go up as their union; a block half outside is clipped.
  tex->ApplyBlock(0, 0, 2, 2);
  tex->ApplyBlock(60, 44, 10, 10);
  const uint64_t before = painter->UploadedTexels();
  out = Draw(*painter, *tex);
  EXPECT_EQ(painter->UploadedTexels() - before, 64u * 48u) << "the union spans the texture";
  EXPECT_EQ(out.At(63, 0), kBlue);
  EXPECT_EQ(out.At(0, 47), kBlue);

  // Nothing applied: nothing uploaded.
  const uint64_t idle = painter->UploadedTexels();
  Draw(*painter, *tex);
  EXPECT_EQ(painter->UploadedTexels(), idle);
}

TEST(TextureBlockUpload, AWholeApplyAfterBlocksUploadsEverything) {
  auto painter = Painter::CreateOffscreen(32, 32);
  auto tex = Texture::Create(32, 32, kRed);
  Draw(*painter, *tex);
  Fill(*tex, kBlue);
  tex->ApplyBlock(0, 0, 4, 4);
  tex->Apply();
  Image out = Draw(*painter, *tex);
  EXPECT_EQ(out.At(31, 0), kBlue);
  EXPECT_EQ(out.At(16, 16), kBlue);
}

TEST(TextureBlockUpload, EightBitBlockWritesLandRowByRowFromTheBottom) {
  auto tex = Texture::Create(4, 3);
  std::vector<Rgba8> block = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255}};
  ASSERT_TRUE(tex->SetPixels32(1, 1, 2, 2, block));
  EXPECT_EQ(tex->GetPixel(1, 1).r, 1);
  EXPECT_EQ(tex->GetPixel(2, 1).r, 2);
  EXPECT_EQ(tex->GetPixel(1, 2).r, 3);
  EXPECT_EQ(tex->GetPixel(2, 2).r, 4);
  EXPECT_EQ(tex->GetPixel(0, 0), Rgba8{});
  EXPECT_FALSE(tex->SetPixels32(3, 2, 2, 2, block)) << "a block leaving the texture is refused";
  EXPECT_FALSE(tex->SetPixels32(0, 0, 1, 1, block)) << "the count must match";
}

TEST(TextureAsset, AShapeDocumentLoadsAsATextureOfItsOwn) {
  RegisterRenderTypes();
  Resources::SetContentRoots({std::string(HP_CONTENT_DIR) + "/engine-test"});
  auto texture = Resources::Load<Texture>("sprites/face");
  auto sprite = Resources::Load<Sprite>("sprites/face");
  ASSERT_TRUE(texture);
  ASSERT_TRUE(sprite);
  EXPECT_NE(texture.get(), sprite->texture().get())
      << "pixel code may edit a copy without touching the sprite";
  EXPECT_EQ(texture->ToImage().pixels, sprite->texture()->ToImage().pixels);
  Resources::ClearCache();
  Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
}

}  // namespace

namespace {

// Opacity over a part of a texture: a soft edge outside the part does not count, one inside
// does, and an edit is seen after Apply.
TEST(TextureOpacity, OnlyThePartAskedAboutMustBeOpaque) {
  auto texture = engine::Texture::Create(8, 6, {255, 0, 0, 255});
  for (int y = 0; y < 6; ++y) texture->SetPixel(0, y, {255, 0, 0, 128});
  texture->SetPixel(5, 3, {255, 0, 0, 0});  // a hole off the row's widest run
  texture->Apply();
  struct Case {
    int x0, y0, x1, y1;
    bool opaque;
  };
  const Case cases[] = {
      {1, 0, 5, 6, true},  {0, 0, 4, 6, false}, {1, 0, 8, 3, true},  {1, 3, 8, 4, false},
      {6, 0, 8, 6, false},  // opaque, but not within row 3's widest run: counted as not
      {-3, 0, 4, 2, false}, {2, 2, 2, 4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texture->IsOpaqueIn(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  EXPECT_FALSE(texture->IsOpaque());
  texture->SetPixel(2, 1, {255, 0, 0, 0});
  texture->Apply();
  EXPECT_FALSE(texture->IsOpaqueIn(1, 0, 5, 3));
}

}  // namespace
