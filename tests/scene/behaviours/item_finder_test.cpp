// ItemFinder: arrows towards wanted shelf items that are off screen, and the shelf buttons'
// tap hints (FindTarget) as scene data places them.
#include "behaviours_fixture.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "scene/behaviours/find_target.h"
#include "scene/behaviours/item_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using behaviours_test::BehavioursTest;
using Arrow = ItemFinder::ArrowType;

class ItemFinderTest : public BehavioursTest {
 protected:
  ItemFinderTest() {
    shelf_ = engine::GameObject::Create("Shelf")->transform();
    left_ = engine::GameObject::Create("LeftArrow");
    right_ = engine::GameObject::Create("RightArrow");
  }

  ItemFinder* MakeFinder() {
    engine::GameObject* g = engine::GameObject::Create("Finder");
    g->SetActive(false);  // created once its arrows are set, as scene data builds it
    ItemFinder* finder = g->AddComponent<ItemFinder>();
    finder->leftArrow = left_;
    finder->rightArrow = right_;
    g->SetActive(true);
    return finder;
  }

  // A shelf button at local x on the shelf.
  engine::GameObject* Item(float x, const std::string& name = "Item") {
    engine::GameObject* g = engine::GameObject::Create(name, shelf_);
    g->AddComponent<engine::ui::UIRect>();
    g->AddComponent<engine::ui::Button>();
    g->AddComponent<FindTarget>();
    g->transform()->SetLocalPosition({x, 0, 0});
    return g;
  }

  // "L", "R", "LR" or "" for the arrows that are on.
  std::string Arrows() const {
    return std::string(left_->ActiveSelf() ? "L" : "") + (right_->ActiveSelf() ? "R" : "");
  }

  engine::Transform* shelf_ = nullptr;
  engine::GameObject* left_ = nullptr;
  engine::GameObject* right_ = nullptr;
};

// Half the visible width: the screen's aspect, capped at 2.16666, times the orthographic size.
TEST_F(ItemFinderTest, MeasuresHalfTheVisibleWidthAtCreation) {
  struct Case {
    int width, height;
    float limit;
  } cases[] = {{1280, 720, 6.4f}, {1024, 768, 4.8f}, {2960, 1440, 7.4f}, {3200, 1440, 2.16666f * 3.6f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    ItemFinder* finder = MakeFinder();
    EXPECT_NEAR(finder->LimitScreenHorizontal(), c.limit, 1e-4f) << c.width << " x " << c.height;
    EXPECT_EQ(Arrows(), "") << "both arrows start off";
  }
}

// Items at the given shelf positions, one frame of play, the arrows that are on. Arrows start off
// unless `before` switches some on first.
TEST_F(ItemFinderTest, ArrowsPointToTheSideOfTheWantedItems) {
  struct Case {
    std::vector<float> xs;
    Arrow before;
    std::string arrows;
  } cases[] = {
      {{30}, Arrow::None, "R"},           {{-10}, Arrow::None, "L"},
      {{-10, 12}, Arrow::None, "LR"},     {{30, 0}, Arrow::None, ""},
      {{6.39f}, Arrow::Right, ""},        {{6.4f}, Arrow::None, ""},  // on the edge: neither
      {{-6.4f, 9}, Arrow::None, "R"},     {{}, Arrow::Left, "L"},     // no items: nothing changes
      {{-30}, Arrow::Right, "LR"},        // an arrow that is on stays on
  };
  for (const Case& c : cases) {
    ItemFinder* finder = MakeFinder();
    std::vector<engine::GameObject*> items;
    for (float x : c.xs) {
      items.push_back(Item(x));
      finder->Add(items.back()->GetComponent<engine::ui::Button>());
    }
    finder->ActiveArrow(c.before);
    finder->Play();
    world_.RunFrames(1);
    std::string where;
    for (float x : c.xs) where += std::to_string(x) + " ";
    EXPECT_EQ(Arrows(), c.arrows) << "items at " << where;
    finder->Stop();
    for (auto* g : items) engine::Destroy(g);
    engine::Destroy(finder->gameObject());
    world_.RunFrames(1);
  }
}

// One wanted item at x = 30 on a 16:9 screen with orthographic size 3.6: the right arrow; the
// child scrolls the shelf until it stands at x = 5: both off. Pause freezes the arrows, Stop
// switches them off, Clear forgets the items.
TEST_F(ItemFinderTest, ScrollingTheShelfBringsTheItemIntoView) {
  ItemFinder* finder = MakeFinder();
  finder->Add(Item(30)->GetComponent<FindTarget>());
  finder->Play();
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "R");
  shelf_->SetPosition({-25, 0, 0});
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "");

  finder->Pause();
  shelf_->SetPosition({-60, 0, 0});
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "") << "paused: frozen";
  finder->Play();
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "L");
  finder->Stop();
  EXPECT_EQ(Arrows(), "");
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "");

  finder->Play();
  finder->ActiveArrow(Arrow::Right);
  finder->Clear();
  EXPECT_EQ(Arrows(), "");
  EXPECT_TRUE(finder->Targets().empty());
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "") << "no items: nothing changes";
}

