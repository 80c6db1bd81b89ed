// The render pass over a real object tree: sorting, visibility, the camera's viewport and
// overlays, and a screenshot of a small scene.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/golden.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "log_capture.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Color kBackground = Color::FromBytes(40, 40, 40);

// The 10-pixel texture gets 10 / worldSize pixels per unit, so worldSize 4 gives 2.5 and a square
// 4 units wide.
std::shared_ptr<const Sprite> Solid(Rgba8 color, float worldSize = 1) {
  return Sprite::Create(Texture::Create(10, 10, color), {0.5f, 0.5f}, 10 / worldSize);
}

// Gives each test an empty world and the engine-test content, and puts the usual content roots
// back afterwards. World and Resources are global, so objects or roots left behind would leak into
// the next test.
class RenderWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    RegisterRenderTypes();
    Resources::SetContentRoots({std::string(HP_CONTENT_DIR) + "/engine-test"});
  }
  void TearDown() override {
    World::Reset();
    Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
  }

  // 100 pixels per unit on a 320 x 180 picture: the view spans x -1.6..1.6, y -0.9..0.9.
  Camera* MakeCamera(Rect viewport = {0, 0, 1, 1}, const char* name = "Main Camera", const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    // Half the view's height: 0.9 * 2 units over 180 pixels makes 100 pixels per unit.
    camera->orthographicSize = 0.9f;
    camera->backgroundColor = kBackground;
    camera->viewportRect = viewport;
    return camera;
  }

  // Creates an object with one sprite renderer. The position goes through SetPosition, not
  // SetLocalPosition, so it is a world point even under a parent. A null sprite is allowed, and
  // callers set further fields through the returned pointer.
  SpriteRenderer* MakeSprite(const char* name, std::shared_ptr<const Sprite> sprite, Vec3 position,
                             Transform* parent = nullptr, const char* layer = "Default", int order = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
  }

  // The pixel at a world point of the default 320 x 180 picture.
  static Rgba8 PixelAt(const Image& image, Vec2 world) {
    // World y goes up while image rows go down, hence the minus. The point (0.5, 0.2) lands on
    // pixel (210, 70). The numbers fit a camera at the origin with the default size, so other
    // pictures must be read by pixel.
    return image.At(int(160 + world.x * 100), int(90 - world.y * 100));
  }
};

struct Contender {
  Rgba8 color;
  const char* layer;
  int order;
  bool inGroup;  // under one SortingGroup (Default, order 5)
};

// One overlap to settle: the contenders cover the same spot, and the colour seen there names the
// winner.
struct SortCase {
  const char* name;
  std::vector<Contender> contenders;  // created in this order, all over the same spot
  Rgba8 top;
};

