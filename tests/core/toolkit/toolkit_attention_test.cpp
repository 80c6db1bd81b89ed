// The attention tweens: their resting poses, their string tags, and what stops what.
#include "engine/render/sprite_renderer.h"
#include "toolkit_fixture.h"

namespace toolkittest {
namespace {

using engine::Vec3;

// Rebuilds the string the toolkit tags its tweens with: the object's instance id plus a suffix for
// the kind of effect. The suffixes here must match the toolkit's, or the checks that nothing is
// tweening would pass without testing anything.
std::string Tag(engine::GameObject* g, const char* suffix) { return std::to_string(g->GetInstanceID()) + suffix; }

TEST_F(ToolkitTest, AScaleLoopBreathesForEverAndStopsAtExactlyItsRestingScale) {
  engine::GameObject* tool = Make("Tool");
  // One whole breath takes 1 s, or 30 frames: 15 up to 1.1 and 15 back to 1.
  VEM::StartScaleLoop(tool, 1.1f, 1);
  for (int breath = 0; breath < 3; ++breath) {
    Frames(15);
    EXPECT_NEAR(tool->transform()->LocalScale().x, 1.1f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(tool->transform()->LocalScale().x, 1.0f, 1e-4f);
  }
  // Seven frames into the next growth, so the stop comes at a scale that is neither the peak nor
  // the resting one.
  Frames(7);
  EXPECT_GT(tool->transform()->LocalScale().x, 1.0f);
  VEM::StopScaleLoop(tool);
  // Compared exactly and not with a tolerance, because the stop puts the recorded scale back and
  // doesn't rely on where the tween happens to be.
  EXPECT_EQ(tool->transform()->LocalScale(), (Vec3{1, 1, 1}));
  Frames(10);
  EXPECT_EQ(tool->transform()->LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(ToolkitTest, ASecondScaleLoopRecordsTheEnlargedScaleAndOneStopEndsBoth) {
  engine::GameObject* tool = Make("Tool");
  VEM::StartScaleLoop(tool, 1.1f, 1);
  Frames(10);
  const Vec3 enlarged = tool->transform()->LocalScale();
  ASSERT_GT(enlarged.x, 1.0f);
  VEM::StartScaleLoop(tool, 1.1f, 1);
  // The second start overwrites the recorded resting scale with the enlarged one. The component is
  // reused, so the original scale of 1 is no longer stored anywhere.
  EXPECT_EQ(tool->GetComponent<OriginTransform>()->scale, enlarged);
  EXPECT_EQ(tool->GetComponents<OriginTransform>().size(), 1u);
  VEM::StopScaleLoop(tool);
  // Both loops carry the same tag, so a single stop ends them together and returns to the last
  // recorded scale.
  EXPECT_FALSE(engine::TweenManager::IsTweening(Tag(tool, "_scale_loop")));
  EXPECT_EQ(tool->transform()->LocalScale(), enlarged);
}

TEST_F(ToolkitTest, APulseCalledAgainRestsOnTheScaleOfThatMoment) {
  engine::GameObject* star = Make("Star");
  VEM::ScaleUpDown(star, 1.1f, 0.1f);  // up 0.1 s, down 0.1 s: three frames each
  Frames(2);
  const Vec3 midway = star->transform()->LocalScale();
  ASSERT_GT(midway.x, 1.0f);
  VEM::ScaleUpDown(star, 1.1f, 0.1f);
  EXPECT_EQ(star->transform()->LocalScale(), midway);  // the first pulse stopped where it was
  Frames(3);
  // The factor applies to the scale at the moment of the call, so repeated pulses in quick
  // succession build on each other.
  EXPECT_NEAR(star->transform()->LocalScale().x, midway.x * 1.1f, 1e-4f);
  Frames(3);
  EXPECT_NEAR(star->transform()->LocalScale().x, midway.x, 1e-4f);
  EXPECT_FALSE(engine::TweenManager::IsTweening(Tag(star, "_scaleupdown")));
}

TEST_F(ToolkitTest, ScaleUpAndDownRestoreTheRecordedScale) {
  engine::GameObject* button = Make("Button");
  button->transform()->SetLocalScale({2, 2, 1});
  VEM::ScaleUp(button, 1.5f, 0.2f);
  // 0.2 s is six frames; the seventh leaves room for the tween to finish. 2 * 1.5 = 3.
  Frames(7);
  EXPECT_NEAR(button->transform()->LocalScale().x, 3, 1e-4f);
  VEM::ScaleDown(button);
  EXPECT_EQ(button->transform()->LocalScale(), (Vec3{2, 2, 1}));
  // Without a recording there is nothing to go back to.
  engine::GameObject* plain = Make("Plain");
  plain->transform()->SetLocalScale({3, 3, 1});
  // All three calls meet an object with no OriginTransform. They must leave its scale alone and
  // not add the component.
  VEM::ScaleDown(plain);
  VEM::StopScaleLoop(plain);
  VEM::StopSwingLoop(plain);
  EXPECT_EQ(plain->transform()->LocalScale(), (Vec3{3, 3, 1}));
  EXPECT_EQ(plain->GetComponent<OriginTransform>(), nullptr);
}

TEST_F(ToolkitTest, ASwingGoesToOneSideAndBackAndStopsAtItsRestingAngle) {
  engine::GameObject* bell = Make("Bell");
  bell->transform()->SetLocalEulerAngles({0, 0, 10});
  VEM::StartSwingLoop(bell, 20);
  Frames(15);
  // The swing is relative to the starting angle: 10 + 20 = 30 after half a period, then back to 10
  // and not on to -10.
  EXPECT_NEAR(bell->transform()->LocalEulerAngles().z, 30, 1e-3f);
  Frames(15);
  EXPECT_NEAR(bell->transform()->LocalEulerAngles().z, 10, 1e-3f);
  Frames(4);
  VEM::StopSwingLoop(bell);
  EXPECT_EQ(bell->transform()->LocalEulerAngles(), (Vec3{0, 0, 10}));
  EXPECT_FALSE(engine::TweenManager::IsTweening(Tag(bell, "_swing_loop")));
}

TEST_F(ToolkitTest, EachTagStopsOnlyItsOwnTweens) {
  engine::GameObject* tool = Make("Tool");
  auto* sprite = tool->AddComponent<engine::SpriteRenderer>();
  int faded = 0;
  VEM::StartScaleLoop(tool, 1.2f, 1);
  VEM::StartSwingLoop(tool, 15);
  VEM::FadeChildren(tool, 0, 1, [&] { ++faded; });
  Frames(5);

  VEM::Kill(tool);  // the fade only
  // Taken right after the kill; a fade cut short leaves the alpha where it was, with no jump to
  // the target.
  const float alpha = sprite->color.a;
  EXPECT_TRUE(engine::TweenManager::IsTweening(Tag(tool, "_scale_loop")));
  EXPECT_TRUE(engine::TweenManager::IsTweening(Tag(tool, "_swing_loop")));
  VEM::StopScaleLoop(tool);  // the scale loop only
  EXPECT_TRUE(engine::TweenManager::IsTweening(Tag(tool, "_swing_loop")));
  // Longer than the 30 frames of the fade, so had it survived the kill, the alpha would have moved
  // and the callback run.
  Frames(40);
  EXPECT_EQ(sprite->color.a, alpha);
  EXPECT_EQ(faded, 0);
  EXPECT_EQ(tool->transform()->LocalScale(), (Vec3{1, 1, 1}));
  VEM::StopSwingLoop(tool);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}

TEST_F(ToolkitTest, AComponentAndItsObjectShareTheTags) {
  engine::GameObject* tool = Make("Tool");
  auto* sprite = tool->AddComponent<engine::SpriteRenderer>();
  VEM::StartScaleLoop(sprite, 1.1f, 1);
  Frames(5);
  // The loop was started through the sprite and is stopped through its object. This works because
  // the tag comes from the object's id in both cases.
  VEM::StopScaleLoop(tool);
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_EQ(tool->transform()->LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(ToolkitTest, ALoopOnADestroyedObjectEndsQuietly) {
  engine::GameObject* tool = Make("Tool");
  VEM::StartScaleLoop(tool, 1.1f, 1);
  VEM::StartSwingLoop(tool, 10);
  VEM::ScaleUpDown(tool, 1.1f, 0.2f);
  // The pulse needs 6 frames just to go up, so all three effects are still running when the object
  // is destroyed.
  Frames(3);
  engine::Destroy(tool);
  Frames(3);
  // No stop was called: the tweens must end by themselves once their target is gone.
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace toolkittest