// A button and a FindTarget stand for their object's rectangle. Add checks for no doubles and
// Remove takes out one entry; an item destroyed meanwhile is passed over.
TEST_F(ItemFinderTest, AddAndRemoveByRectangleButtonOrTarget) {
  ItemFinder* finder = MakeFinder();
  engine::GameObject* a = Item(20, "A");
  engine::GameObject* b = Item(-20, "B");
  auto* rectA = a->GetComponent<engine::ui::UIRect>();
  finder->Add(rectA);
  finder->Add(a->GetComponent<FindTarget>());
  finder->Add(b->GetComponent<engine::ui::Button>());
  ASSERT_EQ(finder->Targets().size(), 3u);
  EXPECT_EQ(finder->Targets()[1].Get(), rectA);

  finder->Remove(a->GetComponent<engine::ui::Button>());
  ASSERT_EQ(finder->Targets().size(), 2u);
  finder->Remove(b->GetComponent<FindTarget>());
  ASSERT_EQ(finder->Targets().size(), 1u);
  EXPECT_EQ(finder->Targets()[0].Get(), rectA);
  finder->Remove(b->GetComponent<engine::ui::UIRect>());  // not listed: nothing
  EXPECT_EQ(finder->Targets().size(), 1u);

  finder->Play();
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "R");
  engine::Destroy(a);
  finder->ActiveArrow(Arrow::None);
  world_.RunFrames(2);
  EXPECT_EQ(Arrows(), "") << "a destroyed item points nowhere";

  engine::GameObject* bare = engine::GameObject::Create("NoRect");
  finder->Add(bare->AddComponent<FindTarget>());
  EXPECT_TRUE(world_.Log().Contains("has no UI rectangle", engine::LogLevel::Warning));
  EXPECT_EQ(finder->Targets().size(), 1u);
}

TEST_F(ItemFinderTest, WithoutACameraEveryItemIsOffScreen) {
  engine::Destroy(camera_->gameObject());
  world_.RunFrames(1);
  ItemFinder* finder = MakeFinder();
  EXPECT_TRUE(world_.Log().Contains("no main camera", engine::LogLevel::Warning));
  finder->Add(Item(0.5f)->GetComponent<FindTarget>());
  finder->Play();
  world_.RunFrames(1);
  EXPECT_EQ(Arrows(), "R");
}

// A shelf button as scene data places it: kind by name or number, colour index, tap hint; the
// hint operations are bound by name.
TEST_F(BehavioursTest, FindTargetFromSceneData) {
  struct Case {
    const char* kind;
    PharmKind expected;
  } cases[] = {{"\"Syrup\"", PharmKind::Syrup},         {"\"Pill\"", PharmKind::Pill},
               {"\"PowderPack\"", PharmKind::PowderPack}, {"\"PillDozen\"", PharmKind::PillDozen},
               {"\"Vitamin\"", PharmKind::Vitamin},       {"3", PharmKind::PillDozen}};
  for (const Case& c : cases) {
    engine::GameObject* g = Build(std::string(R"({"name": "Shelf", "children": [
        {"name": "Hint", "active": false},
        {"name": "Button", "components": [{"UIRect": {}}, {"Button": {"interactable": false}},
          {"FindTarget": {"kind": )") + c.kind + R"(, "uniqueType": 2, "touchGuide": {"ref": "Shelf/Hint"}}}]}]})");
    ASSERT_NE(g, nullptr) << c.kind;
    engine::GameObject* button = g->transform()->Find("Button")->gameObject();
    engine::GameObject* hint = g->transform()->Find("Hint")->gameObject();
    auto* target = button->GetComponent<FindTarget>();
    EXPECT_EQ(target->kind, c.expected) << c.kind;
    EXPECT_EQ(target->uniqueType, 2);
    EXPECT_EQ(target->touchGuide.Get(), hint);

    ASSERT_TRUE(engine::Registry::Invoke(*target, "ShowTouchGuide", engine::Value{}));
    EXPECT_TRUE(button->GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_TRUE(hint->ActiveSelf());
    ASSERT_TRUE(engine::Registry::Invoke(*target, "HideTouchGuide", engine::Value{}));
    EXPECT_FALSE(button->GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_FALSE(hint->ActiveSelf());
    engine::Destroy(g);
  }
  engine::GameObject* bad = engine::GameObject::Create("Lonely");
  bad->AddComponent<FindTarget>()->ShowTouchGuide();  // no button, no hint: a warning, no crash
  EXPECT_TRUE(world_.Log().Contains("no button", engine::LogLevel::Warning));
}

}  // namespace
