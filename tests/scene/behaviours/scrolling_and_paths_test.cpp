// Scrolling backgrounds, looped runs between two spots (their curve read from scene data), the
// side-scroll rule and the path figure's restart.
#include "behaviours_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_component.h"
#include "scene/behaviours/scrolling_and_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using behaviours_test::BehavioursTest;
using engine::Vec3;

TEST_F(BehavioursTest, BackgroundLaysANewPieceEveryPieceLengthEvenAtLowFrameRates) {
  // At 4 frames per second one frame moves the pieces 7.5 units, so a piece boundary nearly always
  // falls inside a step, not at its end.
  for (int fps : {30, 4}) {
    UseFrameSeconds(1.0f / float(fps));
    auto* root = Build(R"({"name": "Scroll", "children": [
        {"name": "Pieces", "children": [{"name": "Hill", "components": [{"SpriteRenderer": {}}]}]},
        {"name": "Mover", "components": [{"BackGroundMover": {"duplicateTargetObject": {"ref": "Scroll/Pieces/Hill"},
            "movementSpeed": 30, "duplicateInterval": 20, "maxActiveObjectCount": 3}}]}]})");
    auto* mover = root->transform()->Find("Mover")->gameObject()->GetComponent<BackGroundMover>();
    engine::Transform* pieces = root->transform()->Find("Pieces");
    int duplicated = 0;
    // The listener has to be in place before the first frame, which already lays a copy.
    mover->onDuplicated.AddListener([&](engine::GameObject* g) {
      ++duplicated;
      EXPECT_EQ(g->Name(), "Hill");
    });
    world_.RunFrames(1);  // the first copy, one piece length behind
    EXPECT_EQ(duplicated, 1);
    world_.RunSeconds(4);  // 120 units at 30 per second: six more pieces
    // The container of the pieces moves towards negative x, so the distance travelled is its x
    // with the sign turned.
    const float travelled = -pieces->Position().x;
    EXPECT_NEAR(travelled, 120, 30.0f / float(fps) + 1e-3f) << fps << " fps";
    // The count is taken from the distance really travelled, which may be off 120 by up to a
    // frame's step: 127.5 / 20 gives 6, plus the first copy makes 7. The added 0.001 keeps a float
    // just below a multiple of 20 from losing a piece.
    EXPECT_EQ(duplicated, 1 + int(travelled / 20 + 1e-3f)) << fps << " fps: one per 20 units, none skipped";
    EXPECT_LE(pieces->ChildCount(), 3);
    // The pieces alive lie one length apart, each newer one further along.
    std::vector<float> xs;
    // An entry may refer to a piece that has since been removed, so empty ones are skipped.
    for (auto& p : mover->activeObjects)
      if (p) xs.push_back(p->transform()->Position().x);
    // The gap must be 20 at both frame rates. A piece laid where the frame happened to end would
    // be off by as much as 7.5 units at 4 frames per second.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 20, 1e-3f);
    // Stop takes the time to slow down in: halfway through the second the speed lies between 0 and
    // 30, and after 1.1 s it is exactly 0.
    mover->Stop(1);
    world_.RunSeconds(0.5f);
    EXPECT_GT(mover->currentMovementSpeed, 0);
    EXPECT_LT(mover->currentMovementSpeed, 30);
    world_.RunSeconds(0.6f);
    EXPECT_EQ(mover->currentMovementSpeed, 0);
    // The listener holds a reference to this pass's counter, so the mover must not run on into the
    // next pass.
    engine::Destroy(root);
  }
}

