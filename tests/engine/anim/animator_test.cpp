// The Animator: states over clip sequences, switched by boolean parameters, at a speed.
#include "anim_world.h"
#include "engine/anim/animator.h"
#include "engine/log.h"
#include "harness/log_recorder.h"

#include <string>
#include <vector>

namespace anim_test {
namespace {

using engine::Animator;
using engine::AnimatorState;
using engine::AnimatorTransition;

// Adds a two-state machine whose frames can be predicted by hand: Idle loops asset frames 0 to 9,
// Open plays 10 to 29 once, and the parameter "open" alone moves between them.
class AnimatorTest : public AnimWorld {
 protected:
  // 30 frames at 30 per second: "idle" 0..9, "turn" 10..29. One game frame shows one clip frame.
  struct Rig {
    engine::FrameClip* clip;
    Animator* animator;
  };
  // The object stays inactive while its components are filled in, because the machine settles on
  // its starting state when it is activated. Pass false to alter the tables first and activate the
  // object afterwards.
  static Rig MakeRig(bool active = true) {
    auto* go = engine::GameObject::Create("Magnifier");
    go->SetActive(false);
    auto* clip = go->AddComponent<engine::FrameClip>();
    clip->SetAsset(Synthetic(30, R"({"idle": [0, 9], "turn": [10, 29]})"));
    auto* animator = go->AddComponent<Animator>();
    animator->parameters = {{"idle", true}, {"open", false}};
    animator->states = {{"Idle", "idle", true, 1}, {"Open", "turn", false, 1}};
    // An empty source state means any state, so the first entry still matches while Open is
    // already the current state. The "idle" parameter drives no transition here; it only shares
    // its name with a sequence.
    animator->transitions = {{"", "Open", "open", true}, {"Open", "Idle", "open", false}};
    animator->defaultState = "Idle";
    if (active) go->SetActive(true);
    return {clip, animator};
  }
  // The asset frame shown after each of `frames` frames.
  static std::vector<int> Run(const Rig& rig, int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      engine::World::Step();
      shown.push_back(rig.clip->AssetFrame());
    }
    return shown;
  }
};

TEST_F(AnimatorTest, StartsInItsDefaultStateAndLoopsIt) {
  const Rig rig = MakeRig();
  EXPECT_EQ(rig.animator->CurrentState(), "Idle");
  // Ten steps use up frames 0 to 9, so the last two show 0 and 1 again. The first step shows frame
  // 0, not 1.
  EXPECT_EQ(Run(rig, 12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST_F(AnimatorTest, ParametersSwitchStatesWhichStartFromTheirFirstFrame) {
  const Rig rig = MakeRig();
  Run(rig, 4);
  rig.animator->SetBool("open", true);
  // The switch happens in the next update and the new state's first frame gets a whole showing.
  EXPECT_EQ(Run(rig, 4), (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(rig.animator->CurrentState(), "Open");
  // Held true, the any-state transition does not restart the state it leads to.
  Run(rig, 20);
  // Open had shown 4 of its 20 frames. Sixteen more steps reach frame 29, and the remaining four
  // have nothing left to advance to.
  EXPECT_EQ(rig.clip->AssetFrame(), 29) << "played once and stays on its last frame";
  EXPECT_TRUE(rig.animator->CurrentStateFinished());
  rig.animator->SetBool("open", false);
  // Idle was left at frame 3 but begins again at 0: a state keeps no position between visits.
  EXPECT_EQ(Run(rig, 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(rig.animator->CurrentState(), "Idle");
}

// The animator's and the state's speeds multiply. After k steps past the entry, the frame is 10
// plus the whole part of k times the product: at 0.5, k from 0 to 3 gives 0, 0.5, 1 and 1.5, hence
// 10, 10, 11, 11.
TEST_F(AnimatorTest, SpeedMultipliesTheClipsRateAndZeroHoldsIt) {
  struct Case {
    float animatorSpeed, stateSpeed;
    std::vector<int> frames;
  };
  const std::vector<Case> cases = {
      {1, 1, {10, 11, 12, 13}},
      {2, 1, {10, 12, 14, 16}},
      {1, 2, {10, 12, 14, 16}},
      {0.5f, 1, {10, 10, 11, 11}},
      {0, 1, {10, 10, 10, 10}},
      {2, 0.5f, {10, 11, 12, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.animatorSpeed << " x " << c.stateSpeed);
    // SetUp runs once for the whole test, so each case clears the world itself; otherwise the rigs
    // of earlier cases would still be there to be stepped.
    engine::World::Reset();
    const Rig rig = MakeRig();
    rig.animator->speed = c.animatorSpeed;
    rig.animator->states[1].speed = c.stateSpeed;
    rig.animator->SetBool("open", true);
    engine::World::Step();  // enters Open: the first showing of frame 10
    std::vector<int> shown = {rig.clip->AssetFrame()};
    for (int f : Run(rig, 3)) shown.push_back(f);
    EXPECT_EQ(shown, c.frames);
  }
}

TEST_F(AnimatorTest, UnknownNamesAreWarningsThatChangeNothing) {
  harness::LogRecorder log;
  const Rig rig = MakeRig();
  rig.animator->SetBool("nope", true);
  EXPECT_FALSE(rig.animator->GetBool("nope"));
  rig.animator->Play("Nowhere");
  EXPECT_EQ(rig.animator->CurrentState(), "Idle");
  // One warning comes from the write and one from the read.
  EXPECT_EQ(log.Count("\"nope\"", engine::LogLevel::Warning), 2);
  EXPECT_EQ(log.Count("\"Nowhere\"", engine::LogLevel::Warning), 1);

  engine::World::Reset();
  // Activation already picks a state, so the wrong default has to be in place before it.
  const Rig late = MakeRig(false);
  late.animator->defaultState = "Missing";
  late.animator->gameObject()->SetActive(true);
  EXPECT_EQ(late.animator->CurrentState(), "Idle") << "the first state stands in";
  EXPECT_TRUE(log.Contains("no state \"Missing\"", engine::LogLevel::Warning));
}

// Scene data carries the whole machine, and bound operations reach it by name.
TEST_F(AnimatorTest, BuildsFromSceneData) {
  auto source = engine::Template::Parse("animator.json", R"({"objects": [{"name": "Cap", "components": [
      {"FrameClip": {"clip": "anim-test/cub"}},
      {"Animator": {"defaultState": "Rest", "speed": 0.5,
       "parameters": [{"name": "idle", "value": false}],
       "states": [{"name": "Rest", "sequence": "idle"}, {"name": "Happy", "sequence": "happy", "loop": false, "speed": 2}],
       "transitions": [{"from": "Rest", "to": "Happy", "parameter": "idle", "value": true}]}}]}]})");
  ASSERT_TRUE(source);
  harness::LogRecorder log;
  engine::GameObject* cap = engine::Instantiate(source);
  ASSERT_TRUE(cap);
  EXPECT_FALSE(log.HasErrors()) << log.Dump();
  auto* animator = cap->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->speed, 0.5f);
  ASSERT_EQ(animator->states.size(), 2u);
  EXPECT_FALSE(animator->states[1].loop);
  EXPECT_EQ(animator->CurrentState(), "Rest");
  animator->SetBoolTrue("idle");
  engine::World::Step();
  EXPECT_EQ(animator->CurrentState(), "Happy");
  // The step that makes the switch shows Happy's first frame, numbered within the whole clip and
  // not within the sequence.
  EXPECT_EQ(cap->GetComponent<engine::FrameClip>()->AssetFrame(), 24);
}

}  // namespace
}  // namespace anim_test
