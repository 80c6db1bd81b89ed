// The clip and controller components in a real world: frames drawn per game frame, where play
// commands land, game time, the mesh they draw, cloning, scene data, and a look at the result.
#include "anim_world.h"
#include "log_capture.h"

#include "engine/render/camera.h"
#include "engine/render/golden.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pass.h"
#include "engine/transform.h"

#include <functional>
#include <vector>

namespace {

using namespace engine;
using anim_test::AnimWorld;

// Writes down the clip's frame as each render phase sees it: what is drawn.
void RecordDrawnFrames(FrameClip* clip, std::vector<int>& drawn) {
  // The handler keeps the clip pointer and a reference to the list, so both must outlive the steps
  // that follow.
  World::AddPhaseHandler(Phase::Render, [clip, &drawn] { drawn.push_back(clip->CurrentFrame()); });
}

// The first world frame draws frame 0 without moving on, so frame 9 is drawn in the tenth. Once
// then holds it for the last two steps, with 9 changes in all. Loop goes on to 0 and 1, which
// makes 11.
TEST_F(AnimWorld, AutoPlayDrawsEachFrameOnceAndEndsByItsLoopMode) {
  struct Case {
    ClipLoopMode loop;
    std::vector<int> drawn;
    int stops, rewinds;
  };
  const Case cases[] = {
      {ClipLoopMode::Once, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 1, 0},
      {ClipLoopMode::Loop, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}, 0, 1},
  };
  for (const Case& c : cases) {
    // Each case starts in an emptied world, so the objects of the case before play no part in it.
    World::Reset();
    auto made = MakeClip(Synthetic(10));
    made.controller->loopMode = c.loop;
    int stops = 0, rewinds = 0, changes = 0;
    made.controller->stopped.AddListener([&] { ++stops; });
    made.controller->rewound.AddListener([&] { ++rewinds; });
    made.clip->frameChanged.AddListener([&] { ++changes; });
    std::vector<int> drawn;
    RecordDrawnFrames(made.clip, drawn);
    World::StepFrames(12);
    SCOPED_TRACE(int(c.loop));
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(stops, c.stops);
    EXPECT_EQ(rewinds, c.rewinds);
    EXPECT_EQ(changes, c.loop == ClipLoopMode::Once ? 9 : 11);
    EXPECT_EQ(made.controller->IsStopped(), c.loop == ClipLoopMode::Once);
  }
}

// Calls `act` in the update phase of one frame; runs before or after the controller by creation.
class Commander : public Component {
 public:
  // An unset commander does nothing, since OnUpdate also requires an act to be present.
  int frame = -1;
  std::function<void()> act;

 protected:
  void OnUpdate() override {
    if (Time::FrameCount() == frame && act) act();
  }
};

// The frame asked for must be drawn exactly once, whether or not the controller has already
// updated in that world frame. A controller that advanced right after the command would draw 6
// first. One that held too long would draw 5 twice. A command given after rendering comes too late
// for frame 3, which has drawn 0, so 5 appears in frame 4.
TEST_F(AnimWorld, PlayCommandShowsItsFrameOnceWhereverInTheFrameItComes) {
  enum Where { BetweenFrames, UpdateBeforeController, UpdateAfterController, AfterRender };
  struct Case {
    Where where;
    std::vector<int> drawn;  // frames 3, 4, 5
  };
  const Case cases[] = {
      {BetweenFrames, {5, 6, 7}},
      {UpdateBeforeController, {5, 6, 7}},
      {UpdateAfterController, {5, 6, 7}},
      {AfterRender, {0, 5, 6}},
  };
  for (const Case& c : cases) {
    World::Reset();
    // The order of creation is what matters here: one commander is made before the controller and
    // the other after it, so they update on either side of it.
    Commander* before = GameObject::Create("Before")->AddComponent<Commander>();
    auto made = MakeClip(Synthetic(30), /*autoPlay=*/false);
    Commander* after = GameObject::Create("After")->AddComponent<Commander>();
    auto play = [&] { made.controller->PlayFrom(5); };
    // These are world frames 1 and 2, which makes 3 the first one recorded.
    World::StepFrames(2);
    Commander* commander = c.where == UpdateBeforeController ? before : c.where == UpdateAfterController ? after : nullptr;
    if (commander) {
      commander->frame = 3;
      commander->act = play;
    }
    if (c.where == AfterRender) {
      World::AddPhaseHandler(Phase::EndOfFrame, [&] {
        if (Time::FrameCount() == 3) play();
      });
    }
    // Called here, after the second step and before the third, the command falls between two
    // frames.
    if (c.where == BetweenFrames) play();
    std::vector<int> drawn;
    RecordDrawnFrames(made.clip, drawn);
    World::StepFrames(3);
    EXPECT_EQ(drawn, c.drawn) << "case " << int(c.where);
  }
}