// Runs the layer and order rules through real objects and reads the winner from the picture. The
// group has order 5, so a grouped renderer with order 100 still loses to a loose one with 6, while
// one with -100 beats a loose one with 4. Full ties go to the object created later, which the
// reversed pair confirms.
TEST_F(RenderWorld, TheTopmostRendererFollowsLayerOrderGroupsAndHierarchy) {
  const SortCase cases[] = {
      {"higher order wins", {{kRed, "Default", 2, false}, {kGreen, "Default", 1, false}}, kRed},
      {"layer beats order", {{kRed, "CutScene", -50, false}, {kGreen, "Default", 50, false}}, kRed},
      {"WorldUI over CutScene", {{kBlue, "WorldUI", 0, false}, {kRed, "CutScene", 99, false}}, kBlue},
      {"equal: the later one", {{kRed, "Default", 3, false}, {kGreen, "Default", 3, false}}, kGreen},
      {"equal, reversed", {{kGreen, "Default", 3, false}, {kRed, "Default", 3, false}}, kRed},
      {"group ranks as a unit", {{kRed, "Default", 100, true}, {kGreen, "Default", 6, false}}, kGreen},
      {"group above a lower loose one", {{kGreen, "Default", 4, false}, {kRed, "Default", -100, true}}, kRed},
      {"inside a group, order still sorts", {{kRed, "Default", 2, true}, {kBlue, "Default", 1, true}}, kRed},
      {"unknown layer draws as Default", {{kRed, "Nope", 1, false}, {kGreen, "Default", 0, false}}, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's camera and sprites, so the camera has to be made again for every
    // case.
    World::Reset();
    MakeCamera();
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>()->sortingOrder = 5;
    for (const auto& who : c.contenders) {
      // Grouped contenders become children of the group's object; the hierarchy is what ties them
      // to its SortingGroup.
      MakeSprite("s", Solid(who.color), {0, 0, 0}, who.inGroup ? group->transform() : nullptr, who.layer, who.order);
    }
    Image out = RenderWorldToImage(320, 180);
    EXPECT_EQ(PixelAt(out, {0, 0}), c.top);
  }
}

TEST_F(RenderWorld, OnlyEnabledRenderersOfActiveObjectsInViewAreDrawn) {
  MakeCamera();
  auto* shown = MakeSprite("shown", Solid(kRed), {0, 0, 0});
  auto* disabled = MakeSprite("disabled", Solid(kGreen), {0, 0, 0});
  disabled->SetEnabled(false);
  GameObject* parent = GameObject::Create("inactive parent");
  MakeSprite("child", Solid(kBlue), {0, 0, 0}, parent->transform());
  parent->SetActive(false);
  // The view ends at x = 1.6, so a square of one unit at x = 20 is far outside it.
  MakeSprite("far away", Solid(kBlue), {20, 0, 0});
  MakeSprite("no sprite", nullptr, {0, 0, 0});
  Image out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0, 0}), kRed);
  // The count is of renderers that pass the enabled, active and in-view tests, not of pictures
  // painted; that is why the empty sprite is in it.
  EXPECT_EQ(RenderPass::LastDrawnCount(), 2) << "the shown sprite and the empty one; the rest skipped";

  parent->SetActive(true);
  // Alpha 0 takes the red square out of the picture, so the blue child must show if its parent's
  // activation reached it.
  shown->color = Color(1, 1, 1, 0);
  out = RenderWorldToImage(320, 180);
  EXPECT_EQ(PixelAt(out, {0, 0}), kBlue);
}

// Checks both sides of each viewport edge: columns 59 and 380 are the first ones outside, 60 and
// 379 the outermost inside.
TEST_F(RenderWorld, LetterboxBarsStayBlackAndTheViewIsClippedToTheViewport) {
  // A 2.4:1 picture with the 16:9 view in the middle: bars of 60 pixels left and right.
  MakeCamera({60.0f / 432, 0, 320.0f / 432, 1});
  // Read before rendering, because the 432-pixel picture needs a screen size of its own for a
  // while.
  const int screenWidth = Screen::Width();
  // Ten units are 1000 pixels at this scale, so without clipping the red would run over both bars.
  MakeSprite("wide", Solid(kRed, 10), {0, 0, 0});  // far wider than the view
  Image out = RenderWorldToImage(432, 180);
  EXPECT_EQ(out.At(10, 90), kBlack);
  EXPECT_EQ(out.At(59, 90), kBlack);
  EXPECT_EQ(out.At(60, 90), kRed);
  EXPECT_EQ(out.At(379, 90), kRed);
  EXPECT_EQ(out.At(380, 90), kBlack);
  EXPECT_EQ(Screen::Width(), screenWidth) << "the screenshot restores the screen size";
}

