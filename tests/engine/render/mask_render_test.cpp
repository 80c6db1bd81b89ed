// Sprite masks in the render pass: rectangular and shaped masks, inside and outside, switched at
// run time, on the off-screen painter and on a window's.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/golden.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "log_capture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace engine;

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba8 kBack{40, 40, 40, 255};
constexpr SpriteMaskInteraction kNone = SpriteMaskInteraction::None;
constexpr SpriteMaskInteraction kInside = SpriteMaskInteraction::VisibleInsideMask;
constexpr SpriteMaskInteraction kOutside = SpriteMaskInteraction::VisibleOutsideMask;

// Pixels per unit is the texture's 10 pixels over the wanted size: a size of 4 gives 2.5, so the
// 10 pixels span 4 units. The pivot is the centre.
std::shared_ptr<const Sprite> Solid(Rgba8 color, float worldSize) {
  return Sprite::Create(Texture::Create(10, 10, color), {0.5f, 0.5f}, 10 / worldSize);
}

// A white disc on clear: a shaped mask `worldSize` across.
std::shared_ptr<const Sprite> Disc(float worldSize) {
  auto texture = Texture::Create(64, 64);
  // Measures from pixel centres to the middle at 32: the left end of row 32 is about 31.5 away and
  // turns white, a corner is about 44.5 away and stays clear.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (std::hypot(x + 0.5f - 32, y + 0.5f - 32) <= 32) texture->SetPixel(x, y, {255, 255, 255, 255});
  texture->Apply();
  return Sprite::Create(texture, {0.5f, 0.5f}, 64 / worldSize);
}

// The world and the content roots are process-wide, so a test starts by resetting the one and
// pointing the other at the engine's test content, and TearDown puts both back for the tests that
// follow.
class MaskRender : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterRenderTypes();
    Resources::SetContentRoots({std::string(HP_CONTENT_DIR) + "/engine-test"});
    // 100 pixels per unit on 320 x 180: x -1.6..1.6, y -0.9..0.9.
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = 0.9f;
    camera->backgroundColor = kBack.ToColor();
  }
  void TearDown() override {
    World::Reset();
    Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
  }

  static SpriteRenderer* MakeSprite(const char* name, std::shared_ptr<const Sprite> sprite, Vec2 at, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
  }
  // Without a sprite the mask is a rectangle of the given size; with one, callers pass an empty
  // size and the sprite gives the shape. Positive degrees turn it anticlockwise.
  static SpriteMask* MakeMask(Vec2 at, Vec2 size, std::shared_ptr<const Sprite> sprite = nullptr, float degrees = 0) {
    GameObject* go = GameObject::Create("mask");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetLocalEulerAngles({0, 0, degrees});
    auto* mask = go->AddComponent<SpriteMask>();
    mask->size = size;
    mask->sprite = std::move(sprite);
    return mask;
  }
  // Turns a world point into an image position, y flipped because image rows run down: (0.5, 0.4)
  // becomes (210, 50). It fits the 320 x 180 picture and SetUp's camera over the origin; points
  // must lie inside the view.
  static Rgba8 PixelAt(const Image& image, Vec2 world) {
    return image.At(int(160 + world.x * 100), int(90 - world.y * 100));
  }
};

