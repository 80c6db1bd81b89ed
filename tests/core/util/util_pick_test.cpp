// The topmost collider at a point.
#include "core/util/visual_bounds.h"
#include "core_util_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"

namespace utiltest {
namespace {

// Checks which collider the pick functions return when several overlap at one point. Each Piece
// describes one object; Build turns a list of them into live objects, and NameOf turns the picked
// collider into a name to compare. One test runs a table of ranking rules through both the lookup
// by point and the overload taking a list; the other covers the lookup filtered by component type.
struct Piece {
  const char* name;
  const char* layer;  // nullptr: no sorting group
  int order;
  enum { None, Holds, Misses } bounds;
};

struct Marker : engine::Component {};

// Unit boxes at the origin, enabled in list order (the hit order).
std::vector<engine::Collider*> Build(std::initializer_list<Piece> pieces) {
  std::vector<engine::Collider*> colliders;
  for (const Piece& p : pieces) {
    engine::GameObject* g = engine::GameObject::Create(p.name);
    if (p.layer) {
      auto* group = g->AddComponent<engine::SortingGroup>();
      group->sortingLayerName = p.layer;
      group->sortingOrder = p.order;
    }
    if (p.bounds != Piece::None) {
      auto* bounds = g->AddComponent<VisualBounds>();
      // An offset of 5 moves the visual bounds off the origin while the collider stays there, so a
      // Misses piece is still hit, but not visually.
      bounds->offset = p.bounds == Piece::Holds ? engine::Vec2{0, 0} : engine::Vec2{5, 0};
    }
    colliders.push_back(g->AddComponent<engine::BoxCollider>());
  }
  return colliders;
}

const std::string& NameOf(const engine::Collider* c) {
  // Being static, the string outlives the call that returns a reference to it; a null pick then
  // compares as "none" instead of being dereferenced.
  static const std::string none = "none";
  return c ? c->gameObject()->Name() : none;
}

TEST_F(UtilTest, TheTopColliderIsWhatIsDrawnOnTopOfThePoint) {
  struct Case {
    const char* what;
    std::initializer_list<Piece> pieces;
    const char* expected;
  };
  const Case cases[] = {
      {"the higher order", {{"low", "Default", 1, Piece::None}, {"high", "Default", 3, Piece::None}}, "high"},
      {"the higher layer over a higher order",
       {{"effects", "WorldUI", 0, Piece::None}, {"world", "Default", 9, Piece::None}}, "effects"},
      {"no sorting group counts as Default 0",
       {{"bare", nullptr, 0, Piece::None}, {"raised", "Default", 1, Piece::None}}, "raised"},
      {"a visual hit beats a higher layer without one",
       {{"above", "WorldUI", 5, Piece::None}, {"seen", "Default", 0, Piece::Holds}}, "seen"},
      {"bounds that miss the point are no visual hit",
       {{"missed", "WorldUI", 5, Piece::Misses}, {"plain", "WorldUI", 6, Piece::None}}, "plain"},
      {"between visual hits the higher one wins",
       {{"first", "Default", 2, Piece::Holds}, {"second", "CutScene", 0, Piece::Holds}}, "second"},
      {"ties keep the earlier", {{"earlier", "Default", 1, Piece::None}, {"later", "Default", 1, Piece::None}},
       "earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<engine::Collider*> colliders = Build(c.pieces);
    EXPECT_EQ(NameOf(Util::GetTopColliderOrNull(engine::Vec3{0, 0, 0})), c.expected);
    EXPECT_EQ(NameOf(Util::GetTopCollider(colliders, {0, 0, 0})), c.expected);
    // Objects left over from one case would still be found by the next case's lookup by point.
    for (engine::Collider* collider : colliders) engine::Destroy(collider->gameObject());
  }
}

TEST_F(UtilTest, TheTypedPickKeepsOnlyObjectsWithThatComponent) {
  const std::vector<engine::Collider*> colliders =
      Build({{"marked", "Default", 0, Piece::None}, {"higher", "Default", 4, Piece::None}});
  // Only the lower object gets the component, so the filter must apply before ranking: picking
  // order 4 first would leave no marked result.
  colliders[0]->gameObject()->AddComponent<Marker>();
  EXPECT_EQ(NameOf(Util::GetTopColliderOrNull<Marker>({0, 0, 0})), "marked");
  EXPECT_EQ(NameOf(Util::GetTopColliderOrNull({0, 0, 0})), "higher");
  // Unit boxes reach 0.5 from the origin, so (3, 3) lies outside both.
  EXPECT_EQ(Util::GetTopColliderOrNull({3, 3, 0}), nullptr);
  EXPECT_EQ(Util::GetTopColliderOrNull<Marker>({3, 3, 0}), nullptr);
}

}  // namespace
}  // namespace utiltest
