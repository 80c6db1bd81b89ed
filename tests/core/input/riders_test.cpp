// The components that ride on UserInput, the collider helpers and inputs authored in scene data.
#include "input_fixture.h"

#include "core/input/scale_action.h"
#include "core/input/user_input_click_z_order.h"
#include "engine/anim/frame_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace inputtest {
namespace {

using Vorlin::Module::Input::EColliderType;
using Vorlin::Module::Input::ScaleAction;
using Vorlin::Module::Input::UserInputClickZOrder;

// A piece whose tree draws through a sprite (3), an inactive child sprite (5), a frame clip's
// mesh renderer (7) and a plain mesh renderer (2).
struct LayeredPiece {
  UserInput* input;
  std::vector<engine::Renderer*> renderers;
  // Reads the current orders in the sequence of `renderers`, so a test can compare the whole tree
  // with one list.
  std::vector<int> Orders() const {
    std::vector<int> out;
    for (auto* r : renderers) out.push_back(r->sortingOrder);
    return out;
  }
};

LayeredPiece MakeLayered(InputTest& t) {
  // The last argument is the root sprite's order, 3; the click-order component is not there yet
  // and joins once the children exist.
  UserInput* input = t.MakeCircle("piece", {0, 0}, 1, 3);
  engine::GameObject* root = input->gameObject();
  engine::GameObject* hidden = engine::GameObject::Create("hidden", root->transform());
  hidden->AddComponent<engine::SpriteRenderer>()->sortingOrder = 5;
  hidden->SetActive(false);
  engine::GameObject* clip = engine::GameObject::Create("clip", root->transform());
  // The clip is given its order through its own setter, while the list below holds the mesh
  // renderer on the same object; that pair is what could be lifted twice.
  clip->AddComponent<engine::FrameClip>()->SetSortingOrder(7);
  engine::GameObject* mesh = engine::GameObject::Create("mesh", root->transform());
  mesh->AddComponent<engine::MeshRenderer>()->sortingOrder = 2;
  root->AddComponent<UserInputClickZOrder>();
  // The root sprite comes first, and later tests rely on that when they read Orders()[0].
  return {input,
          {root->GetComponent<engine::SpriteRenderer>(), hidden->GetComponent<engine::SpriteRenderer>(),
           clip->GetComponent<engine::MeshRenderer>(), mesh->GetComponent<engine::MeshRenderer>()}};
}

TEST_F(InputTest, ClickZOrderLiftsTheWholeTreeOnceWhileHeld) {
  LayeredPiece piece = MakeLayered(*this);
  World().Press({0, 0});
  // Each order rises by one, the inactive child's included. If the clip and its mesh renderer were
  // lifted separately, the third value would be 9 instead of 8.
  EXPECT_EQ(piece.Orders(), (std::vector<int>{4, 6, 8, 3}))
      << "a clip sorts by its mesh renderer: lifted once";
  World().Release();
  EXPECT_EQ(piece.Orders(), (std::vector<int>{3, 5, 7, 2}));
}

// Disabling the lift used to strip every run-time listener of the input, so a piece hidden and
// shown again no longer answered its department.
TEST_F(InputTest, HidingALiftedPieceKeepsTheDepartmentsListeners) {
  LayeredPiece piece = MakeLayered(*this);
  EventCounts counts;
  Count(piece.input, counts);
  // Hiding and showing takes the lift's own listeners off the input and puts them back; the
  // counters added above must survive both steps.
  piece.input->SetActive(false);
  piece.input->SetActive(true);
  World().Tap({0, 0});
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.end, 1);
  World().Press({0, 0});
  // A lift registered twice would raise the root sprite from 3 to 5.
  EXPECT_EQ(piece.Orders()[0], 4) << "the lift is added back once, not twice";
  World().Release();
  EXPECT_EQ(piece.Orders()[0], 3);
}

