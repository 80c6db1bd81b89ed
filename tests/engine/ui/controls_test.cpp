// Buttons, toggles and sliders driven by the pointer and by code, and the UI tweens.
#include "ui_fixture.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cmath>
#include <limits>

namespace ui_test {
namespace {

// Builds controls in code under one canvas and records their events: clicks through a counter the
// caller passes in, toggle changes in `changes`, slider values in `values`. Comparing those
// records shows unwanted events as well as missing ones.
class ControlsTest : public UITest {
 protected:
  Button* MakeButton(const char* name, Vec2 position, int* clicks) {
    UIRect* rect = MakeRect(name, canvas_, position, {200, 100});
    rect->gameObject()->AddComponent<Image>();
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The listener keeps the pointer, so the caller's counter must outlive the last click on the
    // button.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  Toggle* MakeToggle(const char* name, Vec2 position, ToggleGroup* group = nullptr) {
    UIRect* rect = MakeRect(name, canvas_, position, {100, 100});
    rect->gameObject()->AddComponent<Image>();
    UIRect* check = MakeRect("Check", rect, {0, 0}, {60, 60});
    auto* mark = check->gameObject()->AddComponent<Image>();
    // The mark covers the middle of the toggle, where the tests click. Out of raycasts, it leaves
    // those clicks to the image of the toggle itself.
    mark->raycastTarget = false;
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    toggle->graphic = mark;
    toggle->group = group;
    // The lambda holds the bare `name` pointer and reads it at each event, so pass a string
    // literal or something that lives as long as the toggle.
    toggle->onValueChanged.AddListener(
        [this, name](bool on) { changes.push_back(std::string(name) + (on ? "+" : "-")); });
    return toggle;
  }
  // A 400 x 40 bar: a fill area with its fill, a handle area with its handle.
  Slider* MakeSlider(Vec2 position) {
    // The bar's width sets the scale of the pointer tests: 400 units, so 100 units of travel are a
    // quarter of the range.
    UIRect* bar = MakeRect("Slider", canvas_, position, {400, 40});
    bar->gameObject()->AddComponent<Image>();
    UIRect* fillArea = MakeRect("Fill Area", bar, {0, 0}, {0, 0}, {0, 0});
    fillArea->SetAnchorMax({1, 1});
    UIRect* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0}, {0, 0});
    fill->SetAnchorMax({1, 1});
    fill->gameObject()->AddComponent<Image>();
    UIRect* handleArea = MakeRect("Handle Area", bar, {0, 0}, {0, 0}, {0, 0});
    handleArea->SetAnchorMax({1, 1});
    UIRect* handle = MakeRect("Handle", handleArea, {0, 0}, {30, 0}, {0, 0});
    handle->SetAnchorMax({0, 1});
    handle->gameObject()->AddComponent<Image>();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    return slider;
  }

  // The base fixture is set up first, then the canvas, which the Make helpers use as parent.
  void SetUp() override {
    UITest::SetUp();
    canvas_ = MakeCanvas("Canvas");
  }

  Canvas* canvas_ = nullptr;
  std::vector<std::string> changes;
  std::vector<float> values;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractive) {
  int clicks = 0;
  Button* button = MakeButton("Ok", {0, 0}, &clicks);
  Click(kCenter);
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Click(kCenter);
  // A press from code obeys `interactable` just as the pointer does, so the count stays at 1.
  button->Press();
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  // `interactable` is back on by now, so the click that follows is stopped by the disabled
  // component alone.
  button->SetEnabled(false);
  Click(kCenter);
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(true);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, APressedButtonIsTintedUntilThePointerLeavesOrLetsGo) {
  int clicks = 0;
  Button* button = MakeButton("Ok", {0, 0}, &clicks);
  // Without a fade the tint jumps to its target, so a single step is enough to compare exact
  // colours.
  button->fadeDuration = 0;
  UIGraphic* image = button->TargetGraphic();
  ASSERT_NE(image, nullptr);
  image->color = Color(1, 0.5f, 0, 1);
  Press(kCenter);
  World::Step();
  EXPECT_EQ(button->State(), ControlState::Pressed);
  EXPECT_EQ(image->StateTint(), button->pressedColor);
  EXPECT_EQ(image->color, Color(1, 0.5f, 0, 1));  // its own colour stays; the tint multiplies it
  MoveTo({10, 10});
  World::Step();
  EXPECT_EQ(button->State(), ControlState::Normal);
  EXPECT_EQ(image->StateTint(), Color::White());
  MoveTo(kCenter);  // back on while still held
  World::Step();
  EXPECT_EQ(button->State(), ControlState::Pressed);
  // Leaving and coming back during the hold does not cancel the click: what counts here is that
  // the release lands on the button.
  Release(kCenter);
  World::Step();
  EXPECT_EQ(image->StateTint(), Color::White());
  EXPECT_EQ(clicks, 1);

  // With a fade the tint takes its time, on real time.
  button->fadeDuration = 0.2f;
  Press(kCenter);
  // Read straight after the press, while the tint is still between white and `pressedColor`; more
  // frames before this line could let the fade finish.
  const Color midway = image->StateTint();
  EXPECT_GT(midway.r, button->pressedColor.r);
  EXPECT_LT(midway.r, 1);
  World::StepFrames(6);
  EXPECT_EQ(image->StateTint(), button->pressedColor);
}

TEST_F(ControlsTest, TogglesFlipOnClickAndKeepTheirGroupExclusive) {
  auto* group = canvas_->gameObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {-200, 0}, group);
  Toggle* b = MakeToggle("B", {0, 0}, group);
  Toggle* free = MakeToggle("Free", {200, 0});
  World::Step();  // a toggle built in code shows its state from its first frame
  EXPECT_FALSE(a->graphic->enabled());

  // The toggles are 100 wide and 200 apart, so each click position hits exactly one of them.
  Click({kCenter.x - 200, kCenter.y});
  EXPECT_TRUE(a->IsOn());
  EXPECT_TRUE(a->graphic->enabled());
  // Turning B on turns A off, and the listener hears "A-" before "B+".
  Click(kCenter);
  EXPECT_TRUE(b->IsOn());
  EXPECT_FALSE(a->IsOn());
  EXPECT_FALSE(a->graphic->enabled());
  Click(kCenter);  // the one that is on stays on: the group allows no switching off
  EXPECT_TRUE(b->IsOn());
  group->allowSwitchOff = true;
  Click(kCenter);
  EXPECT_FALSE(b->IsOn());

  Click({kCenter.x + 200, kCenter.y});
  Click({kCenter.x + 200, kCenter.y});
  free->SetIsOn(true);
  free->SetIsOn(true);  // no change, no event
  free->SetIsOnWithoutNotify(false);
  // The refused click on B, the repeated SetIsOn(true) and the silent write leave no entry. The
  // last "Free+" comes from SetIsOn, after the two clicks gave "Free+" and "Free-".
  EXPECT_EQ(changes, (std::vector<std::string>{"A+", "A-", "B+", "B-", "Free+", "Free-", "Free+"}));
  EXPECT_FALSE(free->IsOn());
}

TEST_F(ControlsTest, ASliderClampsEveryWrite) {
  Slider* slider = MakeSlider({0, 0});
  slider->SetMaxValue(10);
  values.clear();
  // The steps share one slider, each starting from the value and range the one before left, so
  // their order matters.
  struct Step {
    const char* what;
    void (*apply)(Slider&);
    float value;
    bool notified;
  };
  // For example, 0.9 of the range 0..10 gives 9, and lowering the maximum to 4 then pulls it to 4
  // with an event. Raising the minimum to 3.5 leaves 4 alone, so nothing is notified.
  const Step steps[] = {
      {"inside the range", [](Slider& s) { s.SetValue(7); }, 7, true},
      {"the same again", [](Slider& s) { s.SetValue(7); }, 7, false},
      {"above the maximum", [](Slider& s) { s.SetValue(15); }, 10, true},
      {"below the minimum", [](Slider& s) { s.SetValue(-3); }, 0, true},
      {"not a number", [](Slider& s) { s.SetValue(std::numeric_limits<float>::quiet_NaN()); }, 0, false},
      {"normalised", [](Slider& s) { s.SetNormalizedValue(0.9f); }, 9, true},
      {"the maximum shrinks below it", [](Slider& s) { s.SetMaxValue(4); }, 4, true},
      {"the minimum rises above it", [](Slider& s) { s.SetMinValue(3.5f); }, 4, false},
      {"whole numbers round",
       [](Slider& s) {
         s.SetWholeNumbers(true);
         s.SetValue(3.6f);
       },
       4, false},
      {"the range wins over rounding", [](Slider& s) { s.SetValue(1); }, 3.5f, true},
      {"without notifying",
       [](Slider& s) {
         // Rounding must go off first, or 3.75 would not survive as written.
         s.SetWholeNumbers(false);
         s.SetValueWithoutNotify(3.75f);
       },
       3.75f, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const size_t before = values.size();
    step.apply(*slider);
    EXPECT_FLOAT_EQ(slider->Value(), step.value);
    EXPECT_EQ(values.size() > before, step.notified);
  }
  EXPECT_FLOAT_EQ(slider->MaxValue(), 4);
}

TEST_F(ControlsTest, ASliderShowsItsValueAndFollowsThePointer) {
  Slider* slider = MakeSlider({0, 0});
  slider->SetMaxValue(2);
  slider->SetValue(0.5f);
  // 0.5 in the range 0..2 is a quarter. The fill moves its far anchor there; the handle moves
  // both, which keeps its width.
  EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->handleRect->AnchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->handleRect->AnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().y, 1);  // the other axis stays as authored

  // The bar spans x 440..840 on the screen: press three quarters along, then drag past the end.
  Press({kCenter.x + 100, kCenter.y});
  // 300 of the bar's 400 units lie left of the pointer: 0.75 of 2 is 1.5.
  EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
  // 30 units up is off the 40 high bar, but a held drag goes on and only x counts: 350 / 400 of 2
  // is 1.75.
  MoveTo({kCenter.x + 150, kCenter.y + 30});
  EXPECT_FLOAT_EQ(slider->Value(), 1.75f);
  MoveTo({2000, kCenter.y});
  EXPECT_FLOAT_EQ(slider->Value(), 2);
  Release({2000, kCenter.y});

  slider->direction = SliderDirection::RightToLeft;
  // The same spot as the first press, now measured from the right end: a quarter of 2 is 0.5, and
  // the fill spans 0.75 to 1.
  Press({kCenter.x + 100, kCenter.y});
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(slider->fillRect->AnchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 1);
  Release({kCenter.x + 100, kCenter.y});

  slider->interactable = false;
  // If it were accepted, this press would give 1.5 from right to left, so an unchanged 0.5 proves
  // it was ignored.
  Press({kCenter.x - 100, kCenter.y});
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST_F(ControlsTest, UITweensDriveAlphaColourPositionAndSize) {
  UIRect* rect = MakeRect("Box", canvas_, {0, 0}, {100, 100});
  auto* image = rect->gameObject()->AddComponent<Image>();
  tween::Fade(image, 0, 0.5f).SetEase(Ease::Linear);
  tween::MoveAnchoredX(rect, -660, 1).SetEase(Ease::Linear);
  tween::Resize(rect, {200, 50}, 1).SetEase(Ease::Linear);
  World::StepFrames(8);  // the first frame starts them
  // The tolerance leaves room for the starting frame: at 1/30 s a frame, seven frames of fading
  // give 0.53 and eight give 0.47.
  EXPECT_NEAR(image->color.a, 0.5f, 0.04f);
  World::StepFrames(30);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(-660, 0));
  EXPECT_EQ(rect->Size(), Vec2(200, 50));

  // This tween belongs to the image, not to `rect`, so the kill below counts just the move and the
  // colour still reaches its end.
  tween::ColorTo(image, Color(1, 0, 0, 1), 0.2f);
  tween::MoveAnchored(rect, {0, 0}, 2);
  World::StepFrames(3);
  // Killing by the element stops its tweens where they are.
  EXPECT_EQ(TweenManager::Kill(rect), 1);
  const Vec2 stopped = rect->AnchoredPosition();
  World::StepFrames(10);
  EXPECT_EQ(rect->AnchoredPosition(), stopped);
  EXPECT_EQ(image->color, Color(1, 0, 0, 1));
}

TEST_F(ControlsTest, ATweenOfADestroyedElementEndsQuietly) {
  UIRect* rect = MakeRect("Box", canvas_, {0, 0}, {100, 100});
  auto* image = rect->gameObject()->AddComponent<Image>();
  // The handles are kept because they can still be asked for their state once the element is gone.
  Tween fade = tween::Fade(image, 0, 1);
  Tween move = tween::MoveAnchoredY(rect, 300, 1);
  World::StepFrames(3);
  Destroy(rect->gameObject());
  World::StepFrames(3);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());

  // A null element gives back an inactive tween and a log line.
  Tween none = tween::Fade(nullptr, 0, 1);
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(log.Has("tween::Fade: the UI element is null"));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

class NativeSizeTest : public UITest {};

// A picture downloaded at its own size takes that size on screen; the pivot stays where it was.
TEST_F(NativeSizeTest, AnImageTakesItsSpritesOwnSize) {
  Canvas* canvas = MakeCanvas("Canvas");
  // The expected size is pixels * 100 / pixelsPerUnit: 64 x 32 at 50 becomes 128 x 64, while at
  // 100 a pixel is one unit.
  struct Case {
    int width, height;
    float pixelsPerUnit;
    Vec2 expected;
  } cases[] = {{94, 94, 100, {94, 94}}, {300, 120, 100, {300, 120}}, {64, 32, 50, {128, 64}}};
  for (const Case& c : cases) {
    UIRect* rect = MakeRect("Picture", canvas, {40, -20}, {10, 10});
    auto* image = rect->gameObject()->AddComponent<Image>();
    // Without a sprite the call reports failure and leaves the size at 10 x 10.
    EXPECT_FALSE(image->SetNativeSize()) << "no sprite yet";
    EXPECT_EQ(rect->Size(), Vec2(10, 10));
    image->sprite = engine::Sprite::Create(engine::Texture::Create(c.width, c.height), {0.5f, 0.5f}, c.pixelsPerUnit);
    ASSERT_TRUE(image->SetNativeSize());
    EXPECT_EQ(rect->Size(), c.expected);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(40, -20));
  }
}

}  // namespace
}  // namespace ui_test