// A red sheet over the whole view, clipped by one mask; points well inside and well outside it.
TEST_F(MaskRender, MasksClipTheRenderersThatOptIn) {
  struct Case {
    const char* name;
    // A function and not a ready mask, because each case resets the world before its masks are
    // made.
    std::function<void()> makeMask;
    SpriteMaskInteraction interaction;
    std::vector<std::pair<Vec2, Rgba8>> expected;
  };
  // The points follow from the shapes. The upright rectangle spans x 0..1 and y -0.3..0.3, so
  // (0.95, 0.25) is inside and (0.5, 0.4) outside. On the one turned by 45 degrees, (0.3, 0.3)
  // lies 0.42 along a half-length of 0.6, while (0.5, 0) lies 0.35 off the long axis against a
  // half-width of 0.1. The disc's radius is 0.5: (-0.88, 0.38) is 0.54 from its centre, yet within
  // its square, so it tells a shaped mask from a box.
  const std::vector<Case> cases = {
      {"upright rectangle, inside", [] { MakeMask({0.5f, 0}, {1, 0.6f}); }, kInside,
       {{{0.5f, 0}, kRed}, {{0.95f, 0.25f}, kRed}, {{-0.5f, 0}, kBack}, {{0.5f, 0.4f}, kBack}, {{1.1f, 0}, kBack}}},
      {"upright rectangle, outside", [] { MakeMask({0.5f, 0}, {1, 0.6f}); }, kOutside,
       {{{0.5f, 0}, kBack}, {{-0.5f, 0}, kRed}, {{0.5f, 0.4f}, kRed}}},
      {"turned rectangle", [] { MakeMask({0, 0}, {1.2f, 0.2f}, nullptr, 45); }, kInside,
       {{{0.3f, 0.3f}, kRed}, {{-0.3f, -0.3f}, kRed}, {{0.3f, -0.3f}, kBack}, {{0.5f, 0}, kBack}}},
      {"disc", [] { MakeMask({-0.5f, 0}, {}, Disc(1)); }, kInside,
       {{{-0.5f, 0}, kRed}, {{-0.5f, 0.45f}, kRed}, {{-0.88f, 0.38f}, kBack}, {{-0.1f, -0.35f}, kBack}}},
      {"disc, outside", [] { MakeMask({-0.5f, 0}, {}, Disc(1)); }, kOutside,
       {{{-0.5f, 0}, kBack}, {{-0.88f, 0.38f}, kRed}, {{0.5f, 0}, kRed}}},
      {"two masks make one area", [] {
         MakeMask({-1, 0}, {0.4f, 0.4f});
         MakeMask({1, 0}, {}, Disc(0.5f));
       }, kInside,
       {{{-1, 0}, kRed}, {{1, 0}, kRed}, {{0, 0}, kBack}}},
      {"no mask, inside: nothing", [] {}, kInside, {{{0, 0}, kBack}, {{1, 0.5f}, kBack}}},
      {"no mask, outside: everything", [] {}, kOutside, {{{0, 0}, kRed}, {{1, 0.5f}, kRed}}},
      {"not opted in", [] { MakeMask({0.5f, 0}, {1, 0.6f}); }, kNone, {{{0.5f, 0}, kRed}, {{-0.5f, 0}, kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called by hand so each case gets an empty world and a new camera; otherwise the masks of
    // earlier cases would still clip.
    TearDown();
    SetUp();
    c.makeMask();
    MakeSprite("sheet", Solid(kRed, 4), {0, 0})->maskInteraction = c.interaction;
    const Image out = RenderWorldToImage(320, 180);
    for (const auto& [at, color] : c.expected) EXPECT_EQ(PixelAt(out, at), color) << at.x << ", " << at.y;
  }
}

// What lay under a masked draw stays outside the mask: here a blue sprite drawn before it, and
// an unmasked sprite drawn after it in the same spot is not clipped.
TEST_F(MaskRender, OnlyTheMaskedDrawsAreClippedAndTheyKeepWhatLayBeneath) {
  // The disc's radius is 0.6 and the red square reaches 0.8 from the centre, so (0.75, 0.75) and
  // (-0.7, 0) lie on red that the mask removes. Sorting orders -1, 0 and 1 fix the stacking.
  MakeMask({0, 0}, {}, Disc(1.2f));
  MakeSprite("under", Solid(kBlue, 4), {0, 0}, -1);
  MakeSprite("masked", Solid(kRed, 1.6f), {0, 0}, 0)->maskInteraction = kInside;
  MakeSprite("above", Solid({0, 255, 0, 255}, 0.2f), {0.7f, 0}, 1);
  const Image out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0, 0}), kRed);
  EXPECT_EQ(PixelAt(out, {0.75f, 0.75f}), kBlue) << "outside the disc: what was drawn before";
  EXPECT_EQ(PixelAt(out, {0.7f, 0}), (Rgba8{0, 255, 0, 255})) << "an unmasked draw over the mask's edge";
  EXPECT_EQ(PixelAt(out, {-0.7f, 0}), kBlue);
}