TEST_F(InputTest, ScaleActionPulsesOutAndBackOnEachPress) {
  UserInput* input = MakeCircle("piece", {0, 0}, 1, 0, [](UserInput* i) { i->useDrag = false; });
  auto* pulse = input->gameObject()->AddComponent<ScaleAction>();
  // The instance id keeps the tween ids of two pieces with the same name apart, so stopping one
  // pulse cannot stop the other.
  EXPECT_EQ(pulse->TweenId(), "piece_ScaleAction_" + std::to_string(pulse->GetInstanceID()));
  World().Press({0, 0});
  float peak = 1;
  // The scale is sampled before each frame runs, and nine frames are enough for the whole pulse:
  // it peaks at 1.05, is back at 1 and its tween is gone while the press is still held.
  for (int f = 0; f < 9; ++f) {
    peak = std::max(peak, input->transform()->LocalScale().x);
    World().RunFrames(1);
  }
  EXPECT_NEAR(peak, 1.05f, 1e-3);
  EXPECT_FLOAT_EQ(input->transform()->LocalScale().x, 1);
  EXPECT_FALSE(engine::TweenManager::IsTweening(pulse->TweenId()));
  World().Release();

  // A press mid-pulse starts again from the origin scale.
  World().Tap({0, 0});
  World().RunFrames(1);
  EXPECT_GT(input->transform()->LocalScale().x, 1.0f);
  // Called while the scale is above 1. It has to drop back to the origin scale at once and start a
  // new tween; otherwise repeated presses could build on an already enlarged piece.
  pulse->Action();
  EXPECT_FLOAT_EQ(input->transform()->LocalScale().x, 1);
  EXPECT_EQ(engine::TweenManager::IsTweening(pulse->TweenId()), true);
  World().RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(input->transform()->LocalScale().y, 1);
}

TEST_F(InputTest, ScaleActionListensOnlyToClickInputsWithTheTriggerOn) {
  struct Case {
    const char* name;
    bool useClick, trigger, pulses;
  };
  for (const Case& c : {Case{"click input", true, true, true}, Case{"drag-only input", false, true, false},
                        Case{"trigger off", true, false, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    UserInput* input = MakeCircle("piece", {0, 0}, 1, 0, [&](UserInput* i) { i->useClick = c.useClick; });
    engine::GameObject* go = input->gameObject();
    // The object is switched off while the component is added, so userInputClickTrigger has its
    // value before the component is enabled and decides whether to listen.
    go->SetActive(false);
    go->AddComponent<ScaleAction>()->userInputClickTrigger = c.trigger;
    go->SetActive(true);
    World().Press({0, 0});
    World().RunFrames(2);
    // In the drag-only row the press is still taken, because useDrag stays on; the missing pulse
    // therefore comes from useClick being off, not from a missed press.
    EXPECT_EQ(input->transform()->LocalScale().x > 1.0f, c.pulses);
    World().Release();
  }
}

TEST_F(InputTest, ColliderHelpersChangeOnlyTheKindTheyName) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject*)> collider;
    EColliderType type;
    bool radius;  // ModifyCollsionRaduis, else ModifyCollisionSize
    const char* error;
  };
  const auto none = [](engine::GameObject*) {};
  // The collider that is really there decides, not colliderType: a box labelled Circle still fails
  // the radius change. With no collider the call does nothing and logs no error.
  const Case cases[] = {
      {"circle radius", Circle(1), EColliderType::Circle, true, nullptr},
      {"box size", Box({1, 1}), EColliderType::Box, false, nullptr},
      {"radius of a box", Box({1, 1}), EColliderType::Box, true, "CircleCollider2D를 찾을수 없습니다 piece"},
      {"size of a circle", Circle(1), EColliderType::Circle, false, "BoxCollider2D 찾을수 없습니다 piece"},
      {"type says circle, collider is a box", Box({1, 1}), EColliderType::Circle, true,
       "CircleCollider2D를 찾을수 없습니다 piece"},
      {"no collider", none, EColliderType::Circle, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    engine::GameObject* go = engine::GameObject::Create("piece");
    c.collider(go);
    auto* input = go->AddComponent<UserInput>();
    input->colliderType = c.type;
    // Creating the input can log lines of its own, for example about a missing collider, so the
    // log is emptied to leave just the helper's messages.
    World().Log().Clear();
    if (c.radius)
      input->ModifyCollsionRaduis(3);
    else
      input->ModifyCollisionSize({3, 2});
    if (c.error) {
      EXPECT_TRUE(World().Log().Contains(c.error)) << World().Log().Dump();
    } else {
      EXPECT_FALSE(World().Log().HasErrors()) << World().Log().Dump();
    }
    auto* circle = go->GetComponent<engine::CircleCollider>();
    auto* box = go->GetComponent<engine::BoxCollider>();
    // Radius 3 and size (3, 2) differ from the starting values, so a match proves the helper wrote
    // them. The row without a collider expects false although it has no error.
    const bool changed = (circle && circle->radius == 3) || (box && box->size == Vec2(3, 2));
    EXPECT_EQ(changed, c.error == nullptr && (circle || box));
  }
}

