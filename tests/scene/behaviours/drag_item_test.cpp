// DragItem: the reactions to each drag state, the fly-back of a failed drop, and a piece dragged
// with injected touches the way scene data wires it.
#include "behaviours_fixture.h"
#include "core/input/user_input.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "scene/behaviours/act_by_drag_state.h"
#include "scene/behaviours/drag_item.h"
#include "scene/guides/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using State = DragItem::EDragState;
using behaviours_test::BehavioursTest;

std::shared_ptr<const engine::Sprite> MakeSprite() { return engine::Sprite::Create(engine::Texture::Create(8, 8)); }

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class DragItemTest : public BehavioursTest {
 protected:
  static constexpr engine::Vec3 kHome{1, 2, 0};
  static constexpr int kOriginOrder = 3;
  static constexpr int kDragOrder = 7;

  // A piece with a sprite renderer, a sorting group and a collider at kHome.
  DragItem* MakeItem(bool changeTransform = true, bool changeSprite = true) {
    engine::GameObject* g = engine::GameObject::Create("Piece");
    g->transform()->SetPosition(kHome);
    renderer_ = g->AddComponent<engine::SpriteRenderer>();
    renderer_->sprite = originSprite_;
    group_ = g->AddComponent<engine::SortingGroup>();
    group_->sortingOrder = kOriginOrder;
    g->AddComponent<engine::BoxCollider>();
    DragItem* item = g->AddComponent<DragItem>();
    item->changeTransform = changeTransform;
    item->changeSprite = changeSprite;
    item->dragOrder = kDragOrder;
    item->dragSprite = dragSprite_;
    item->dragTransformData.rotation = {0, 0, 30};
    item->dragTransformData.scale = {1.2f, 1.2f, 1};
    item->stateChanged.AddListener([this](State s) { raised_.push_back(s); });
    world_.RunFrames(1);  // it starts and builds its reactions
    return item;
  }

  std::shared_ptr<const engine::Sprite> originSprite_ = MakeSprite();
  std::shared_ptr<const engine::Sprite> dragSprite_ = MakeSprite();
  engine::SpriteRenderer* renderer_ = nullptr;
  engine::SortingGroup* group_ = nullptr;
  std::vector<State> raised_;
};

TEST_F(DragItemTest, BuildsItsReactionsInOrderAtStart) {
  DragItem* item = MakeItem();
  ASSERT_EQ(item->changesByState.size(), 3u);
  auto* order = dynamic_cast<ChangeDragItemOrderByState*>(item->changesByState[0].get());
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->originOrder, kOriginOrder);
  EXPECT_EQ(order->dragOrder, kDragOrder);
  auto* sprite = dynamic_cast<ChangeDragItemSpriteByState*>(item->changesByState[1].get());
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->originSprite, originSprite_);
  EXPECT_NE(dynamic_cast<ChangeDragItemTransformByState*>(item->changesByState[2].get()), nullptr);
  EXPECT_EQ(item->ClickRange(), item->GetComponent<engine::BoxCollider>());
}

// All three reactions: the drag lifts, swaps the sprite and turns and scales in 0.1 s; the failed
// drop clears the sprite and flies home in 0.1 s, and 0.1 s after the drop the piece is Normal
// with its own sprite and order again.
TEST_F(DragItemTest, ADragThenAFailedDropFliesHomeAndEndsNormal) {
  DragItem* item = MakeItem();
  engine::Transform* t = item->transform();

  item->SetDragState(State::Drag);
  EXPECT_EQ(group_->sortingOrder, kDragOrder);
  EXPECT_EQ(renderer_->sprite, dragSprite_);
  world_.RunSeconds(0.1f);
  EXPECT_NEAR(t->EulerAngles().z, 30, 1e-3f);
  ExpectNear(t->LocalScale(), {1.2f, 1.2f, 1}, "drag scale");
  t->SetPosition({4, -1, 0});  // the finger carried it

  item->SetDragState(State::DragFail);
  EXPECT_EQ(item->DragState(), State::DragFail);
  EXPECT_EQ(renderer_->sprite, nullptr);
  EXPECT_EQ(group_->sortingOrder, kDragOrder);  // the order waits for Normal
  world_.RunSeconds(0.1f);
  ExpectNear(t->Position(), kHome, "home");
  EXPECT_NEAR(std::fmod(t->EulerAngles().z + 180, 360) - 180, 0, 1e-3f);
  ExpectNear(t->LocalScale(), {1, 1, 1}, "home scale");
  world_.RunFrames(1);
  EXPECT_EQ(item->DragState(), State::Normal);
  EXPECT_EQ(renderer_->sprite, originSprite_);
  EXPECT_EQ(group_->sortingOrder, kOriginOrder);
  EXPECT_EQ(raised_, (std::vector<State>{State::Drag, State::DragFail, State::Normal}));
  world_.RunSeconds(0.5f);
  EXPECT_EQ(raised_.size(), 3u);
}

