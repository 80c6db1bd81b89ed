// Look and motion effects as scene data places them, sampled frame by frame.
#include "behaviours_fixture.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "scene/behaviours/look_effects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using behaviours_test::BehavioursTest;

TEST_F(BehavioursTest, AlphaFollowsTheDistanceFromItsX) {
  auto* g = Build(R"({"name": "Ghost", "components": [{"SpriteRenderer": {}},
      {"AlphaByPositionX": {"target": {"ref": "Ghost"}, "alphaMaxPositionX": 1}}]})");
  auto* r = g->GetComponent<engine::SpriteRenderer>();
  // The alpha drops evenly from 1 at x = 1 to 0 three units away on either side. At 2.5 the
  // distance is 1.5, so 1 - 1.5 / 3 = 0.5. The cases at 9 and -7 lie beyond the range and must
  // clamp to 0, not go negative.
  struct Case {
    float x, alpha;
  } cases[] = {{1, 1}, {2.5f, 0.5f}, {-0.5f, 0.5f}, {4, 0}, {9, 0}, {-7, 0}};
  for (const Case& c : cases) {
    g->transform()->SetPosition({c.x, 0, 0});
    world_.RunFrames(1);
    EXPECT_NEAR(r->color.a, c.alpha, 1e-5f) << "x " << c.x;
  }
}

TEST_F(BehavioursTest, BlinkHidesAndShowsItsTargetAndEndsVisible) {
  // The component sits on Root and its target is a child, so hiding Star leaves the object that
  // runs the blink active.
  auto* g = Build(R"({"name": "Root", "components": [{"Blink": {"target": {"ref": "Root/Star"}}}],
      "children": [{"name": "Star"}]})");
  engine::GameObject* star = g->transform()->Find("Star")->gameObject();
  world_.RunFrames(2);
  EXPECT_FALSE(star->ActiveSelf());
  world_.RunSeconds(0.25f);
  EXPECT_TRUE(star->ActiveSelf());
  world_.RunSeconds(0.2f);
  EXPECT_FALSE(star->ActiveSelf()) << "second blink";
  world_.RunSeconds(1.0f);
  EXPECT_TRUE(star->ActiveSelf());
  world_.RunSeconds(1.0f);
  EXPECT_TRUE(star->ActiveSelf()) << "three blinks and no more";
}

TEST_F(BehavioursTest, ScalePulseResumesFromItsOriginNotWhereItPaused) {
  auto* g = Build(R"({"name": "Card", "components": [{"ScaleAnimation": {"playOnAwake": true,
      "originScale": 1, "targetScale": 1.5, "animTime": 0.5}}]})");
  auto* pulse = g->GetComponent<ScaleAnimation>();
  world_.RunSeconds(0.3f);
  const float paused = g->transform()->LocalScale().x;
  // This bound gives the check after Resume room to work: a pulse restarted near 1 can be more
  // than 0.1 below the paused scale only if that scale is above 1.1.
  EXPECT_GT(paused, 1.1f);
  pulse->Pause();
  world_.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(g->transform()->LocalScale().x, paused);
  pulse->Resume();
  world_.RunFrames(1);
  EXPECT_LT(g->transform()->LocalScale().x, paused - 0.1f) << "started again near 1";
  // Stop puts the origin scale back at once, with no frame in between. The half second that
  // follows shows that nothing writes the scale any more.
  pulse->Stop();
  EXPECT_EQ(g->transform()->LocalScale(), (engine::Vec3{1, 1, 1}));
  world_.RunSeconds(0.5f);
  EXPECT_EQ(g->transform()->LocalScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(BehavioursTest, ShakeJittersAroundItsRestAndHoldsItThere) {
  auto* g = engine::GameObject::Create("Bell");
  g->transform()->SetPosition({2, 1, 0});
  // The static call adds the Shake component itself. The ten frames sampled below, about 0.33 s,
  // fall within its 0.5 s, and 0.2 bounds the distance from rest.
  ShakeExtension::Shake(g->transform(), 0.5f, 0.2f);
  auto* shake = g->GetComponent<Shake>();
  ASSERT_NE(shake, nullptr);
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    world_.RunFrames(1);
    const engine::Vec3 p = g->transform()->Position();
    EXPECT_LE(engine::Vec3::Distance(p, {2, 1, 0}), 0.2f + 1e-5f);
    moved = moved || p != engine::Vec3{2, 1, 0};
  }
  EXPECT_TRUE(moved);
  world_.RunSeconds(0.4f);
  EXPECT_EQ(g->transform()->Position(), (engine::Vec3{2, 1, 0}));
  g->transform()->SetPosition({5, 5, 0});
  // A finished shake still writes its rest position each frame, so moving the object from outside
  // does not last.
  world_.RunFrames(1);
  EXPECT_EQ(g->transform()->Position(), (engine::Vec3{2, 1, 0})) << "held at rest";
  g->transform()->SetPosition({5, 5, 0});
  // The position has to be set before this call, which takes it as the new rest.
  shake->ShakeObjAtCurrentPosition(0.1f);
  world_.RunSeconds(0.3f);
  EXPECT_EQ(g->transform()->Position(), (engine::Vec3{5, 5, 0})) << "the new rest";
}

