// Scroll views: dragging the content, the edges (elastic, clamped, unrestricted), gliding on after
// a release, the normalised position and the drag notifications of the other components.
#include "ui_fixture.h"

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

}  // namespace
}  // namespace ui_test
