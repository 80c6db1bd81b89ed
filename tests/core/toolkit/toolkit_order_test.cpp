// Drawing order and sorting layers over trees, inactive children included.
#include "engine/anim/frame_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "toolkit_fixture.h"

namespace toolkittest {
namespace {

using engine::FrameClip;
using engine::MeshRenderer;
using engine::SpriteRenderer;

// Root (sprite 1) > Hidden (inactive; sprite 2) > Deep (clip, drawn by its mesh renderer, 3);
// Root > Panel (canvas).
struct Tree {
  engine::GameObject* root;
  engine::GameObject* hidden;
  engine::GameObject* deep;
  engine::GameObject* panel;
  SpriteRenderer* rootSprite;
  SpriteRenderer* hiddenSprite;
  FrameClip* clip;
  // MakeTree leaves its sortingOrder alone; the layer test is where it is read.
  engine::ui::Canvas* canvas;
};

// The three orders 1, 2 and 3 differ so that a failed check shows which of the drawn things was
// missed or changed twice. The tests hold the raw pointers only while the tree lives, within one
// test body.
Tree MakeTree() {
  Tree t{};
  t.root = engine::GameObject::Create("Root");
  t.rootSprite = t.root->AddComponent<SpriteRenderer>();
  t.rootSprite->sortingOrder = 1;
  t.hidden = engine::GameObject::Create("Hidden", t.root->transform());
  t.hiddenSprite = t.hidden->AddComponent<SpriteRenderer>();
  t.hiddenSprite->sortingOrder = 2;
  t.deep = engine::GameObject::Create("Deep", t.hidden->transform());
  t.clip = t.deep->AddComponent<FrameClip>();
  t.clip->SetSortingOrder(3);
  t.panel = engine::GameObject::Create("Panel", t.root->transform());
  t.canvas = t.panel->AddComponent<engine::ui::Canvas>();
  // Deactivated last, once Deep hangs below it, so the tree holds both an inactive object and one
  // that is inactive only through its parent.
  t.hidden->SetActive(false);
  return t;
}

// The rows fix the order of the search: the object's own sprite, its own mesh renderer, then a
// sprite in the tree, then a mesh in the tree, and 0 when nothing is found. Root and child are
// made anew for each row.
TEST_F(ToolkitTest, GetZOrderLooksAtTheObjectThenAtTheTree) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture and get both objects as
    // arguments.
    void (*build)(engine::GameObject* root, engine::GameObject* child);
    int expected;
  };
  const Case cases[] = {
      {"own sprite first", [](engine::GameObject* r, engine::GameObject*) {
         // The mesh is added before the sprite, so 4 shows that the kind of renderer decides and
         // not the order in which they were added.
         r->AddComponent<MeshRenderer>()->sortingOrder = 5;
         r->AddComponent<SpriteRenderer>()->sortingOrder = 4;
       }, 4},
      {"own mesh before a child's sprite", [](engine::GameObject* r, engine::GameObject* c) {
         r->AddComponent<MeshRenderer>()->sortingOrder = 5;
         // A search that took sprites of the whole tree first would answer 12 here.
         c->AddComponent<SpriteRenderer>()->sortingOrder = 12;
       }, 5},
      {"own clip through its renderer", [](engine::GameObject* r, engine::GameObject*) {
         r->AddComponent<FrameClip>()->SetSortingOrder(6);
       }, 6},
      {"first sprite of the tree", [](engine::GameObject*, engine::GameObject* c) {
         c->AddComponent<SpriteRenderer>()->sortingOrder = 12;
       }, 12},
      {"a sprite of an inactive child", [](engine::GameObject*, engine::GameObject* c) {
         c->AddComponent<SpriteRenderer>()->sortingOrder = 13;
         c->SetActive(false);
       }, 13},
      {"a child's mesh when no sprite", [](engine::GameObject*, engine::GameObject* c) {
         c->AddComponent<MeshRenderer>()->sortingOrder = 8;
       }, 8},
      {"nothing drawn", [](engine::GameObject*, engine::GameObject*) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = Make("Root");
    engine::GameObject* child = Make("Child", root);
    c.build(root, child);
    EXPECT_EQ(VEM::GetZOrder(root), c.expected);
    EXPECT_EQ(VEM::GetZOrder(root->transform()), c.expected);  // a component stands for its object
    engine::Destroy(root);
  }
}

TEST_F(ToolkitTest, ShiftingATreeMovesEveryDrawnThingOnceInactiveOnesIncluded) {
  Tree t = MakeTree();
  VEM::IncreaseZOrder(t.root, 10);
  EXPECT_EQ(t.rootSprite->sortingOrder, 11);
  EXPECT_EQ(t.hiddenSprite->sortingOrder, 12);
  EXPECT_EQ(t.clip->SortingOrder(), 13);  // not 23: the clip draws through its mesh renderer
  // The same step back must restore the starting orders, for example 11 - 10 = 1 for the root.
  VEM::DecreaseZOrder(t.root, 10);
  EXPECT_EQ(t.rootSprite->sortingOrder, 1);
  EXPECT_EQ(t.hiddenSprite->sortingOrder, 2);
  EXPECT_EQ(t.clip->SortingOrder(), 3);
  // The answer is Hidden's own 2 and not Deep's 3: the search begins at the object passed in, even
  // an inactive one.
  EXPECT_EQ(VEM::GetZOrderFirstChild(t.hidden), 2);
}

TEST_F(ToolkitTest, SetZOrderIsTheObjectAloneAndRecursiveIsTheTree) {
  Tree t = MakeTree();
  VEM::SetZOrder(t.hidden, 7);
  EXPECT_EQ(t.hiddenSprite->sortingOrder, 7);
  EXPECT_EQ(t.clip->SortingOrder(), 3);
  // The recursive form assigns and does not add: 1, 7 and 3 all become 20.
  VEM::SetZOrderRecursive(t.root, 20);
  EXPECT_EQ(t.rootSprite->sortingOrder, 20);
  EXPECT_EQ(t.hiddenSprite->sortingOrder, 20);
  EXPECT_EQ(t.clip->SortingOrder(), 20);
}

TEST_F(ToolkitTest, SetLayerReachesSpritesMeshesCanvasesAndClips) {
  Tree t = MakeTree();
  VEM::SetLayer(t.root, "WorldUI");
  EXPECT_EQ(t.rootSprite->sortingLayerName, "WorldUI");
  EXPECT_EQ(t.hiddenSprite->sortingLayerName, "WorldUI");
  EXPECT_EQ(t.clip->SortingLayerName(), "WorldUI");
  EXPECT_EQ(t.canvas->sortingLayerName, "WorldUI");
}

// The casts choose between the GameObject and Component overloads, which a bare nullptr would
// leave ambiguous. Each of the three calls must log one warning, hence the count of 3, and the
// getter answers 0 as it does for a tree with nothing drawn.
TEST_F(ToolkitTest, OrderOperationsOnNoObjectOnlyWarn) {
  EXPECT_EQ(VEM::GetZOrder(static_cast<engine::GameObject*>(nullptr)), 0);
  VEM::IncreaseZOrder(static_cast<engine::Component*>(nullptr), 1);
  VEM::SetLayer(static_cast<engine::GameObject*>(nullptr), "Default");
  EXPECT_EQ(Warnings().size(), 3u);
}

}  // namespace
}  // namespace toolkittest