// How each end of a drag is recorded, with and without the pose reaction.
TEST_F(DragItemTest, EndStatesWithAndWithoutThePoseReaction) {
  struct Case {
    bool changeTransform;
    State end;
    std::vector<State> raised;
    bool sprite;  // the own sprite shows (else none)
    int order;
  } cases[] = {
      {true, State::DragComplete, {State::Drag, State::DragComplete}, false, kOriginOrder},
      {true, State::DragFail, {State::Drag, State::DragFail}, false, kDragOrder},
      {false, State::DragComplete, {State::Drag, State::Normal}, true, kOriginOrder},
      {false, State::DragFail, {State::Drag, State::Normal}, true, kOriginOrder},
  };
  for (const Case& c : cases) {
    raised_.clear();
    DragItem* item = MakeItem(c.changeTransform);
    item->SetDragState(State::Drag);
    item->SetDragState(c.end);
    const std::string what = std::string(c.changeTransform ? "with" : "without") + " the pose, end " +
                             engine::Registry::EnumName(c.end);
    EXPECT_EQ(raised_, c.raised) << what;
    EXPECT_EQ(item->DragState(), c.raised.back()) << what;
    EXPECT_EQ(renderer_->sprite, c.sprite ? originSprite_ : nullptr) << what;
    EXPECT_EQ(group_->sortingOrder, c.order) << what;
    engine::Destroy(item->gameObject());
    world_.RunFrames(1);
  }
}

// A failed drop with no drag before it has no pose to return to: it stays put, says so, and
// still reaches Normal.
TEST_F(DragItemTest, AFailedDropBeforeAnyDragStaysWhereItIs) {
  DragItem* item = MakeItem();
  item->SetDragState(State::DragFail);
  EXPECT_TRUE(world_.Log().Contains("no pose to fly back to", engine::LogLevel::Warning));
  world_.RunSeconds(0.2f);
  ExpectNear(item->transform()->Position(), kHome, "stays");
  EXPECT_EQ(item->DragState(), State::Normal);
  EXPECT_EQ(raised_, (std::vector<State>{State::DragFail, State::Normal}));
}

// A child grabs the piece again while it flies home: no Normal arrives in the middle of the new
// drag, and the next failed drop still goes to the real home, not to where it was caught.
TEST_F(DragItemTest, AGrabDuringTheFlightHomeKeepsTheHome) {
  DragItem* item = MakeItem();
  engine::Transform* t = item->transform();
  item->SetDragState(State::Drag);
  t->SetPosition({4, -1, 0});
  item->SetDragState(State::DragFail);
  world_.RunFrames(1);
  ASSERT_GT(engine::Vec3::Distance(t->Position(), kHome), 0.5f) << "caught in mid-flight";

  item->SetDragState(State::Drag);
  t->SetPosition({-3, 0, 0});
  world_.RunSeconds(0.5f);
  EXPECT_EQ(item->DragState(), State::Drag);
  ExpectNear(t->Position(), {-3, 0, 0}, "the finger holds it; no flight moves it");
  EXPECT_EQ(group_->sortingOrder, kDragOrder);

  item->SetDragState(State::DragFail);
  world_.RunSeconds(0.2f);
  ExpectNear(t->Position(), kHome, "home");
  EXPECT_EQ(item->DragState(), State::Normal);
  EXPECT_EQ(raised_, (std::vector<State>{State::Drag, State::DragFail, State::Drag, State::DragFail, State::Normal}));
}