TEST_F(BehavioursTest, LoopingObjectRunsItsCurveAndRaisesEndThenStartEachLoop) {
  auto* root = Build(R"({"name": "Track", "children": [
      {"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [4, 0, 0]},
      {"name": "Runner", "components": [{"LoopingObject": {"startSpot": {"ref": "Track/A"}, "endSpot": {"ref": "Track/B"},
          "speed": 0.5, "endScale": [2, 2, 1],
          "moveCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}]}]})");
  engine::GameObject* runner = root->transform()->Find("Runner")->gameObject();
  std::vector<int> endFrames, startFrames;
  auto* loop = runner->GetComponent<LoopingObject>();
  // Both listeners are added before the first frame, so the start event raised in that frame is
  // counted too.
  loop->endSpotEvent.AddListener([&] { endFrames.push_back(engine::Time::FrameCount()); });
  loop->startSpotEvent.AddListener([&] { startFrames.push_back(engine::Time::FrameCount()); });
  world_.RunFrames(15);  // placed at the ratio of 14 frames, eased in and out by the flat keys
  // Speed is in loops per second, so 14 frames make a ratio of 0.233. Flat tangents at both keys
  // turn the curve into 3r² - 2r³ = 0.138, which puts the runner at about 0.55 of the 4 units,
  // where a straight line would give 0.93.
  const float r = 14 / 30.0f * 0.5f;
  EXPECT_NEAR(runner->transform()->LocalPosition().x, 4 * (3 * r * r - 2 * r * r * r), 1e-3f);
  EXPECT_GT(runner->transform()->LocalScale().x, 1);
  world_.RunSeconds(6);
  // These counts are asserted because the loop at the end reads startFrames one past the end
  // event's index.
  ASSERT_EQ(endFrames.size(), 3u);
  for (size_t i = 1; i < endFrames.size(); ++i) EXPECT_EQ(endFrames[i] - endFrames[i - 1], 60) << "every 2 s";
  ASSERT_EQ(startFrames.size(), 4u) << "the first frame, then after each end";
  for (size_t i = 0; i < endFrames.size(); ++i) EXPECT_EQ(startFrames[i + 1], endFrames[i] + 1);
}

TEST_F(BehavioursTest, SideScrollWalkerMovesUntilTheCentreLineThenTheBackgroundScrolls) {
  // The centre line is x = 0. From -0.5 a step of 1 would end at 0.5, so the walker stays and the
  // background shifts by -1. If the background's edge on the side ahead is already in view, as at
  // 5 or -5, scrolling on would uncover what lies behind it, and the walker crosses instead.
  struct Case {
    const char* what;
    float walkerX, step;
    float bgLeft, bgRight;  // the background's edges
    float walkerAfter, bgShift;
  } cases[] = {
      {"walks on its own side", -2, 1, -20, 20, -1, 0},
      {"would cross: the background scrolls", -0.5f, 1, -20, 20, -0.5f, -1},
      {"would cross, right edge already in: it walks", -0.5f, 1, -20, 5, 0.5f, 0},
      {"would cross leftwards, left edge in: it walks", 0.5f, -1, -5, 20, -0.5f, 0},
      {"would cross leftwards: the background scrolls", 0.5f, -1, -20, 20, 0.5f, 1},
  };
  for (const Case& c : cases) {
    auto* walker = engine::GameObject::Create("Walker");
    walker->transform()->SetPosition({c.walkerX, 0, 0});
    auto* bg = engine::GameObject::Create("Bg");
    engine::Bounds bounds = engine::Bounds::FromMinMax({c.bgLeft, -5, 0}, {c.bgRight, 5, 0});
    ConnectTargetToBG rule(walker, bg, 12.8f, bounds);
    rule.MoveTarget(c.step);
    EXPECT_FLOAT_EQ(walker->transform()->Position().x, c.walkerAfter) << c.what;
    EXPECT_FLOAT_EQ(bg->transform()->Position().x, c.bgShift) << c.what;
    // The bounds must move along with the background, since the next step's edge test reads them.
    EXPECT_FLOAT_EQ(rule.bgBounds.center.x, bounds.center.x + c.bgShift) << c.what;
    engine::Destroy(walker);
    engine::Destroy(bg);
  }
}

TEST_F(BehavioursTest, PathFigureRestartsItsPathOnlyOnceItsOwnTweensAreDone) {
  auto* g = Build(R"({"name": "Figure", "components": [
      {"SpriteRenderer": {}},
      {"TweenComponent": {"kind": "Path", "duration": 1, "ease": "Linear", "waypoints": [[1, 0, 0], [2, 0, 0]],
          "onStart": [{"target": {"ref": "Figure", "component": "FakePerspectiveObject"}, "method": "FakePerspectiveAction"}],
          "onComplete": [{"target": {"ref": "Figure", "component": "FakePerspectiveObject"}, "method": "Complete"}]}},
      {"FakePerspectiveObject": {"pathTween": {"ref": "Figure"}, "fadeRenderers": [{"ref": "Figure"}],
          "zOrderRenderers": [{"ref": "Figure"}], "startScale": 0.5, "endScale": 1.5}}]})");
  auto* figure = g->GetComponent<FakePerspectiveObject>();
  auto* r = g->GetComponent<engine::SpriteRenderer>();
  int starts = 0;
  // This listener joins the authored onStart, so it counts each run of the path, including the one
  // the figure itself sets off.
  g->GetComponent<engine::TweenComponent>()->onStart.AddListener([&] { ++starts; });
  world_.RunFrames(2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(r->sortingOrder, 30);
  EXPECT_NEAR(g->transform()->LocalScale().x, 0.5f, 1e-4f);
  // The full alpha below shows that the 1 s fade-in is over and the hold has begun. The path's own
  // completion must not restart it on its own.
  world_.RunSeconds(1.2f);  // the path is done, the figure's fades and growth are not
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(figure->tweenEnd);
  EXPECT_NEAR(r->color.a, 1, 1e-3f);
  world_.RunSeconds(3.6f);  // still fading out, 4.8 s after its start
  EXPECT_EQ(starts, 1);
  EXPECT_GT(g->transform()->LocalScale().x, 1.4f);
  world_.RunSeconds(0.4f);  // 1 + 2.5 + 1.5 s after its start it is done, and the path runs again
  EXPECT_EQ(starts, 2);
  // The tolerance is wider than at the first start because the figure has already grown a little
  // since the restart.
  EXPECT_NEAR(g->transform()->LocalScale().x, 0.5f, 0.05f);
}

TEST_F(BehavioursTest, PathFigureWithoutFadingPicturesNeverRestarts) {
  auto* g = Build(R"({"name": "Figure", "components": [
      {"TweenComponent": {"kind": "Path", "duration": 1, "waypoints": [[1, 0, 0]],
          "onStart": [{"target": {"ref": "Figure", "component": "FakePerspectiveObject"}, "method": "FakePerspectiveAction"}],
          "onComplete": [{"target": {"ref": "Figure", "component": "FakePerspectiveObject"}, "method": "Complete"}]}},
      {"FakePerspectiveObject": {"pathTween": {"ref": "Figure"}}}]})");
  int starts = 0;
  g->GetComponent<engine::TweenComponent>()->onStart.AddListener([&] { ++starts; });
  // Eight seconds is well past the 5 s after which the figure in the previous test restarts.
  // Without fadeRenderers tweenEnd stays false, so the path's completion leads nowhere.
  world_.RunSeconds(8);
  // The bound rules out a second start and leaves open whether the first one was counted.
  EXPECT_LE(starts, 1);
  EXPECT_FALSE(g->GetComponent<FakePerspectiveObject>()->tweenEnd);
}

}  // namespace
