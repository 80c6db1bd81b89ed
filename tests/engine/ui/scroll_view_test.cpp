// Scroll views: dragging the content, the edges (elastic, clamped, unrestricted), gliding on after
// a release, the normalised position and the drag notifications of the other components.
#include "ui_fixture.h"

#include "engine/render/golden.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"

#include <SDL.h>

#include <cmath>

namespace ui_test {
namespace {

class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    // A 400 x 300 window on the screen's middle (x 440..840) over a 1200 wide shelf whose left
    // edge starts at the window's left edge.
    UIRect* window = MakeRect("Shelf", canvas, {0, 0}, {400, 300});
    window->gameObject()->AddComponent<Image>();
    content_ = MakeRect("Content", window, {0, 0}, {1200, 300}, {0, 0.5f}, {0, 0.5f});
    view_ = window->gameObject()->AddComponent<ScrollView>();
    view_->content = content_;
    view_->vertical = false;
    view_->inertia = false;
    view_->movementType = MovementType::Clamped;
    view_->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p.x); });
    window->gameObject()->AddComponent<DragProbe>();
  }

  float ContentX() const { return content_->AnchoredPosition().x; }

  ScrollView* view_ = nullptr;
  UIRect* content_ = nullptr;
  std::vector<float> positions;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithThePointerAndTellsTheOtherComponents) {
  DragMouse(kCenter, {kCenter.x - 300, kCenter.y + 80});
  EXPECT_FLOAT_EQ(ContentX(), -300);  // 1:1, and only along x
  EXPECT_EQ(content_->AnchoredPosition().y, 0);
  EXPECT_EQ(TakeJournal(), "Shelf:begin Shelf:end");  // the carousel beside it hears begin and end
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back(), 300.0f / 800.0f, 1e-4f);  // 300 of the 800 the shelf can move
  EXPECT_NEAR(view_->HorizontalNormalizedPosition(), 0.375f, 1e-4f);
}