TEST_F(DragItemTest, FailedDropsShareOneTimer) {
  DragItem* item = MakeItem();
  for (int i = 0; i < 5; ++i) {
    item->SetDragState(State::Drag);
    item->SetDragState(State::DragFail);
    world_.RunSeconds(0.3f);
    ASSERT_EQ(item->DragState(), State::Normal) << "drop " << i;
  }
  EXPECT_EQ(item->GetComponents<Timer>().size(), 1u);
}

// Flags asking for a sorting group or a sprite renderer the object lacks: warnings, and the
// other reactions still work. A state number that names no state is refused.
TEST_F(DragItemTest, BadContentIsSafe) {
  engine::GameObject* g = engine::GameObject::Create("Bare");
  DragItem* item = g->AddComponent<DragItem>();
  item->changeSprite = true;
  world_.RunFrames(1);
  EXPECT_EQ(item->changesByState.size(), 1u);
  EXPECT_TRUE(world_.Log().Contains("no sorting group", engine::LogLevel::Warning));
  EXPECT_TRUE(world_.Log().Contains("no sprite renderer", engine::LogLevel::Warning));
  EXPECT_EQ(item->ClickRange(), nullptr);
  item->SetDragState(State::Drag);
  item->SetDragState(State::DragFail);
  world_.RunSeconds(0.2f);
  EXPECT_EQ(item->DragState(), State::Normal);

  for (int bad : {4, -1}) {
    ASSERT_TRUE(engine::Registry::Invoke(*item, "SetDragState", bad));
    EXPECT_EQ(item->DragState(), State::Normal) << bad;
  }
  EXPECT_EQ(world_.Log().Count("is no drag state", engine::LogLevel::Error), 2);
}

// The piece as scene data wires it: its touch input's press binds Drag and its release DragFail.
// A child drags it away and lets go anywhere; it flies home and is Normal again.
TEST_F(DragItemTest, DraggedWithTouchesThroughSceneDataBindings) {
  engine::GameObject* g = Build(R"({"name": "Piece", "position": [1, 2], "components": [
      {"SpriteRenderer": {"sortingOrder": 2}}, {"SortingGroup": {"sortingOrder": 3}},
      {"BoxCollider": {"size": [1, 1]}},
      {"UserInput": {"useDrag": true, "colliderType": "Box",
        "onClickStart": [{"target": {"ref": "Piece", "component": "DragItem"}, "method": "SetDragState", "arg": 1}],
        "onClickEnd": [{"target": {"ref": "Piece", "component": "DragItem"}, "method": "SetDragState", "arg": 3}]}},
      {"DragItem": {"dragOrder": 9, "dragTransformData": {"rotation": [0, 0, -20], "scale": [1.3, 1.3, 1]}}}]})");
  ASSERT_NE(g, nullptr);
  auto* item = g->GetComponent<DragItem>();
  auto* group = g->GetComponent<engine::SortingGroup>();
  std::vector<State> raised;
  item->stateChanged.AddListener([&](State s) { raised.push_back(s); });
  world_.RunFrames(1);

  world_.Press({1, 2});
  EXPECT_EQ(item->DragState(), State::Drag);
  EXPECT_EQ(group->sortingOrder, 9);
  for (engine::Vec2 p : {engine::Vec2{0, 1}, {-1, 0}, {-2, -1}}) world_.MoveTo(p);
  ExpectNear(g->transform()->LocalScale(), {1.3f, 1.3f, 1}, "lifted");
  EXPECT_LT(g->transform()->Position().x, 0) << "it followed the finger";
  world_.Release();
  EXPECT_EQ(item->DragState(), State::DragFail);
  world_.RunSeconds(0.2f);
  EXPECT_EQ(item->DragState(), State::Normal);
  ExpectNear(g->transform()->Position(), {1, 2, 0}, "home");
  ExpectNear(g->transform()->LocalScale(), {1, 1, 1}, "home scale");
  EXPECT_EQ(group->sortingOrder, 3);
  EXPECT_EQ(raised, (std::vector<State>{State::Drag, State::DragFail, State::Normal}));
}

}  // namespace