TEST_F(RenderWorld, MainCameraPrefersTheTagThenTheFirstEnabled) {
  // SetUp has just emptied the world, so no camera exists yet and the answer is null.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* plain = MakeCamera({0, 0, 1, 1}, "plain", "Untagged");
  // A camera without the tag still serves as main when no tagged one is enabled.
  EXPECT_EQ(Camera::Main(), plain);
  Camera* tagged = MakeCamera({0, 0, 1, 1}, "tagged", "MainCamera");
  EXPECT_EQ(Camera::Main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), plain);
  tagged->SetEnabled(true);
  // No frame is stepped before the next check, so a destroyed camera must stop counting at once.
  Destroy(tagged->gameObject());
  EXPECT_EQ(Camera::Main(), plain);

  plain->transform()->SetPosition({2, 1, -10});
  plain->orthographicSize = 3.6f;
  // 1280 x 720 is 16:9, so a half height of 3.6 gives a half width of 3.6 * 16 / 9 = 6.4.
  Screen::SetSize(1280, 720);
  // The third value is the distance from the camera: 10 in front of z = -10 is z = 0.
  Vec3 world = plain->ScreenToWorldPoint({640, 360, 10});
  EXPECT_NEAR(world.x, 2, 1e-4);
  EXPECT_NEAR(world.y, 1, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  // The top right corner. Screen y grows upwards here, so 720 maps to +3.6 and not -3.6.
  Vec3 corner = plain->ScreenToWorldPoint({1280, 720, 0});
  EXPECT_NEAR(corner.x, 2 + 6.4f, 1e-4);
  EXPECT_NEAR(corner.y, 1 + 3.6f, 1e-4);
}

TEST_F(RenderWorld, OverlaysDrawAfterTheWorldInOrderAndChangeSafelyWhileDrawing) {
  // The view takes the middle half, columns 80 to 239, which leaves bars where an overlay can show
  // that it ignores the viewport.
  MakeCamera({0.25f, 0, 0.5f, 1});
  std::vector<std::string> calls;
  // Declared ahead of the callbacks, which capture them by reference: the one at -1 reads the id
  // that second is given further down.
  RenderPass::OverlayId second = 0, late = 0;
  const RenderPass::OverlayId ten = RenderPass::AddOverlay(10, [&](Painter& p) {
    calls.push_back("ten");
    p.FillRect({0, 0, 20, 20}, Color(0, 1, 0, 1));  // over a bar: overlays are not clipped
  });
  // Changes the overlay list in the middle of a pass. The overlay at 20 is removed before its turn
  // and must not run in this frame. The new one at -5 sorts before the one now running, so it has
  // to wait for the next frame.
  const RenderPass::OverlayId minusOne = RenderPass::AddOverlay(-1, [&](Painter&) {
    calls.push_back("minus one");
    RenderPass::RemoveOverlay(second);
    // Without this test every frame would add another overlay, and the ids of the earlier ones
    // would be lost.
    if (!late) late = RenderPass::AddOverlay(-5, [&](Painter&) { calls.push_back("late"); });
  });
  second = RenderPass::AddOverlay(20, [&](Painter&) { calls.push_back("twenty"); });
  Image out = RenderWorldToImage(320, 180);
  EXPECT_EQ(calls, (std::vector<std::string>{"minus one", "ten"}));
  EXPECT_EQ(out.At(5, 5), kGreen);
  calls.clear();
  RenderWorldToImage(320, 180);
  EXPECT_EQ(calls, (std::vector<std::string>{"late", "minus one", "ten"}));
  // Overlays outlive the world and the frame, and these hold references to locals of this test, so
  // they have to go before it returns.
  for (auto id : {ten, minusOne, late}) RenderPass::RemoveOverlay(id);
  calls.clear();
  RenderWorldToImage(320, 180);
  EXPECT_TRUE(calls.empty());
}

// Checks the path the game loop uses: Install hooks a handler into the world's render phase, and
// that handler draws into the painter given to SetPainter. The overlay serves as a frame counter.
TEST_F(RenderWorld, TheRenderPhaseDrawsIntoThePainterOncePerFrameAndAfterAReset) {
  auto painter = Painter::CreateOffscreen(320, 180);
  // A bare pointer is handed over, so the test keeps the painter alive and takes the pointer back
  // at the end.
  RenderPass::SetPainter(painter.get());
  RenderPass::Install();
  RenderPass::Install();  // twice is once
  MakeCamera();
  MakeSprite("s", Solid(kRed), {0, 0, 0});
  int overlayCalls = 0;
  auto id = RenderPass::AddOverlay(0, [&](Painter&) { ++overlayCalls; });
  World::StepFrames(3);
  // Three frames, three calls. A second handler from the repeated Install would make it six.
  EXPECT_EQ(overlayCalls, 3);
  EXPECT_EQ(PixelAt(painter->ReadPixels(), {0, 0}), kRed);

  // Takes away the phase handler but not the overlay or the painter: after a new Install alone,
  // the same overlay is called again.
  World::Reset();
  World::Step();
  EXPECT_EQ(overlayCalls, 3) << "the reset removed the phase handler";
  RenderPass::Install();
  World::Step();
  EXPECT_EQ(overlayCalls, 4);
  RenderPass::RemoveOverlay(id);
  RenderPass::SetPainter(nullptr);
}