// A sticker held by the finger is unclipped, and clipped again once it went back.
TEST_F(MaskRender, TheInteractionSwitchesAtRunTime) {
  // The mask covers x -1..0 and the sticker x -0.2..0.2, so the two points 0.05 either side of the
  // edge differ while it is clipped.
  MakeMask({-0.5f, 0}, {1, 1});
  SpriteRenderer* sticker = MakeSprite("sticker", Solid(kRed, 0.4f), {0, 0});  // half over the edge
  sticker->maskInteraction = kInside;
  Image out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0.05f, 0}), kBack);
  EXPECT_EQ(PixelAt(out, {-0.05f, 0}), kRed);
  sticker->maskInteraction = kNone;
  out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0.05f, 0}), kRed);
  sticker->maskInteraction = kInside;
  sticker->transform()->SetPosition({0.6f, 0, 0});
  out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0.6f, 0}), kBack);
  // A mask switched off clips nothing, so an inside-only sticker disappears.
  sticker->transform()->SetPosition({-0.5f, 0, 0});
  GameObject::FindObjectOfType<SpriteMask>()->SetEnabled(false);
  out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {-0.5f, 0}), kBack);
}

TEST_F(MaskRender, SceneDataCarriesMasksAndInteractions) {
  auto source = Template::Parse("masks.json", R"({"objects": [{"name": "Board", "children": [
      {"name": "Window", "components": [{"SpriteMask": {"size": [1, 0.5], "alphaCutoff": 0.5}}]},
      {"name": "Bone", "components": [{"SpriteRenderer": {"maskInteraction": "VisibleInsideMask"}}]}]}]})");
  ASSERT_TRUE(source);
  render_test::LogCapture log;
  GameObject* board = Instantiate(source);
  ASSERT_TRUE(board);
  EXPECT_TRUE(log.Lines().empty());
  auto* mask = board->transform()->Find("Window")->GetComponent<SpriteMask>();
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->size, Vec2(1, 0.5f));
  EXPECT_FLOAT_EQ(mask->alphaCutoff, 0.5f);
  EXPECT_EQ(board->transform()->Find("Bone")->GetComponent<SpriteRenderer>()->maskInteraction, kInside);
}

// One picture with every kind of mask, drawn the byte-stable way and through a window's painter.
class MaskGolden : public MaskRender {
 protected:
  // The stripes are 0.5 wide and 0.52 apart from x -1.3 to 1.3, scaled to 1.1 high, so both masks
  // cut through them. The shade, sorted above, spans y -0.57..-0.27 and is visible outside the
  // masks; the disc reaches down to y -0.45 and takes a bite from its top.
  void BuildScene() {
    MakeMask({-0.9f, 0.1f}, {}, Disc(1.1f));
    MakeMask({0.8f, 0.1f}, {1.1f, 0.5f}, nullptr, 20);
    for (int i = 0; i < 6; ++i) {
      const Rgba8 color{uint8_t(60 + 30 * i), uint8_t(200 - 25 * i), uint8_t(120 + 20 * i), 255};
      auto* stripe = MakeSprite("stripe", Solid(color, 0.5f), {-1.3f + 0.52f * i, 0.1f});
      stripe->transform()->SetLocalScale({1, 2.2f, 1});
      stripe->maskInteraction = kInside;
    }
    auto* shade = MakeSprite("shade", Solid({250, 220, 60, 255}, 0.6f), {0, -0.42f}, 1);
    shade->maskInteraction = kOutside;
    shade->transform()->SetLocalScale({4.5f, 0.5f, 1});
  }
};

TEST_F(MaskGolden, OffscreenMatchesTheGolden) {
  BuildScene();
  auto result = CheckGolden(RenderWorldToImage(320, 180), HP_RENDER_GOLDEN_DIR "/masks.png",
                            HP_TEST_OUTPUT_DIR "/masks.actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

TEST_F(MaskGolden, AWindowsPainterDrawsTheSame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("masks", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    // The inner scope ends the painter before the window it draws to is destroyed.
    auto painter = Painter::CreateForWindow(window);
    ASSERT_TRUE(painter);
    BuildScene();
    // The screen size is process-wide; it is saved before the frame and put back, so later tests
    // see the old one.
    const int oldWidth = Screen::Width(), oldHeight = Screen::Height();
    RenderPass::RenderFrame(*painter);
    // Read before any Present, after which SDL leaves the back buffer's contents undefined.
    const Image picture = painter->ReadPixels();
    Screen::SetSize(oldWidth, oldHeight);
    // The same golden as the off-screen painter's, so the two must agree; the picture goes to its
    // own output file, so neither overwrites the other's.
    auto result = CheckGolden(picture, HP_RENDER_GOLDEN_DIR "/masks.png", HP_TEST_OUTPUT_DIR "/masks.window.png");
    EXPECT_TRUE(result.passed) << result.message;
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