TEST_F(BehavioursTest, RandomObjectSelectorShowsOneAndRepicksOnEachEnable) {
  auto* g = Build(R"({"name": "Hats", "components": [{"RandomObjectSelector": {"objList": [
      {"ref": "Hats/A"}, {"ref": "Hats/B"}, {"ref": "Hats/C"}]}}],
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
  auto* selector = g->GetComponent<RandomObjectSelector>();
  std::set<std::string> picked;
  // No frames run in this loop, so picking and hiding must happen inside SetActive. If picks are
  // even and independent, twenty rounds miss one of the three names less than once in a thousand
  // runs.
  for (int i = 0; i < 20; ++i) {
    int shown = 0;
    for (const char* n : {"A", "B", "C"}) shown += g->transform()->Find(n)->gameObject()->ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(g->transform()->Find(selector->selectedName)->gameObject()->ActiveSelf());
    picked.insert(selector->selectedName);
    g->SetActive(false);
    // ActiveSelf ignores the parent, so this shows that each child was switched off itself. A pick
    // left on would show beside the next one.
    for (const char* n : {"A", "B", "C"}) EXPECT_FALSE(g->transform()->Find(n)->gameObject()->ActiveSelf());
    g->SetActive(true);
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(BehavioursTest, ScrollTexWrapsItsOffsetWithGameTime) {
  auto* g = Build(
      R"({"name": "Sky", "components": [{"SpriteRenderer": {}}, {"ScrollTex": {"scrollX": 0.25, "scrollY": 0}}]})");
  auto* r = g->GetComponent<engine::SpriteRenderer>();
  world_.RunSeconds(6);
  // The offset follows the game clock, not the component's age, so the expected value is built
  // from that clock. Six seconds at 0.25 give 1.5, which wraps to 0.5.
  const float t = engine::Time::GameTime();
  EXPECT_NEAR(r->textureOffset.x, std::fmod(t * 0.25f, 1.0f), 1e-3f);
  EXPECT_LT(r->textureOffset.x, 1.0f);
  EXPECT_EQ(r->textureOffset.y, 0);
}

TEST_F(BehavioursTest, ToggleFlipTurnsFlaggedAxesByHalfATurn) {
  auto* g = Build(R"({"name": "Fish", "components": [{"ToggleFlip": {"flipY": true}}]})");
  g->GetComponent<ToggleFlip>()->Play();
  EXPECT_EQ(g->transform()->LocalEulerAngles(), (engine::Vec3{0, 180, 0}));
  g->GetComponent<ToggleFlip>()->Play();
  // Each Play adds 180 to the current angle, and the sum is kept as 360, not folded back to 0.
  EXPECT_EQ(g->transform()->LocalEulerAngles(), (engine::Vec3{0, 360, 0}));
}

}  // namespace
