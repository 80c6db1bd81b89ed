// How a held piece follows the pointer: grab offset, axis locks and the screen clamp.
#include "input_fixture.h"

#include <vector>

namespace inputtest {
namespace {

// The camera's size is half the view height, so multiplying it by the aspect ratio gives half the
// visible width in world units.
constexpr float kHalfWidth = 5 * 1280.0f / 720.0f;  // 8.8889 on the design screen

// Leaves depth to the caller. The tolerance absorbs rounding on the pointer's way from world units
// to screen pixels and back.
void ExpectAt(UserInput* input, Vec2 expected) {
  const Vec3 p = input->transform()->Position();
  EXPECT_NEAR(p.x, expected.x, 1e-3) << input->Name();
  EXPECT_NEAR(p.y, expected.y, 1e-3) << input->Name();
}

TEST_F(InputTest, HeldPieceKeepsItsGrabOffsetAndDepth) {
  EventCounts counts;
  UserInput* piece = MakeCircle("piece", {0, 0, 3});
  Count(piece, counts);
  // Pressing off centre fixes a grab offset of (0.5, 0.25), so the last pointer position (-1, -2)
  // must put the centre at (-1.5, -2.25), not under the pointer.
  World().Press({0.5f, 0.25f});
  World().MoveTo({2, 1});
  World().MoveTo({2, 1});  // held still: no drag event
  World().MoveTo({-1, -2});
  ExpectAt(piece, {-1.5f, -2.25f});
  EXPECT_FLOAT_EQ(piece->transform()->Position().z, 3);
  EXPECT_EQ(counts.drag, 2);
  World().Release();
  EXPECT_EQ(counts.end, 1);
}

TEST_F(InputTest, ClickOnlyPieceStaysPut) {
  EventCounts counts;
  UserInput* piece = MakeCircle("piece", {0, 0}, 1, 0, [](UserInput* i) { i->useDrag = false; });
  Count(piece, counts);
  World().Drag({{0, 0}, {3, 0}}, 3);
  ExpectAt(piece, {0, 0});
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.drag, 0);
  EXPECT_EQ(counts.end, 1);
}

TEST_F(InputTest, AxisAndDirectionLocksHoldTheirCoordinate) {
  struct Case {
    const char* name;
    std::function<void(UserInput*)> lock;
    std::vector<Vec2> path;  // pointer positions after pressing at the origin
    Vec2 expected;
  };
  // Pressing at the centre makes the grab offset zero, so an unlocked coordinate ends at the
  // pointer's. A direction lock compares with where the piece is now, not where it started: with
  // allowLeft off, moving to x 2 and back to 1 leaves it at 2. With allowDown off, y ignores -2,
  // then follows up to 1.
  const Case cases[] = {
      {"no y axis", [](UserInput* i) { i->allowYAxis = false; }, {{2, 2}}, {2, 0}},
      {"no x axis", [](UserInput* i) { i->allowXAxis = false; }, {{2, 2}}, {0, 2}},
      {"never left", [](UserInput* i) { i->allowLeft = false; }, {{-2, 1}}, {0, 1}},
      {"never left, right then back", [](UserInput* i) { i->allowLeft = false; }, {{2, 0}, {1, 0}}, {2, 0}},
      {"never right", [](UserInput* i) { i->allowRight = false; }, {{2, 1}, {-1, 1}}, {-1, 1}},
      {"never up", [](UserInput* i) { i->allowUp = false; }, {{1, 2}}, {1, 0}},
      {"never down", [](UserInput* i) { i->allowDown = false; }, {{1, -2}, {1, 1}}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per row removes the previous row's piece, which would otherwise lie in reach
    // of the same press.
    SetUp();
    UserInput* piece = MakeCircle("piece", {0, 0}, 0.5f, 0, c.lock);
    World().Press({0, 0});
    for (Vec2 p : c.path) World().MoveTo(p);
    ExpectAt(piece, c.expected);
    World().Release();
  }
}

TEST_F(InputTest, ScreenClampUsesPaddingsMeasuredFromTheCollider) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject*)> collider;
    Vec3 scale;
    std::function<void(UserInput*)> setup;
    Vec2 towards;   // pointer target, inside the screen
    Vec2 expected;  // where the centre stops
  };
  const auto none = [](UserInput*) {};
  const auto triangle = [](engine::GameObject* go) {
    // The points span x from -1 to 2, so half the width is 1.5 while the left edge is 1 from the
    // origin; the polygon row expects 1.5, which tells the two measures apart.
    go->AddComponent<engine::PolygonCollider>()->points = {{-1, -1}, {2, -1}, {0.5f, 1}};
  };
  const auto polygonType = [](UserInput* i) {
    i->colliderType = Vorlin::Module::Input::EColliderType::Polygon;
  };
  const auto padLeft = [](UserInput* i) { i->customPaddingLeft = 0.5f; };
  const auto noClamp = [](UserInput* i) { i->boundraryScreen = false; };
  // The centre stops at the screen edge less the padding on that side. The box offset by 0.25
  // reaches 0.25 + 0.5 = 0.75 upwards, giving 5 - 0.75 = 4.25, but 0.25 downwards, giving -4.75. A
  // circle takes the larger scale axis, so scale (1, 2) turns radius 1 into 2 even horizontally. A
  // custom padding adds to the measured one: 1 + 0.5.
  const Case cases[] = {
      {"circle left", Circle(1), {1, 1, 1}, none, {-8.5f, 0}, {-kHalfWidth + 1, 0}},
      {"circle right", Circle(1), {1, 1, 1}, none, {8.5f, 0}, {kHalfWidth - 1, 0}},
      {"circle top", Circle(1), {1, 1, 1}, none, {0, 4.8f}, {0, 4}},
      {"circle bottom", Circle(1), {1, 1, 1}, none, {0, -4.8f}, {0, -4}},
      {"circle offset", Circle(1, {0.5f, 0}), {1, 1, 1}, none, {-8.5f, 0}, {-kHalfWidth + 0.5f, 0}},
      {"circle larger scale axis", Circle(1), {1, 2, 1}, none, {-8.5f, 0}, {-kHalfWidth + 2, 0}},
      {"box top", Box({2, 1}, {0, 0.25f}), {1, 1, 1}, none, {0, 4.9f}, {0, 4.25f}},
      {"box bottom", Box({2, 1}, {0, 0.25f}), {1, 1, 1}, none, {0, -4.9f}, {0, -4.75f}},
      {"box scaled", Box({2, 1}), {1.5f, 1, 1}, none, {-8.5f, 0}, {-kHalfWidth + 1.5f, 0}},
      {"polygon half width", triangle, {1, 1, 1}, polygonType, {-8.5f, 0}, {-kHalfWidth + 1.5f, 0}},
      {"custom padding", Circle(1), {1, 1, 1}, padLeft, {-8.5f, 0}, {-kHalfWidth + 1.5f, 0}},
      {"clamp off", Circle(1), {1, 1, 1}, noClamp, {-8.5f, 0}, {-8.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    UserInput* piece = MakeInput("piece", {0, 0}, 0, c.collider, [&](UserInput* i) {
      // Scale and collider type are set while the object is still inactive, so they are in place
      // when its creation handler measures the paddings.
      i->transform()->SetLocalScale(c.scale);
      if (dynamic_cast<engine::BoxCollider*>(i->GetComponent<engine::Collider>()))
        i->colliderType = Vorlin::Module::Input::EColliderType::Box;
      c.setup(i);
    });
    World().Drag({{0, 0}, c.towards}, 4);
    ExpectAt(piece, c.expected);
  }
}

TEST_F(InputTest, ScaleOfAParentCountsInThePaddings) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform()->SetLocalScale({2, 2, 1});
  engine::GameObject* go = engine::GameObject::Create("piece", parent->transform());
  go->SetActive(false);
  go->AddComponent<engine::CircleCollider>()->radius = 1;
  auto* input = go->AddComponent<UserInput>();
  input->useDrag = true;
  go->SetActive(true);
  // Radius 1 under a parent scaled by 2 reaches 2 world units, although the piece's own scale is
  // 1.
  EXPECT_FLOAT_EQ(input->PaddingLeft(), 2);
  World().Drag({{0, 0}, {-8.5f, 0}}, 4);
  ExpectAt(input, {-kHalfWidth + 2, 0});
}

