// The skeletal stand-in: a named animation on track 0 drawn as a clip sequence, and its colour.
#include "anim_world.h"
#include "log_capture.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/render/mesh_renderer.h"

namespace {

using namespace engine;
using anim_test::AnimWorld;

SkeletonAnimation* MakeSkeleton(const char* animation = "") {
  GameObject* go = GameObject::Create("Bomb");
  go->SetActive(false);
  auto* s = go->AddComponent<SkeletonAnimation>();
  s->clip = Resources::Load<FrameClipAsset>("anim-test/cub");
  s->animation = animation;
  go->SetActive(true);
  return s;
}

TEST_F(AnimWorld, SkeletonPlaysTheNamedAnimationOnTrackZero) {
  SkeletonAnimation* s = MakeSkeleton("idle");
  ASSERT_TRUE(s->clip);
  World::Step();
  EXPECT_EQ(s->CurrentAnimation(), "idle");
  EXPECT_TRUE(s->IsPlaying());

  s->SetAnimation(0, "happy", /*loop=*/false);
  EXPECT_EQ(s->CurrentAnimation(), "happy");
  // The first frame is drawn in the first step; the clock then runs 12 frames at 24 per second.
  World::StepFrames(1 + 14);
  EXPECT_TRUE(s->IsPlaying());
  World::Step();
  EXPECT_FALSE(s->IsPlaying());

  anim_test::LogCapture log;
  s->SetAnimation(1, "sad", true);
  EXPECT_TRUE(log.Has("track 1"));
  EXPECT_EQ(s->CurrentAnimation(), "happy");
}

TEST_F(AnimWorld, SkeletonColourIsWhatItsRendererTints) {
  SkeletonAnimation* s = MakeSkeleton();
  World::Step();
  MeshRenderer* r = s->Renderer();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Parts().size(), 4u) << "draws the clip before any animation is set";
  s->color.a = 0.4f;
  s->SetColor(Color(1, 0.8f, 0.8f, s->color.a));
  World::Step();
  EXPECT_EQ(r->color, Color(1, 0.8f, 0.8f, 0.4f));
}

}  // namespace
