// VisualBounds: the rectangle in world units, its edges, and the fitting moves.
#include <gtest/gtest.h>

#include "core/util/visual_bounds.h"
#include "engine/game_object.h"
#include "harness/headless_world.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Places VisualBounds rectangles in a headless world and checks their geometry and the moves that
// fit or centre them. Make sets the transform first and then the rectangle's own offset and size,
// which the component combines with position and local scale. The moves are spread over time, so
// those tests run the world slightly longer than the duration before they look at the result.
class VisualBoundsTest : public ::testing::Test {
 protected:
  VisualBounds* Make(Vec3 position, Vec3 localScale, Vec2 offset, Vec2 size) {
    engine::GameObject* g = engine::GameObject::Create("bounds");
    g->transform()->SetPosition(position);
    g->transform()->SetLocalScale(localScale);
    VisualBounds* b = g->AddComponent<VisualBounds>();
    b->offset = offset;
    b->scale = size;
    return b;
  }

  harness::HeadlessWorld world_;
};

TEST_F(VisualBoundsTest, OffsetAndSizeFollowTheLocalScale) {
  VisualBounds* b = Make({0, 0, 0}, {2, 2, 1}, {0.5f, 0}, {1, 1});
  // The local scale multiplies both values: offset 0.5 * 2 = 1 moves the centre to x = 1, and size
  // 1 * 2 = 2.
  EXPECT_EQ(b->Center(), Vec2(1, 0));
  EXPECT_EQ(b->WorldScale(), Vec2(2, 2));
  EXPECT_EQ(b->WorldOffset(), Vec2(1, 0));
}

TEST_F(VisualBoundsTest, ContainsIncludesTheEdgesAndIgnoresZ) {
  // Centre (3, 1), half size (1, 0.5).
  VisualBounds* b = Make({2, 1, 5}, {1, 1, 1}, {1, 0}, {2, 1});
  // The rectangle spans x from 2 to 4 and y from 0.5 to 1.5, so y = 0.49 falls just below it.
  struct Case {
    Vec3 point;
    bool inside;
  } cases[] = {
      {{3, 1, 0}, true},                                              // the centre
      {{4, 1, 0}, true},      {{2, 1.5f, 0}, true}, {{4, 1.5f, 0}, true},  // edges and a corner
      {{4.01f, 1, 0}, false}, {{3, 0.49f, 0}, false},                    // just outside
      {{3, 1, -100}, true},                                           // z plays no part
  };
  for (const Case& c : cases)
    EXPECT_EQ(b->Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

TEST_F(VisualBoundsTest, MoveToBoundsFitsTheRectangleInsideTheDestination) {
  VisualBounds* piece = Make({0, 0, 0}, {1, 1, 1}, {0.5f, 0}, {2, 1});
  VisualBounds* slot = Make({10, 4, 0}, {1, 1, 1}, {0, 0}, {4, 4});
  VisualBoundsExtentions::MoveTo(piece, slot, 0.5f, engine::Ease::Linear);
  world_.RunSeconds(0.6f);

  EXPECT_EQ(piece->transform()->LocalScale(), Vec3(2, 2, 0));  // the smaller factor: 4/2 against 4/1
  // At scale 2 the piece's offset of 0.5 grows to 1, so its transform must end at x = 9 for the
  // centre to reach 10. Aiming with the unscaled offset would miss by half a unit.
  EXPECT_NEAR(piece->Center().x, 10, 1e-4);
  EXPECT_NEAR(piece->Center().y, 4, 1e-4);
  EXPECT_NEAR(piece->transform()->Position().z, 0, 1e-6);
}

TEST_F(VisualBoundsTest, MoveToPointPutsTheCentreOnIt) {
  VisualBounds* piece = Make({1, 1, 3}, {2, 2, 1}, {0.5f, -0.5f}, {1, 1});
  VisualBoundsExtentions::MoveTo(piece, Vec2(-2, 5), 0.3f);
  world_.RunSeconds(0.4f);
  // The offset (0.5, -0.5) at scale 2 is (1, -1), so the transform ends at (-3, 6) and the centre
  // at (-2, 5). A move to a point leaves the scale alone.
  EXPECT_NEAR(piece->Center().x, -2, 1e-4);
  EXPECT_NEAR(piece->Center().y, 5, 1e-4);
  EXPECT_EQ(piece->transform()->LocalScale(), Vec3(2, 2, 1));
}

TEST_F(VisualBoundsTest, MoveToBoundsWithoutSizeLeavesTheObject) {
  // A width of 0 gives no usable scale factor, as 1 / 0 is infinite. The move is refused with an
  // error, and neither position nor scale changes.
  VisualBounds* flat = Make({1, 1, 0}, {1, 1, 1}, {0, 0}, {0, 1});
  VisualBounds* slot = Make({5, 5, 0}, {1, 1, 1}, {0, 0}, {1, 1});
  VisualBoundsExtentions::MoveTo(flat, slot, 0.2f, engine::Ease::Linear);
  world_.RunSeconds(0.3f);
  EXPECT_EQ(flat->transform()->Position(), Vec3(1, 1, 0));
  EXPECT_EQ(flat->transform()->LocalScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(world_.Log().Contains("no size to fit", engine::LogLevel::Error));
}

}  // namespace