TEST_F(AnimWorld, PlaybackFollowsGameTimeTimesRateScale) {
  struct Case {
    float timeScale, rateScale;
    int want;  // after the start frame and ten more
  };
  // Eleven steps are one for the start frame and ten that advance, so the result is 10 times both
  // scales: 0.5 * 2 gives 10 again. At most 20 of the 60 frames are used, so no case touches the
  // end.
  const Case cases[] = {{1, 1, 10}, {0, 1, 0}, {2, 1, 20}, {1, 0.5f, 5}, {0.5f, 2, 10}, {1, 0, 0}};
  for (const Case& c : cases) {
    World::Reset();
    Time::SetTimeScale(c.timeScale);
    auto made = MakeClip(Synthetic(60));
    made.controller->rateScale = c.rateScale;
    World::StepFrames(11);
    EXPECT_EQ(made.clip->CurrentFrame(), c.want) << "time scale " << c.timeScale << ", rate " << c.rateScale;
  }
}

TEST_F(AnimWorld, ClipDrawsItsCurrentFrameThroughTheMeshRendererOnItsObject) {
  auto asset = Resources::Load<FrameClipAsset>("anim-test/slide");
  ASSERT_TRUE(asset);
  auto made = MakeClip(asset, /*autoPlay=*/false);
  MeshRenderer* renderer = made.object->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer) << "the clip adds the renderer it draws with";
  EXPECT_EQ(made.clip->Renderer(), renderer);

  struct Case {
    int frame;
    float centre_x, half;  // a 1 x 1 square keyed to x 0.9 at scale 2 over frames 5..9
  };
  // Frame 7 is halfway between 5 and 9: the centre is at 0.9 / 2 = 0.45, and scale 1.5 gives half
  // a side of 0.75.
  const Case cases[] = {{0, 0, 0.5f}, {4, 0, 0.5f}, {7, 0.45f, 0.75f}, {9, 0.9f, 1}};
  for (const Case& c : cases) {
    made.controller->StopAt(c.frame);
    // The bounds are read after a full step, when the renderer has been given the mesh for the new
    // frame.
    World::Step();
    const Bounds b = renderer->LocalBounds();
    EXPECT_NEAR(b.center.x, c.centre_x, 1e-4) << "frame " << c.frame;
    EXPECT_NEAR(b.extents.x, c.half, 1e-4) << "frame " << c.frame;
    EXPECT_NEAR(b.extents.y, c.half, 1e-4) << "frame " << c.frame;
  }

  // The tint is a plain field, so the renderer has it only after a step. The sorting setters below
  // are expected to reach the renderer at once.
  made.clip->tint = Color(1, 0.5f, 0.5f, 0.25f);
  World::Step();
  EXPECT_EQ(renderer->color, Color(1, 0.5f, 0.5f, 0.25f));
  made.clip->SetSortingOrder(7);
  made.clip->SetSortingLayerName("WorldUI");
  EXPECT_EQ(renderer->sortingOrder, 7);
  EXPECT_EQ(made.clip->SortingLayerName(), "WorldUI");

  // A new asset shown at the same frame number is a new picture all the same.
  made.clip->SetAsset(Resources::Load<FrameClipAsset>("anim-test/cub"));
  World::Step();
  EXPECT_EQ(renderer->Parts().size(), 4u);  // body, head, eyes, mouth
  // The slide clip stood at frame 9 with a half height of 1, so anything above that cannot be its
  // old mesh.
  EXPECT_GT(renderer->LocalBounds().extents.y, 1.0f);
}

TEST_F(AnimWorld, CloneKeepsFramePlaybackAndTintAndStaysInStep) {
  // The sequence has ten frames, so asset frame 13 further down is frame 3 of "tail".
  auto asset = Synthetic(20, R"({"tail": [10, 19]})");
  auto playing = MakeClip(asset, true, "Playing");
  playing.controller->loopMode = ClipLoopMode::Loop;
  playing.clip->SetSequence("tail");
  playing.clip->tint = Color(1, 1, 1, 0.3f);
  auto held = MakeClip(asset, false, "Held");
  held.controller->StopAt(7);
  // One step shows frame 0 and three advance it.
  World::StepFrames(4);
  ASSERT_EQ(playing.clip->CurrentFrame(), 3);

  GameObject* copy = Instantiate(playing.object);
  GameObject* heldCopy = Instantiate(held.object);
  ASSERT_TRUE(copy && heldCopy);
  auto* clip = copy->GetComponent<FrameClip>();
  auto* controller = copy->GetComponent<FrameClipController>();
  ASSERT_TRUE(clip && controller);
  EXPECT_EQ(clip->CurrentFrame(), 3);
  EXPECT_EQ(clip->Sequence(), "tail");
  EXPECT_EQ(clip->AssetFrame(), 13);
  EXPECT_EQ(clip->tint, playing.clip->tint);
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_EQ(controller->loopMode, ClipLoopMode::Loop);
  // Nine steps take both from frame 3 past the end to frame 2, so the comparison covers the wrap
  // as well. A copy that started again through its autoPlay would be behind from the first step.
  for (int i = 0; i < 9; ++i) {
    World::Step();
    ASSERT_EQ(clip->CurrentFrame(), playing.clip->CurrentFrame()) << "step " << i;
  }
  // The held copy has been through the same nine steps and must not have moved.
  EXPECT_EQ(heldCopy->GetComponent<FrameClip>()->CurrentFrame(), 7);
  EXPECT_TRUE(heldCopy->GetComponent<FrameClipController>()->IsStopped());
}