TEST_F(InputTest, ClampIsRelativeToTheCamera) {
  Cam()->transform()->SetPosition({3, 1, -10});
  UserInput* piece = MakeCircle("piece", {3, 1});
  // From (3, 1) the view reaches x -5.89 and y 6, so the target is on screen but past the clamp: 3
  // - 8.89 + 1 = -4.89 and 1 + 5 - 1 = 5.
  World().Drag({{3, 1}, {-5.5f, 5.8f}}, 4);
  ExpectAt(piece, {3 - kHalfWidth + 1, 1 + 5 - 1});
}

TEST_F(InputTest, DragLimitsCapTheScreenRatioUnlessFixedToTheReference) {
  struct Case {
    const char* name;
    bool fixed;
    float expectedLimit;
  };
  // 2400 / 1080 is 2.2222, above the cap of 2.16666, so the limit is 10.8333 instead of 11.1111.
  // The fixed row expects 8.8889, the 1280 x 720 ratio, on the same wide screen.
  for (const Case& c :
       {Case{"device ratio capped", false, 2.16666f * 5}, Case{"reference ratio", true, kHalfWidth}}) {
    SCOPED_TRACE(c.name);
    harness::HeadlessWorldOptions wide;
    wide.width = 2400;
    wide.height = 1080;
    Start(wide);
    // Start puts this flag back to false, so it is set afterwards, and before the piece is
    // created, because a draggable piece measures its limits then.
    InputManager::FixedScreenBoundary = c.fixed;
    UserInput* piece = MakeCircle("piece", {0, 0});
    EXPECT_NEAR(piece->LimitScreenHorizontal(), c.expectedLimit, 1e-4);
    EXPECT_FLOAT_EQ(piece->LimitScreenVertical(), 5);
    World().Drag({{0, 0}, {-11, 0}}, 4);
    ExpectAt(piece, {-c.expectedLimit + 1, 0});
  }
}

// Drags used to be pinned to the camera's position when useDrag came on after creation, as no
// limits had been measured.
TEST_F(InputTest, DragTurnedOnAfterCreationIsNotPinnedToTheCamera) {
  UserInput* piece = MakeCircle("piece", {2, 1}, 1, 0, [](UserInput* i) { i->useDrag = false; });
  // Zero means not measured yet, since useDrag was off at creation; the drag below has to trigger
  // the measuring.
  EXPECT_EQ(piece->LimitScreenHorizontal(), 0);
  piece->useDrag = true;
  World().Drag({{2, 1}, {4, 2}, {-8.5f, 2}}, 6);
  ExpectAt(piece, {-kHalfWidth + 1, 2});
  EXPECT_NEAR(piece->LimitScreenHorizontal(), kHalfWidth, 1e-4);
  EXPECT_FLOAT_EQ(piece->PaddingLeft(), 1);
}

TEST_F(InputTest, MismatchedColliderTypeIsLoggedAndTheColliderDecides) {
  UserInput* piece = MakeInput("piece", {0, 0}, 0, Box({4, 2}));  // colliderType stays Circle
  EXPECT_TRUE(World().Log().Contains("colliderType Circle does not match its Box collider"));
  EXPECT_FLOAT_EQ(piece->PaddingLeft(), 2);
  EXPECT_FLOAT_EQ(piece->PaddingTop(), 1);
}

TEST_F(InputTest, MoveFromCodeFollowsTheSameRules) {
  UserInput* piece = MakeCircle("piece", {0, 0}, 1, 0, [](UserInput* i) { i->allowYAxis = false; });
  // The target breaks the clamp and the axis lock at once: x stops at -7.8889, y keeps 0, and z
  // passes through unchecked.
  piece->Move({-20, 3, 2});
  const Vec3 p = piece->transform()->Position();
  EXPECT_NEAR(p.x, -kHalfWidth + 1, 1e-4);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.z, 2) << "the target's depth is taken as it is";
}

TEST_F(InputTest, StartPositionIsTakenAtCreationForEveryInput) {
  UserInput* clickOnly = MakeCircle("click", {1, 2}, 1, 0, [](UserInput* i) { i->useDrag = false; });
  UserInput* dragged = MakeCircle("drag", {-3, 0});
  World().Drag({{-3, 0}, {0, -2}}, 2);
  EXPECT_EQ(clickOnly->StartPosition, Vec3(1, 2, 0));
  EXPECT_EQ(dragged->StartPosition, Vec3(-3, 0, 0));
  // Dragging leaves StartPosition at the creation point; it moves on when the position is saved
  // explicitly.
  dragged->SaveStartPosition();
  EXPECT_NEAR(dragged->StartPosition.y, -2, 1e-3);
}

}  // namespace
}  // namespace inputtest