// The offset is added to the texture coordinate and wraps at 1. Points x = -0.5, -0.1 and 0.5 read
// u = 0.25, 0.45 and 0.75. With 0.2 added they become 0.45, 0.65 and 0.95, so red, green, green.
// Offsets 0.5, -0.5 and 1.5 differ by whole turns and must look the same.
TEST_F(RenderWorld, TextureOffsetScrollsThePictureAndWrapsAround) {
  // Left half red, right half green; the sprite covers x -1..1 on screen.
  auto tex = Texture::Create(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) tex->SetPixel(x, y, x < 10 ? kRed : kGreen);
  const struct {
    Vec2 offset;
    Rgba8 atLeftQuarter, atMiddleLeft, atRightQuarter;  // x = -0.5, -0.1, +0.5
  } cases[] = {
      {{0, 0}, kRed, kRed, kGreen},
      {{0.5f, 0}, kGreen, kGreen, kRed},
      {{-0.5f, 0}, kGreen, kGreen, kRed},
      {{1.5f, 0}, kGreen, kGreen, kRed},
      {{0.2f, 0.3f}, kRed, kGreen, kGreen},  // y wraps onto the same colours
  };
  MakeCamera();
  // 20 x 10 pixels at 10 per unit make 2 x 1 units, so the probes at y = 0.2 and -0.2 are well
  // inside.
  auto* r = MakeSprite("scroll", Sprite::Create(tex, {0.5f, 0.5f}, 10), {0, 0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    r->textureOffset = c.offset;
    Image out = RenderWorldToImage(320, 180);
    EXPECT_EQ(PixelAt(out, {-0.5f, 0.2f}), c.atLeftQuarter);
    EXPECT_EQ(PixelAt(out, {-0.1f, 0.2f}), c.atMiddleLeft);
    EXPECT_EQ(PixelAt(out, {0.5f, -0.2f}), c.atRightQuarter);
  }
}

TEST_F(RenderWorld, MeshAndLineBoundsFollowTheirTransformAndSpace) {
  GameObject* go = GameObject::Create("mesh");
  go->transform()->SetPosition({1, 2, 3});
  go->transform()->SetLocalScale({2, 1, 1});
  auto* mesh = go->AddComponent<MeshRenderer>();
  EXPECT_EQ(mesh->WorldBounds().extents, Vec3{}) << "no triangles: empty at the position";
  const MeshVertex tri[3] = {{{0, 0}, Color::White(), {}}, {{1, 0}, Color::White(), {}}, {{0, 1}, Color::White(), {}}};
  const int idx[3] = {0, 1, 2};
  mesh->AddTriangles(nullptr, tri, idx);
  Bounds b = mesh->WorldBounds();
  // Local x runs from 0 to 1; scaled by 2 and moved by 1 it spans 1 to 3. In y the scale is 1 and
  // the move 2, so the top is at 3.
  EXPECT_NEAR(b.min().x, 1, 1e-5);
  EXPECT_NEAR(b.max().x, 3, 1e-5);
  EXPECT_NEAR(b.max().y, 3, 1e-5);
  EXPECT_NEAR(b.center.z, 3, 1e-5);
  mesh->ClearMesh();
  EXPECT_TRUE(mesh->Parts().empty());

  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->transform()->SetPosition({5, 0, 0});
  line->points = {{0, 0, 0}, {1, 0, 0}};
  line->width = 0.2f;
  // Half the width, 0.1, is added around the points. In world space the object's own x = 5 plays
  // no part.
  EXPECT_NEAR(line->WorldBounds().min().x, -0.1f, 1e-5);
  line->useWorldSpace = false;
  // The same points now count from the object: 5 + 0 - 0.1 = 4.9.
  EXPECT_NEAR(line->WorldBounds().min().x, 4.9f, 1e-5);
  EXPECT_NEAR(line->WorldBounds().max().y, 0.1f, 1e-5);
}

// Sends one object with several components through Template::Parse and Instantiate, then reads
// back the fields. This guards the JSON names that scene files use, and the conversion of arrays
// to colours, vectors, rectangles and points.
TEST_F(RenderWorld, SceneDataSetsRendererFieldsAndSpritesLoadByPath) {
  // Opened before parsing, so a message about the missing sprite is caught whether it comes at
  // parse time or at instantiation.
  render_test::LogCapture log;
  auto tmpl = Template::Parse("render_fields.json", R"({"objects": [{
    "name": "Patient",
    "components": [
      {"SpriteRenderer": {"sprite": "sprites/face", "color": [1, 0.5, 0.5, 0.8], "flipX": true,
                          "sortingLayerName": "WorldUI", "sortingOrder": 7, "textureOffset": [0.5, 0]}},
      {"SortingGroup": {"sortingLayerName": "CutScene", "sortingOrder": 3}},
      {"LineRenderer": {"points": [[0, 0, 0], [1, 1, 0]], "width": 0.05, "startColor": [1, 0, 0, 1],
                        "endColor": [0, 0, 1, 1], "useWorldSpace": false}},
      {"Camera": {"orthographicSize": 3.6, "backgroundColor": [0.5, 0.6, 0.7, 1], "viewportRect": [0, 0.1, 1, 0.8]}}
    ],
    "children": [
      {"name": "Missing", "components": [{"SpriteRenderer": {"sprite": "sprites/no_such"}}]}
    ]}]})");
  ASSERT_TRUE(tmpl);
  GameObject* go = Instantiate(tmpl, Vec3{0, 0, 0});
  ASSERT_TRUE(go);
  auto* sr = go->GetComponent<SpriteRenderer>();
  // Stops here if either is null, since the lines below go through both pointers.
  ASSERT_TRUE(sr && sr->sprite);
  EXPECT_EQ(sr->sprite->texture()->Width(), 160);
  EXPECT_EQ(sr->color, Color(1, 0.5f, 0.5f, 0.8f));
  EXPECT_TRUE(sr->flipX);
  EXPECT_EQ(sr->sortingLayerName, "WorldUI");
  EXPECT_EQ(sr->sortingOrder, 7);
  // CutScene ranks 1 in the engine's own layer list, so this also needs that list to be in force.
  EXPECT_EQ(go->GetComponent<SortingGroup>()->SortingLayerRank(), 1);
  auto* line = go->GetComponent<LineRenderer>();
  ASSERT_EQ(line->points.size(), 2u);
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_EQ(sr->textureOffset, Vec2(0.5f, 0));
  auto* camera = go->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.6f);
  EXPECT_EQ(camera->viewportRect, Rect(0, 0.1f, 1, 0.8f));
  EXPECT_EQ(camera->backgroundColor, Color(0.5f, 0.6f, 0.7f, 1));
  // Compares the shared pointers, so a second copy with equal pixels would fail.
  EXPECT_EQ(Resources::Load<Sprite>("sprites/face"), sr->sprite) << "cached by path";
  // A sprite that cannot be found is reported, and the object tree is still built around it.
  EXPECT_GE(log.Count("sprites/no_such"), 1);
}