TEST_F(InputTest, FindColliderTypeNamesTheColliderOrAddsACircle) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject*)> collider;
    EColliderType expected;
  };
  const Case cases[] = {
      {"box", Box({1, 1}), EColliderType::Box},
      {"polygon", [](engine::GameObject* go) { go->AddComponent<engine::PolygonCollider>(); },
       EColliderType::Polygon},
      {"none: a circle is added, the type is left", [](engine::GameObject*) {}, EColliderType::Polygon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = engine::GameObject::Create(c.name);
    c.collider(go);
    auto* input = go->AddComponent<UserInput>();
    // Polygon is the starting value so that the box row shows the type being overwritten, while
    // the last row shows it staying Polygon even though the added collider is a circle.
    input->colliderType = EColliderType::Polygon;
    input->FindColliderType();
    EXPECT_EQ(input->colliderType, c.expected);
    EXPECT_NE(go->GetComponent<engine::Collider>(), nullptr);
  }
}

TEST_F(InputTest, SceneDataAuthorsAnInputWithBindingsThatSurviveRemoveAllListeners) {
  // The trigger of ScaleAction is off here, so a pulse can come only from the onClickStart binding
  // written in the data.
  auto tmpl = engine::Template::Parse("input_piece.json", R"({"objects": [{
    "name": "Piece", "components": [
      {"SpriteRenderer": {"sortingOrder": 4}},
      {"CircleCollider": {"radius": 1}},
      {"UserInput": {"useClick": true, "useDrag": true, "colliderType": "Circle", "allowYAxis": false,
                     "customPaddingLeft": 0.25,
                     "onClickStart": [{"target": {"ref": "Piece", "component": "ScaleAction"}, "method": "Action"}]}},
      {"ScaleAction": {"userInputClickTrigger": false, "actionScale": 1.5}}
    ]}]})");
  ASSERT_NE(tmpl, nullptr);
  engine::GameObject* piece = engine::Instantiate(tmpl, Vec3{1, 1, 0});
  ASSERT_NE(piece, nullptr);
  auto* input = piece->GetComponent<UserInput>();
  ASSERT_NE(input, nullptr);
  // The circle's radius 1 plus the custom 0.25.
  EXPECT_FLOAT_EQ(input->PaddingLeft(), 1.25f);
  EXPECT_EQ(input->GetZOrder(), 4);
  input->RemoveAllListeners();

  World().Press({1, 1});
  World().RunFrames(2);
  // A default pulse peaks at 1.05, so passing that value also shows that actionScale 1.5 was read
  // from the data.
  EXPECT_GT(piece->transform()->LocalScale().x, 1.05f) << "the scene-data binding still pulses it";
  // Pressed at its centre, the piece has no grab offset: x follows to 3, while allowYAxis keeps y
  // at the 1 it was instantiated with.
  World().MoveTo({3, 3});
  EXPECT_NEAR(piece->transform()->Position().x, 3, 1e-3);
  EXPECT_NEAR(piece->transform()->Position().y, 1, 1e-3);
  World().Release();
  EXPECT_FALSE(World().Log().HasErrors()) << World().Log().Dump();
}

}  // namespace
}  // namespace inputtest
