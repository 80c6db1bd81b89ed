/*
 * Checks the pure geometry behind colliders, with no world or game objects: a shape and an affine
 * matrix go in, and a point answer or a bounding box comes out. A table of shapes, matrices and
 * points drives the containment test through one helper that accepts whichever shape the row
 * holds. The bounds tests then compare boxes with hand-computed corners and use those boxes for
 * overlap checks. Many values lie just either side of an edge, so moving a constant can make a row
 * stop testing what its name says.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

#include <variant>

namespace {
using namespace engine;

using Shape = std::variant<CircleShape, BoxShape, PolygonShape>;

// The variant lets one table hold all three shapes; the generic lambda is instantiated for each of
// them, so overload resolution picks the matching shapes::Contains.
bool Contains(const Shape& s, const Affine2& m, Vec2 p) {
  return std::visit([&](const auto& shape) { return shapes::Contains(shape, m, p); }, s);
}

// The point is in world space, while the shape's own offset and size are in local space, before
// toWorld is applied.
struct PointCase {
  const char* name;
  Shape shape;
  Affine2 toWorld;
  Vec2 point;
  bool inside;
};

// A positive angle turns counterclockwise, taking (1, 0) to (0, 1).
const Affine2 kRot90 = Affine2::Rotation(90);
// A parent scaled (2, 1) holding a child turned 45 degrees: the child's square becomes a
// rhombus, which no position/rotation/scale triple can describe.
const Affine2 kSkewed = Affine2::Scaling({2, 1}) * Affine2::Rotation(45);
// The first pair is the offset, added before the matrix, so the corners are (1, 1), (2, 1) and (1,
// 2). The slanted edge is x + y = 3, which is why (1.6, 1.6), with a sum of 3.2, is outside.
const PolygonShape kTriangle{{1, 1}, {{0, 0}, {1, 0}, {0, 1}}};
// The corner at (1, 1) makes this concave. The notch point (1.5, 1.5) is inside the bounding
// square, so a bounds test alone would wrongly accept it.
const PolygonShape kEll{{}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};

const PointCase kPoints[] = {
    {"box turned 90: long side now vertical", BoxShape{{}, {2, 1}}, Affine2::TRS({3, 1}, 90, {1, 1}), {3, 1.9f}, true},
    {"box turned 90: short side now horizontal", BoxShape{{}, {2, 1}}, Affine2::TRS({3, 1}, 90, {1, 1}), {3.6f, 1}, false},
    {"box scaled (2, 0.5): wide", BoxShape{}, Affine2::Scaling({2, 0.5f}), {0.9f, 0}, true},
    {"box scaled (2, 0.5): flat", BoxShape{}, Affine2::Scaling({2, 0.5f}), {0, 0.3f}, false},
    {"box 45 and (2, 1): along its long axis", BoxShape{}, Affine2::TRS({}, 45, {2, 1}), {0.7f, 0.7f}, true},
    {"box 45 and (2, 1): past its long end", BoxShape{}, Affine2::TRS({}, 45, {2, 1}), {0.8f, 0.8f}, false},
    {"box 45 and (2, 1): across, inside", BoxShape{}, Affine2::TRS({}, 45, {2, 1}), {-0.3f, 0.3f}, true},
    {"box 45 and (2, 1): across, outside", BoxShape{}, Affine2::TRS({}, 45, {2, 1}), {-0.4f, 0.4f}, false},
    {"box offset follows rotation", BoxShape{{1, 0}, {0.5f, 0.5f}}, kRot90, {0, 1}, true},
    {"box offset is not applied unrotated", BoxShape{{1, 0}, {0.5f, 0.5f}}, kRot90, {1, 0}, false},
    {"skewed box: top vertex inside", BoxShape{}, kSkewed, {0, 0.63f}, true},
    {"skewed box: above the top vertex", BoxShape{}, kSkewed, {0, 0.78f}, false},
    {"skewed box: right vertex inside", BoxShape{}, kSkewed, {1.27f, 0}, true},
    {"skewed box: past the right vertex", BoxShape{}, kSkewed, {1.55f, 0}, false},
    {"skewed box: inside its corners square, outside the rhombus", BoxShape{}, kSkewed, {0.6f, 0.5f}, false},
    {"box edge counts as inside", BoxShape{{}, {2, 2}}, Affine2::Translation({5, 5}), {6, 5}, true},
    {"circle scaled (3, 1) stays round: x", CircleShape{{}, 0.5f}, Affine2::Scaling({3, 1}), {1.4f, 0}, true},
    {"circle scaled (3, 1) stays round: y", CircleShape{{}, 0.5f}, Affine2::Scaling({3, 1}), {0, 1.4f}, true},
    {"circle scaled (3, 1): outside", CircleShape{{}, 0.5f}, Affine2::Scaling({3, 1}), {1.6f, 0}, false},
    {"circle offset scales and turns", CircleShape{{1, 0}, 0.5f}, Affine2::TRS({}, 90, {3, 1}), {0, 4.4f}, true},
    {"circle offset scales and turns: outside", CircleShape{{1, 0}, 0.5f}, Affine2::TRS({}, 90, {3, 1}), {0, 4.6f}, false},
    {"circle mirrored by a negative scale", CircleShape{{}, 0.5f}, Affine2::Scaling({-2, 1}), {-0.9f, 0}, true},
    {"triangle with offset, turned 180", kTriangle, kRot90 * kRot90, {-1.2f, -1.2f}, true},
    {"triangle with offset, turned 180: unturned spot", kTriangle, kRot90 * kRot90, {1.2f, 1.2f}, false},
    {"triangle past its slanted edge", kTriangle, Affine2::Identity(), {1.6f, 1.6f}, false},
    {"L shape: in the foot", kEll, Affine2::Identity(), {1.5f, 0.5f}, true},
    {"L shape: in the notch", kEll, Affine2::Identity(), {1.5f, 1.5f}, false},
    {"L shape scaled (1, -1): mirrored foot", kEll, Affine2::Scaling({1, -1}), {1.5f, -0.5f}, true},
    {"zero scale holds nothing: box", BoxShape{}, Affine2::Scaling({0, 1}), {0, 0}, false},
    {"zero scale holds nothing: circle", CircleShape{}, Affine2::Scaling({0, 1}), {0, 0}, false},
    {"polygon with two points holds nothing", PolygonShape{{}, {{0, 0}, {1, 1}}}, Affine2::Identity(), {0.5f, 0.5f}, false},
};

// The zero-scale circle row needs a rule of its own: the larger axis scale is still 1, so a radius
// check alone would accept the centre. A collapsed matrix has to be refused first.
TEST(ColliderShapes, PointTestsHonourPositionRotationAndScale) {
  for (const auto& c : kPoints) {
    EXPECT_EQ(Contains(c.shape, c.toWorld, c.point), c.inside) << c.name;
  }
}

// Only x and y are compared; depth is not part of these checks.
void ExpectBounds(const Bounds& b, Vec2 lo, Vec2 hi, const char* what) {
  EXPECT_NEAR(b.min().x, lo.x, 1e-4) << what;
  EXPECT_NEAR(b.min().y, lo.y, 1e-4) << what;
  EXPECT_NEAR(b.max().x, hi.x, 1e-4) << what;
  EXPECT_NEAR(b.max().y, hi.y, 1e-4) << what;
}

TEST(ColliderShapes, WorldBoundsEncloseTheTransformedShape) {
  // Half the diagonal of a unit square, about 0.707: how far a box turned by 45 degrees reaches
  // from its centre along each axis.
  const float h = std::sqrt(0.5f);
  ExpectBounds(shapes::WorldBounds(BoxShape{}, Affine2::TRS({1, 2}, 45, {1, 1})), {1 - h, 2 - h}, {1 + h, 2 + h},
               "turned box");
  // The centre lands at (0, 3) with radius 1.5, so y runs from 1.5 to 4.5.
  ExpectBounds(shapes::WorldBounds(CircleShape{{1, 0}, 0.5f}, Affine2::TRS({}, 90, {3, 1})), {-1.5f, 1.5f}, {1.5f, 4.5f},
               "scaled circle");
  // The mirror swaps the ends of the x range: local 1 to 2 becomes -2 to -1, so the minimum must
  // be searched for again after the transform.
  ExpectBounds(shapes::WorldBounds(kTriangle, Affine2::Scaling({-1, 2})), {-2, 2}, {-1, 4}, "mirrored triangle");
  // Without points there is nothing to enclose, and the bounds shrink to the offset instead of
  // staying inverted.
  ExpectBounds(shapes::WorldBounds(PolygonShape{{3, 4}, {}}, Affine2::Identity()), {3, 4}, {3, 4}, "empty polygon");
}

TEST(ColliderShapes, BoundsIntersectWhenTheTurnedBoxReachesOut) {
  // This box starts at x = 0.7. The turned box reaches 0.707 and just overlaps it, while the
  // straight one stops at 0.5, so only bounds that follow the rotation give both answers.
  const Bounds right = shapes::WorldBounds(BoxShape{}, Affine2::Translation({1.2f, 0}));
  const Bounds turned = shapes::WorldBounds(BoxShape{}, Affine2::Rotation(45));
  const Bounds straight = shapes::WorldBounds(BoxShape{}, Affine2::Identity());
  EXPECT_TRUE(turned.Intersects(right));
  EXPECT_FALSE(straight.Intersects(right));
  EXPECT_TRUE(right.Intersects(turned));
  const Bounds far = shapes::WorldBounds(CircleShape{{}, 1}, Affine2::Translation({0, 10}));
  EXPECT_FALSE(far.Intersects(turned));
  // Touching edges count as intersecting.
  EXPECT_TRUE(straight.Intersects(shapes::WorldBounds(BoxShape{}, Affine2::Translation({1, 0}))));
}

}  // namespace