// Puts several kinds of renderer in one picture and compares it with a stored image, to catch
// changes in how they combine that the narrower tests would miss. Moving, recolouring or
// reordering anything here changes the picture, and the golden must then be made anew.
TEST_F(RenderWorld, ASmallSceneMatchesItsGolden) {
  MakeCamera()->backgroundColor = Color::FromBytes(206, 232, 250);
  auto face = Resources::Load<Sprite>("sprites/face");
  auto star = Resources::Load<Sprite>("sprites/star");
  auto medicine = Resources::Load<Sprite>("sprites/medicine");
  auto label = Resources::Load<Sprite>("sprites/label");
  ASSERT_TRUE(face && star && medicine && label);
  MakeSprite("button", label, {0.2f, 0.62f, 0})->transform()->SetLocalScale({0.5f, 0.5f, 1});

  // A squashed, turned parent: its children skew.
  GameObject* shelf = GameObject::Create("shelf");
  shelf->transform()->SetPosition({0.9f, 0.1f, 0});
  shelf->transform()->SetLocalEulerAngles({0, 0, 20});
  // Unequal scales are what cause the skew: a turned child under an evenly scaled parent would
  // keep its right angles.
  shelf->transform()->SetLocalScale({0.6f, 0.4f, 1});
  MakeSprite("bottle", medicine, {0.9f, 0.1f, 0}, shelf->transform());
  auto* bottle2 = MakeSprite("bottle2", medicine, {0, 0, 0}, shelf->transform());
  // Replaces the world position given above with a local one: 0.8 times the shelf's x scale of 0.6
  // is 0.48 units along its turned axis.
  bottle2->transform()->SetLocalPosition({0.8f, 0, 0});
  bottle2->transform()->SetLocalEulerAngles({0, 0, -30});
  bottle2->color = Color(1, 1, 1, 0.5f);

  auto* patient = MakeSprite("patient", face, {-0.8f, 0.05f, 0});
  patient->transform()->SetLocalScale({0.8f, 0.8f, 1});
  patient->flipX = true;
  MakeSprite("spark", star, {-0.45f, 0.45f, 0}, nullptr, "WorldUI", 0)->transform()->SetLocalScale({0.5f, 0.5f, 1});

  GameObject* ground = GameObject::Create("ground");
  auto* mesh = ground->AddComponent<MeshRenderer>();
  const Color low(0.5f, 0.8f, 0.5f), high(0.8f, 1, 0.8f);
  const MeshVertex quad[4] = {{{-1.6f, -0.9f}, low, {}}, {{1.6f, -0.9f}, low, {}}, {{1.6f, -0.6f}, high, {}},
                              {{-1.6f, -0.6f}, high, {}}};
  // Two triangles sharing the diagonal from corner 0 to corner 2. The colours differ between the
  // bottom and top corners, so the strip shades from low to high.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  mesh->AddTriangles(nullptr, quad, idx);
  // Below the sprites, whose order is 0, whatever the order of creation.
  mesh->sortingOrder = -1;

  auto* path = GameObject::Create("path")->AddComponent<LineRenderer>();
  path->points = {{-1.4f, -0.75f, 0}, {-0.4f, -0.6f, 0}, {0.4f, -0.8f, 0}, {1.4f, -0.7f, 0}};
  path->width = 0.06f;
  path->startColor = Color(1, 0.6f, 0.2f);
  path->endColor = Color(0.6f, 0.3f, 1);

  auto result = CheckGolden(RenderWorldToImage(320, 180), HP_RENDER_GOLDEN_DIR "/world_small.png",
                            HP_TEST_OUTPUT_DIR "/world_small.actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace

namespace {

// A backdrop over the whole view hides the background fill, so the pass leaves it out; any
// pixel the backdrop does not paint must still get the background, frame after frame on the
// same painter.
TEST_F(RenderWorld, TheBackgroundShowsWhereverTheBackdropDoesNotPaint) {
  MakeCamera();
  auto holed = Texture::Create(10, 10, kRed);
  // At 2.5 pixels per unit a texel is 0.4 units wide, so texel 5 of 10 spans 0 to 0.4 in x and y,
  // and the probe at (0.2, 0.2) hits its middle.
  holed->SetPixel(5, 5, {0, 0, 0, 0});
  struct Case {
    const char* what;
    std::shared_ptr<const Sprite> sprite;
    Vec3 position;
    float alpha;
    // Points such as 1.595 aim at the middle of an outermost pixel: 160 + 159.5 = 319.5 gives
    // column 319, the last one.
    Vec2 probe;   // world point
    Rgba8 want;
  };
  // Exactly the view's size at 100 px a unit: one with a clear left column, one with a clear
  // border just outside the view.
  auto edged = Texture::Create(320, 180, kRed);
  for (int y = 0; y < 180; ++y) edged->SetPixel(0, y, {0, 0, 0, 0});
  auto framed = Texture::Create(340, 200, kRed);
  // 340 x 200 pixels put 10 extra pixels on every side of the view, so the clear border is never
  // visible. The backdrop has holes as a whole, yet covers the part that is seen.
  for (int i = 0; i < 340; ++i) framed->SetPixel(i, 0, {0, 0, 0, 0}), framed->SetPixel(i, 199, {0, 0, 0, 0});
  for (int i = 0; i < 200; ++i) framed->SetPixel(0, i, {0, 0, 0, 0}), framed->SetPixel(339, i, {0, 0, 0, 0});
  // The square moved to x = 2.2 is 4 units wide, so it begins at 0.2 and leaves the probe at -1.5
  // bare. The translucent case mixes half blue with half background: 0.5 * 40 = 20 in red and
  // green, and 0.5 * 255 + 0.5 * 40 = 147.5 in blue.
  const Case cases[] = {
      {"covering and opaque", Solid(kRed, 4), {0, 0, 0}, 1, {1.5f, 0.8f}, kRed},
      {"exactly the view, last pixel", Sprite::Create(Texture::Create(320, 180, kRed), {0.5f, 0.5f}, 100), {0, 0, 0},
       1, {1.595f, -0.895f}, kRed},
      {"clear edge inside the view", Sprite::Create(edged, {0.5f, 0.5f}, 100), {0, 0, 0}, 1, {-1.595f, 0},
       Rgba8::FromColor(kBackground)},
      {"clear edge outside the view", Sprite::Create(framed, {0.5f, 0.5f}, 100), {0, 0, 0}, 1, {-1.595f, 0.895f},
       kRed},
      {"moved half out of view", Solid(kRed, 4), {2.2f, 0, 0}, 1, {-1.5f, 0}, Rgba8::FromColor(kBackground)},
      {"with a hole", Sprite::Create(holed, {0.5f, 0.5f}, 10 / 4.0f), {0, 0, 0}, 1, {0.2f, 0.2f},
       Rgba8::FromColor(kBackground)},
      {"translucent", Solid(kBlue, 4), {0, 0, 0}, 0.5f, {0, 0}, {20, 20, 148, 255}},
  };
  // One painter for all cases: a new one each time would hold no earlier frame whose pixels could
  // show through.
  auto painter = Painter::CreateOffscreen(320, 180);
  ASSERT_TRUE(painter);
  auto* backdrop = MakeSprite("backdrop", nullptr, {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the previous frame left must not show through.
    backdrop->sprite = Solid(kGreen, 4);
    // Position and colour are put back too, since the previous case may have moved the backdrop or
    // made it translucent; the green frame has to cover the whole view.
    backdrop->transform()->SetPosition({0, 0, 0});
    backdrop->color = Color::White();
    RenderPass::RenderFrame(*painter);
    backdrop->sprite = c.sprite;
    backdrop->transform()->SetPosition(c.position);
    backdrop->color = Color(1, 1, 1, c.alpha);
    RenderPass::RenderFrame(*painter);
    const Image out = painter->ReadPixels();
    const Rgba8 got = PixelAt(out, c.probe);
    // The three channel differences are summed, and 6 in total leaves room for 8-bit rounding in
    // the blend. Leftover green would be off by far more.
    EXPECT_LE(std::abs(got.r - c.want.r) + std::abs(got.g - c.want.g) + std::abs(got.b - c.want.b), 6)
        << int(got.r) << "," << int(got.g) << "," << int(got.b);
  }
}

}  // namespace