TEST_F(ScrollViewTest, ASmallWiggleIsNoDrag) {
  DragMouse(kCenter, {kCenter.x - 6, kCenter.y}, 2);
  EXPECT_EQ(ContentX(), 0);
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(ScrollViewTest, DraggingFromAButtonOnTheShelfScrollsInsteadOfClicking) {
  int clicks = 0;
  UIRect* item = MakeRect("Medicine", content_, {200, 0}, {100, 100}, {0, 0.5f});
  item->gameObject()->AddComponent<Image>();
  item->gameObject()->AddComponent<Probe>()->recordHover = false;
  item->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The item sits at x 640 on the screen.
  DragMouse(kCenter, {kCenter.x - 200, kCenter.y});
  EXPECT_EQ(TakeJournal(), "Medicine:down Shelf:begin Medicine:up Shelf:end");
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(ContentX(), -200);
  // A tap on it still clicks.
  Click({kCenter.x - 200, kCenter.y});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEdgesHoldTheContentAsTheMovementTypeSays) {
  struct Case {
    const char* name;
    MovementType type;
    float pull;         // pointer travel to the right, past the left edge
    float whilePulled;  // content x while still held (nan: only a range is known)
    float lo, hi;       // the range while held
    float released;     // content x a second after the release
  };
  const Case cases[] = {
      {"clamped stops at the edge", MovementType::Clamped, 200, 0, 0, 0, 0},
      {"unrestricted follows", MovementType::Unrestricted, 200, 200, 200, 200, 200},
      {"elastic gives, then springs back", MovementType::Elastic, 200, NAN, 40, 160, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content_->SetAnchoredPosition({0, 0});
    view_->movementType = c.type;
    Press(kCenter);
    for (int i = 1; i <= 4; ++i) MoveTo({kCenter.x + c.pull * float(i) / 4, kCenter.y});
    if (!std::isnan(c.whilePulled)) {
      EXPECT_FLOAT_EQ(ContentX(), c.whilePulled);
    }
    EXPECT_GE(ContentX(), c.lo);
    EXPECT_LE(ContentX(), c.hi);
    Release({kCenter.x + c.pull, kCenter.y});
    World::StepFrames(30);
    EXPECT_NEAR(ContentX(), c.released, 0.01f);
  }
  // The far edge holds too.
  view_->movementType = MovementType::Clamped;
  DragMouse(kCenter, {kCenter.x - 1200, kCenter.y}, 6);
  EXPECT_FLOAT_EQ(ContentX(), -800);
}

TEST_F(ScrollViewTest, WithInertiaItGlidesOnAndAPressStopsIt) {
  view_->inertia = true;
  view_->movementType = MovementType::Unrestricted;
  Press(kCenter);
  for (int i = 1; i <= 3; ++i) MoveTo({kCenter.x - 40.0f * float(i), kCenter.y});  // 1200 units a second
  Release({kCenter.x - 120, kCenter.y});
  const float released = ContentX();
  EXPECT_LT(view_->Velocity().x, -500);
  World::StepFrames(3);
  const float gliding = ContentX();
  EXPECT_LT(gliding, released - 20);
  // It slows down: the next three frames cover less ground.
  World::StepFrames(3);
  EXPECT_LT(gliding - ContentX(), released - gliding);
  // A press (on the view, not yet a drag) stops it where it is.
  Press(kCenter);
  const float held = ContentX();
  World::StepFrames(5);
  EXPECT_EQ(ContentX(), held);
  EXPECT_EQ(view_->Velocity(), Vec2());
  Release(kCenter);

  // Left alone it comes to rest.
  DragMouse(kCenter, {kCenter.x - 120, kCenter.y}, 3);
  World::StepFrames(150);
  EXPECT_EQ(view_->Velocity(), Vec2());
}

TEST_F(ScrollViewTest, TheNormalisedPositionReadsAndWritesTheContentPlace) {
  view_->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(ContentX(), -800);  // its right edge at the window's right edge
  view_->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentX(), -200);
  EXPECT_FLOAT_EQ(view_->HorizontalNormalizedPosition(), 0.25f);
  // Content no wider than the window cannot move and reads 0.
  content_->SetSizeDelta({300, 300});
  content_->SetAnchoredPosition({0, 0});
  EXPECT_EQ(view_->HorizontalNormalizedPosition(), 0);
  view_->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(ContentX(), 0);
}

TEST_F(ScrollViewTest, AnyMoveOfTheContentRaisesValueChangedOncePerFrame) {
  World::Step();
  positions.clear();
  // A tween of the content, as the preview pan of a shelf does (with hit-testing off meanwhile).
  tween::MoveAnchoredX(content_, -660, 2).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  World::StepFrames(10);
  EXPECT_EQ(positions.size(), 10u);
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_GT(positions[i], positions[i - 1]);
  World::StepFrames(200);
  EXPECT_EQ(ContentX(), 0);
  const size_t settled = positions.size();
  World::StepFrames(5);
  EXPECT_EQ(positions.size(), settled);  // still: no events
}

// The shelf's items past the window's edges are neither drawn nor hit.
class ScrollClipTest : public ScrollViewTest {
 protected:
  void SetUp() override {
    ScrollViewTest::SetUp();
    content_->gameObject()->AddComponent<Image>()->color = Color::FromBytes(250, 240, 200);
    for (int i = 0; i < 6; ++i) {
      UIRect* item = MakeRect("Item", content_, {60.0f + 180 * i, 0}, {140, 200}, {0, 0.5f});
      item->gameObject()->AddComponent<Image>()->color = Color::FromBytes(uint8_t(40 * i), 120, uint8_t(240 - 40 * i));
      item->gameObject()->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    // A sibling of the window, not inside it, draws where it stands.
    UIRect* badge = MakeRect("Badge", content_->transform()->Parent()->Parent()->GetComponent<Canvas>(), {260, 0},
                             {60, 60});
    badge->gameObject()->AddComponent<Image>()->color = Color::FromBytes(230, 60, 60);
    content_->SetAnchoredPosition({-150, 0});
  }
  std::vector<int> clicked;
};

TEST_F(ScrollClipTest, ContentIsDrawnOnlyInsideTheViewport) {
  const engine::Image picture = engine::RenderWorldToImage(1280, 720);
  auto at = [&](int x, int y) { return picture.At(x, 720 - 1 - y); };  // screen pixels, bottom-left origin
  // The window spans x 440..840, y 210..510; the shelf starts at 290 and item i spans
  // 280 + 180 i .. 420 + 180 i: item 0 is left of the window, item 3 crosses its right edge.
  EXPECT_EQ(at(400, 360), (Rgba8{0, 0, 0, 255})) << "item 0 and the shelf left of the window are clipped";
  EXPECT_EQ(at(445, 360), (Rgba8{250, 240, 200, 255})) << "the shelf between items";
  EXPECT_EQ(at(470, 360), (Rgba8{40, 120, 200, 255})) << "item 1";
  EXPECT_EQ(at(838, 360), (Rgba8{120, 120, 120, 255})) << "item 3 up to the edge";
  EXPECT_EQ(at(842, 360), (Rgba8{0, 0, 0, 255})) << "and not past it";
  EXPECT_EQ(at(440 + 150, 500), (Rgba8{250, 240, 200, 255}));
  EXPECT_EQ(at(900, 360), (Rgba8{230, 60, 60, 255})) << "outside the scroll view nothing is clipped";
  auto result = engine::CheckGolden(picture, HP_UI_GOLDEN_DIR "/scroll_clip.png", HP_TEST_OUTPUT_DIR "/scroll_clip.png");
  EXPECT_TRUE(result.passed) << result.message;
}

TEST_F(ScrollClipTest, AWindowsPainterClipsTheSame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("scroll", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    auto painter = engine::Painter::CreateForWindow(window);
    ASSERT_TRUE(painter);
    engine::RenderPass::RenderFrame(*painter);
    auto result = engine::CheckGolden(painter->ReadPixels(), HP_UI_GOLDEN_DIR "/scroll_clip.png",
                                      HP_TEST_OUTPUT_DIR "/scroll_clip.window.png");
    EXPECT_TRUE(result.passed) << result.message;
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ScrollClipTest, PointersMissItemsOutsideTheViewport) {
  struct Case {
    const char* name;
    Vec2 at;
    std::vector<int> clicks;
  } cases[] = {
      {"item 0, left of the window", {400, 360}, {}},
      {"item 1", {470, 360}, {1}},
      {"item 3, past the right edge", {845, 360}, {}},
      {"item 3, inside", {835, 360}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicked.clear();
    Click(c.at);
    EXPECT_EQ(clicked, c.clicks);
  }
  EXPECT_EQ(PointerRouter::TopHit({860, 360}), nullptr);
}

}  // namespace
}  // namespace ui_test