TEST_F(AnimWorld, SceneDataSetsClipAndControllerAndABrokenClipIsALogLineNotACrash) {
  // The frame in the data counts inside the sequence, so 2 comes out as asset frame 7. Enums are
  // accepted by name and by number: loopMode is given as "Loop" and playMode as 1. A tint of three
  // numbers gets alpha 1.
  auto tmpl = Template::Parse("clip_template.json", R"({"objects": [{"name": "Germ", "components": [
    {"FrameClip": {"clip": "anim-test/slide", "sequence": "second_half", "currentFrame": 2, "tint": [1, 0.5, 0.5]}},
    {"FrameClipController": {"autoPlay": false, "loopMode": "Loop", "playMode": 1, "rateScale": 2}}
  ]}]})");
  ASSERT_TRUE(tmpl);
  GameObject* germ = Instantiate(tmpl);
  ASSERT_TRUE(germ);
  auto* clip = germ->GetComponent<FrameClip>();
  auto* controller = germ->GetComponent<FrameClipController>();
  ASSERT_TRUE(clip && controller);
  EXPECT_EQ(clip->FrameCount(), 5);
  EXPECT_EQ(clip->AssetFrame(), 7);
  EXPECT_EQ(clip->tint, Color(1, 0.5f, 0.5f, 1));
  EXPECT_FALSE(controller->autoPlay);
  EXPECT_EQ(controller->loopMode, ClipLoopMode::Loop);
  EXPECT_EQ(controller->playMode, ClipPlayMode::Backward);
  EXPECT_FLOAT_EQ(controller->rateScale, 2);
  // The first step is where autoPlay would start the clip, so being stopped after it shows that
  // the false from the data was honoured.
  World::Step();
  EXPECT_TRUE(controller->IsStopped());

  // The capture starts before the template is parsed, so it hears the load error whichever of the
  // following calls reads the clip.
  anim_test::LogCapture log;
  auto broken = Template::Parse("broken_template.json", R"({"objects": [{"name": "Broken", "components": [
    {"FrameClip": {"clip": "anim-test/broken"}}, {"FrameClipController": {}}]}]})");
  ASSERT_TRUE(broken);
  GameObject* b = Instantiate(broken);
  ASSERT_TRUE(b);
  // Clip and controller both live through these steps without an asset; the object is still
  // created and merely has no frames.
  World::StepFrames(3);
  EXPECT_TRUE(log.Has("broken.clip.json")) << log.All();
  EXPECT_FALSE(b->GetComponent<FrameClip>()->Asset());
  EXPECT_EQ(b->GetComponent<FrameClip>()->FrameCount(), 0);
}

TEST_F(AnimWorld, ControllerLosesItsDestroyedClipQuietlyAndFindsANewOne) {
  auto made = MakeClip(Synthetic(10));
  World::StepFrames(3);
  Destroy(made.clip);
  // The controller goes through whole updates after its clip is gone and must not use the old
  // pointer.
  World::StepFrames(2);
  made.controller->PlayFrom(4);  // nothing to play on
  EXPECT_EQ(made.controller->Clip(), nullptr);
  auto* fresh = made.object->AddComponent<FrameClip>();
  fresh->SetAsset(Synthetic(10));
  // The last lookup came back null, so the controller has to search again and not remember the
  // miss. Three steps then show 4, 5 and 6.
  made.controller->PlayFrom(4);
  World::StepFrames(3);
  EXPECT_EQ(fresh->CurrentFrame(), 6);
}

// Four cubs, one per sequence, as a person would see them.
TEST_F(AnimWorld, PlaceholderCubLooksRightInEverySequence) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 2.8f;
  camera->backgroundColor = Color::FromBytes(206, 232, 214);

  auto cub = Resources::Load<FrameClipAsset>("anim-test/cub");
  ASSERT_TRUE(cub);
  // The frames count within their sequence, so frame 6 of "happy" is not frame 6 of the asset.
  const struct {
    const char* sequence;
    int frame;
  } poses[] = {{"idle", 0}, {"happy", 6}, {"sad", 0}, {"open_mouth", 0}};
  // Four cubs 2.5 apart starting at -3.75 end at 3.75, which centres the row on x = 0.
  float x = -3.75f;
  for (const auto& p : poses) {
    auto made = MakeClip(cub, false, p.sequence);
    made.object->transform()->SetPosition({x, 0, 0});
    made.clip->SetSequence(p.sequence);
    // The sequence has to be set first, because StopAt clamps the frame to the range then in
    // force.
    made.controller->StopAt(p.frame);
    x += 2.5f;
  }
  World::Step();
  // The directory macros must be string literals, since they are joined to the file names at
  // compile time.
  auto result = CheckGolden(RenderWorldToImage(640, 360), HP_ANIM_GOLDEN_DIR "/cub_sequences.png",
                            HP_ANIM_ACTUAL_DIR "/cub_sequences.actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace
