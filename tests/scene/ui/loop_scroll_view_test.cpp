// The looping carousel under mouse drags both ways: the centre card follows the content, the
// rolling sound plays once per change, and the row keeps wrapping without a gap.
#include "core/sound/sound_manager.h"
#include "core/sound/sound_module.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_rect.h"
#include "scene/ui/loop_scroll_view.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Vorlin::Module::Sound::SoundManager;

// Builds a canvas with eight cards and drags it with simulated mouse input, so a move passes
// through the pointer routing and the scroll view, whose onValueChanged binding calls the
// carousel's OnScrolling. Tests call InitScrollItem first, since it lays out the row and picks the
// centre, and then compare centerIndex with the card positions. The last scene and the centre
// index are static, so the constructor resets them before each test.
class LoopScrollViewTest : public ui_test::UiTest {
 protected:
  static constexpr int kCards = 8;
  static constexpr engine::Vec2 kCenter{640, 360};

  LoopScrollViewTest() {
    engine::ui::InstallUI();
    engine::ui::PointerRouter::Reset();
    RegisterCoreSoundTypes();
    using namespace Vorlin::Module::Sound;
    // The rolling sound gets a real entry under the carousel's own key, with a short clip made in
    // memory, so that its plays can be counted by that key.
    SoundSource row;
    row.key = LoopScrollView::kRollingSound;
    row.type = ESoundType::Effect;
    row.fileName = row.key;
    row.clips = {
        AudioClipData{engine::AudioClip::FromSamples(row.key, std::vector<float>(800, 0.1f), 1), nullptr}};
    auto table = std::make_shared<SoundSourceData>();
    table->soundSourceList = {row};
    SoundManager::Instance()->InitSoundSourceData(table);

    LoopScrollView::LastPlayScene = EScene::Video;
    LoopScrollView::centerIndex = 0;
    std::string cards, refs;
    for (int i = 0; i < kCards; ++i) {
      const std::string n = std::to_string(i);
      cards += std::string(i ? "," : "") + R"({"name": "Card)" + n +
               R"(", "components": [{"UIRect": {"sizeDelta": [80, 80]}}, {"Image": {}}, {"Button": {}},
                  {"LoopScrollItem": {}}]})";
      // The carousel takes its cards through these paths, so their order here is the index order
      // that centerIndex counts in.
      refs += std::string(i ? "," : "") + R"({"ref": "Canvas/View/Content/Card)" + n + R"("})";
    }
    // Inertia is off so that the content travels only as far as the mouse does, which lets the
    // tests expect exact positions.
    root_ = Build(
        R"({"name": "Canvas", "components": [{"Canvas": {}}, {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize"}},
        {"UIRaycaster": {}}], "children": [
      {"name": "View", "components": [{"UIRect": {"sizeDelta": [600, 200]}}, {"Image": {}},
          {"ScrollView": {"content": {"ref": "Canvas/View/Content"}, "inertia": false,
              "onValueChanged": [{"target": {"ref": "Canvas/View", "component": "LoopScrollView"}, "method": "OnScrolling"}]}},
          {"LoopScrollView": {"scrollRect": {"ref": "Canvas/View"}, "items": [)" +
        refs + R"(]}}],
       "children": [{"name": "Content", "components": [{"UIRect": {}}], "children": [)" +
        cards + R"(]}]}]})");
    carousel_ = root_->transform()->Find("View")->gameObject()->GetComponent<LoopScrollView>();
    engine::Transform* content = root_->transform()->Find("View/Content");
    content_ = content->gameObject()->GetComponent<engine::ui::UIRect>();
    world_.RunFrames(1);
  }

  // The position is relative to the content; adding the content's own position gives the distance
  // from the view's middle.
  float CardX(int i) const { return carousel_->items[size_t(i)]->Trans()->AnchoredPosition().x; }

  // A mouse drag from the middle of the view by dx pixels, in small steps.
  void Drag(float dx) {
    engine::Input::PressMouse(kCenter);
    world_.RunFrames(1);
    // Long drags move 20 pixels a frame, well under the card spacing of 100, so no card is skipped
    // and each change of centre can sound. A drag of -400 takes 20 steps; one of -30 falls back to
    // the minimum of 4 steps of 7.5.
    const int steps = std::max(4, int(std::fabs(dx) / 20));
    for (int s = 1; s <= steps; ++s) {
      engine::Input::MoveMouse({kCenter.x + dx * float(s) / float(steps), kCenter.y});
      world_.RunFrames(1);
    }
    engine::Input::ReleaseMouse();
    world_.RunFrames(2);
  }

  // The card nearest the view's middle by position, which the carousel must agree with.
  int NearestCard() const {
    const float c = content_->AnchoredPosition().x;
    int best = 0;
    // The strict comparison gives a tie to the lower index.
    for (int i = 1; i < kCards; ++i)
      if (std::fabs(c + CardX(i)) < std::fabs(c + CardX(best))) best = i;
    return best;
  }

  void ExpectRowWithoutGaps(const std::string& when) {
    std::vector<float> xs;
    for (int i = 0; i < kCards; ++i) xs.push_back(CardX(i) + content_->AnchoredPosition().x);
    // Wrapping moves cards from one end to the other, so index order is no longer left-to-right
    // order; the gaps can only be measured on sorted positions.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 100, 1e-3f) << when;
    // The row stays around the middle: the centre card has neighbours on both sides.
    EXPECT_LE(xs.front(), -100 + 1e-3f) << when;
    EXPECT_GE(xs.back(), 100 - 1e-3f) << when;
  }

  engine::GameObject* root_ = nullptr;
  LoopScrollView* carousel_ = nullptr;
  engine::ui::UIRect* content_ = nullptr;
};

TEST_F(LoopScrollViewTest, LaysTheRowOutAroundTheCentre) {
  carousel_->InitScrollItem();
  // Cards 3 to 7 are placed one full row of 800 to the left: card 3 would stand at 300 and goes to
  // -500, card 7 at 700 goes to -100. Five cards then lie left of the centre and two right of it.
  const float expected[kCards] = {0, 100, 200, -500, -400, -300, -200, -100};
  for (int i = 0; i < kCards; ++i) EXPECT_FLOAT_EQ(CardX(i), expected[i]) << "card " << i;
  EXPECT_EQ(LoopScrollView::centerIndex, 0);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0);
}

TEST_F(LoopScrollViewTest, DragsBothWaysMoveTheCentreOneCardPerSpacingAndWrap) {
  carousel_->InitScrollItem();
  // Cleared after the layout, so only sounds caused by the drags are counted.
  world_.Sounds().Clear();
  struct Step {
    float dx;
    int centre;
    int sounds;  // rolling sounds so far
  } steps[] = {
      {-100, 1, 1}, {-100, 2, 2}, {-300, 5, 5}, {-400, 1, 9},  // left: on past the end, round to the start
      {200, 7, 11}, {100, 6, 12}, {-30, 6, 12},                // right, back round; a short pull keeps it
  };
  for (const Step& s : steps) {
    Drag(s.dx);
    const std::string when = "after a drag of " + std::to_string(int(s.dx));
    EXPECT_EQ(LoopScrollView::centerIndex, s.centre) << when;
    EXPECT_EQ(NearestCard(), s.centre) << when;
    EXPECT_EQ(world_.Sounds().PlayCount(LoopScrollView::kRollingSound), s.sounds) << when;
    ExpectRowWithoutGaps(when);
  }
}

TEST_F(LoopScrollViewTest, ATieKeepsTheCurrentCentre) {
  carousel_->InitScrollItem();
  // Card 0 is then at -50 and card 1 at 50, so a new centre has to be strictly nearer to take
  // over.
  Drag(-50);  // exactly between card 0 and card 1
  EXPECT_EQ(LoopScrollView::centerIndex, 0);
}

TEST_F(LoopScrollViewTest, OpensOnThePresetCardOrTheLastDepartmentAndStaysInTheList) {
  struct Case {
    EScene last;
    int preset;
    int centre;
  } cases[] = {
      {EScene::Video, 3, 3},                                // nothing played yet: the preset stays
      {EScene::Eye, 3, 1},                                  // the last department's card
      {EScene::Emergency, 0, 7}, {EScene::Hospital, 2, 2},  // not a department card
      {EScene::Video, 12, 7},                               // a preset past the end is kept inside the list
  };
  for (const Case& c : cases) {
    // Both statics are inputs to InitScrollItem and have to be set before it. A department scene
    // overrides the preset, as Eye turns 3 into 1. The same carousel is opened again for each
    // case, so the layout must not depend on where the last one left the cards.
    LoopScrollView::LastPlayScene = c.last;
    LoopScrollView::centerIndex = c.preset;
    carousel_->InitScrollItem();
    EXPECT_EQ(LoopScrollView::centerIndex, c.centre) << int(c.last) << " " << c.preset;
    // The content is shifted by the opposite of the card's position, which puts that card at 0,
    // the view's middle.
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, -CardX(c.centre));
    ExpectRowWithoutGaps("opened on " + std::to_string(c.centre));
  }
  world_.Log().Clear();
}

TEST_F(LoopScrollViewTest, TouchCanBeSwitchedOff) {
  carousel_->InitScrollItem();
  carousel_->SetTouchEnable(false);
  Drag(-200);
  EXPECT_EQ(LoopScrollView::centerIndex, 0);
  EXPECT_FALSE(carousel_->items[0]->GetComponent<engine::ui::Button>()->Interactable());
  carousel_->SetTouchEnable(true);
  // Ending on card 2 also shows that the ignored drag left no offset behind: 200 pixels are two
  // cards from card 0.
  Drag(-200);
  EXPECT_EQ(LoopScrollView::centerIndex, 2);
}

}  // namespace
