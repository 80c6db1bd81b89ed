// Scene loads through the one loader: the clean state each kind leaves, held loads and their
// activation, the one-shot ChangeScene.
#include "engine/tween/value_tweens.h"
#include "flow_fixture.h"
#include "scene/flow/change_scene.h"

namespace flowtest {
namespace {

// Each test gets a fresh world from the base fixture, puts it in a known state with Busy, calls
// the loader and then checks what was cleaned up. Checks made before the next RunFrames show what
// the call itself does. Later ones show what the load or its activation does.
class SceneLoadTest : public FlowTest {
 protected:
  SceneLoadTest() {
    for (const char* name : {"Hospital", "Lobby", "Dentist", "Eye"}) WriteScene(name);
    InstallSounds({NarrationRow("long_line", 20)});
  }

  // What a step leaves running: a slowed game, a tween with a completion, a narration.
  void Busy() {
    // The two scales get different values, neither of them 1, so a loader that resets only one of
    // them fails ScaledTimeIsReset.
    engine::Time::SetTimeScale(0.5f);
    engine::TweenManager::SetTimeScale(0.25f);
    value_ = 0;
    // The lambdas hold `this` and run long after Busy returns, so the value and the counter have
    // to be fixture members, not locals.
    engine::tween::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 10.0f)
        .OnComplete([this] { ++completions_; });
    SoundManager::Instance()->PlayNarrationByKey("long_line", -1);
    world_.RunFrames(1);
    // A failed ASSERT here leaves only Busy, not the calling test. The count of exactly one also
    // means no other tween may be running when Busy is called.
    ASSERT_EQ(engine::TweenManager::ActiveCount(), 1);
    ASSERT_TRUE(NarrationPlaying("long_line"));
  }
  static SceneLoadManager& Manager() { return *SceneLoadManager::Instance(); }
  static const std::string& Active() { return engine::SceneManager::ActiveSceneName(); }
  static bool ScaledTimeIsReset() {
    return engine::Time::TimeScale() == 1 && engine::TweenManager::TimeScale() == 1;
  }

  float value_ = 0;
  int completions_ = 0;
};

TEST_F(SceneLoadTest, ASynchronousLoadStopsSoundsKillsTweensAndResetsBothTimeScales) {
  Busy();
  world_.Log().Clear();
  Manager().LoadScene(EScene::Hospital);
  EXPECT_TRUE(world_.Log().Contains("LoadScene : Hospital"));
  // No frame has run since the call, so the sounds, tweens and scales are dealt with inside
  // LoadScene. The new scene is expected one frame later.
  EXPECT_FALSE(NarrationPlaying("long_line"));
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_TRUE(ScaledTimeIsReset());
  world_.RunFrames(1);
  EXPECT_EQ(Active(), "Hospital");
  EXPECT_EQ(completions_, 0) << "killed tweens never complete";
  EXPECT_TRUE(SceneLoadManager::IsExist()) << "the loader outlives the scenes it loads";
}

TEST_F(SceneLoadTest, AHeldLoadCallsBackOnceAndActivatesOnlyOnActiveScene) {
  world_.LoadScene("Hospital");
  int calls = 0;
  Manager().LoadSceneAsync(EScene::Lobby, false, [&calls] {
    ++calls;
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Hospital") << "called back before activation";
  });
  ASSERT_TRUE(world_.RunUntil([&] { return calls > 0; }, 2, "the held load's callback"));
  // A held load stops at a progress of 0.9, and a test below takes anything lower as not ready.
  EXPECT_FLOAT_EQ(Manager().asyncOperation.Progress(), 0.9f);
  world_.RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Active(), "Hospital") << "a held load waits for ActiveScene";

  // Busy runs only once the load is held, so the resets checked next can come only from
  // ActiveScene.
  Busy();
  Manager().ActiveScene();
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_TRUE(ScaledTimeIsReset());
  EXPECT_TRUE(NarrationPlaying("long_line")) << "activating leaves sounds to the caller";
  world_.RunFrames(1);
  EXPECT_EQ(Active(), "Lobby");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completions_, 0);
}

TEST_F(SceneLoadTest, AnAutoActivatingLoadNeverCallsBackAndResetsNothing) {
  world_.LoadScene("Hospital");
  int calls = 0;
  Manager().LoadSceneAsync(EScene::Lobby, true, [&calls] { ++calls; });
  // Started after the load was requested, so the checks below show that neither finishing nor
  // activating touches this state.
  Busy();
  ASSERT_TRUE(world_.RunUntil([] { return Active() == "Lobby"; }, 2, "the lobby"));
  world_.RunSeconds(0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
  EXPECT_TRUE(NarrationPlaying("long_line"));
}

TEST_F(SceneLoadTest, ActiveSceneBeforeTheLoadIsReadyActivatesItOnceReady) {
  world_.LoadScene("Hospital");
  int calls = 0;
  Manager().LoadSceneAsync(EScene::Eye, false, [&calls] { ++calls; });
  world_.RunFrames(2);  // the routine's first frame has passed: the load has begun, far from ready
  // Had the load already reached 0.9, this would repeat the held case instead of allowing
  // activation in advance.
  ASSERT_LT(Manager().asyncOperation.Progress(), 0.9f);
  Manager().ActiveScene();
  ASSERT_TRUE(world_.RunUntil([] { return Active() == "Eye"; }, 2, "the eye scene"));
  EXPECT_EQ(calls, 0) << "an activation that is already allowed leaves nothing to call back for";
}

TEST_F(SceneLoadTest, OnlyTheLatestHeldLoadCanBeActivated) {
  world_.LoadScene("Hospital");
  int lobbyCalls = 0, dentistCalls = 0;
  Manager().LoadSceneAsync(EScene::Lobby, false, [&] { ++lobbyCalls; });
  // The lobby must be fully held before the dentist is requested, so that two loads are waiting
  // when ActiveScene is called.
  ASSERT_TRUE(world_.RunUntil([&] { return lobbyCalls > 0; }, 2, "the lobby's callback"));
  Manager().LoadSceneAsync(EScene::Dentist, false, [&] { ++dentistCalls; });
  ASSERT_TRUE(world_.RunUntil([&] { return dentistCalls > 0; }, 2, "the dentist's callback"));
  Manager().ActiveScene();
  world_.RunFrames(2);
  EXPECT_EQ(Active(), "Dentist");
  EXPECT_EQ(lobbyCalls, 1);
  EXPECT_EQ(dentistCalls, 1);
}

TEST_F(SceneLoadTest, ActiveSceneWithNothingHeldOnlyResetsTweensAndTime) {
  world_.LoadScene("Hospital");
  Busy();
  // This test never requested a load, so there is nothing to activate, yet the tweens and both
  // scales must still be reset.
  Manager().ActiveScene();
  world_.RunFrames(2);
  EXPECT_EQ(Active(), "Hospital");
  EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
  EXPECT_TRUE(ScaledTimeIsReset());
}

TEST_F(SceneLoadTest, ChangeSceneLoadsAtMostOnceWhateverIsPressed) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;
    const char* loaded;
  };
  const Case cases[] = {
      {"two presses", {"LoadScene", "LoadScene"}, "Dentist"},
      {"sync then async", {"LoadScene", "LoadSceneAsync"}, "Dentist"},
      {"async then sync", {"LoadSceneAsync", "LoadScene"}, "Dentist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Going back to Hospital keeps the cases apart: with Dentist still active from the case
    // before, the wait below would succeed at once.
    world_.LoadScene("Hospital");
    engine::GameObject* button =
        Build(R"({"name": "Button", "components": [{"ChangeScene": {"scene": "Dentist"}}]})");
    world_.Log().Clear();
    // Both presses land in the same frame, and the second must still succeed as a call although it
    // starts no load.
    for (const char* press : c.presses) {
      std::string error;
      EXPECT_TRUE(engine::Registry::Invoke(*button->GetComponent<ChangeScene>(), press, {}, &error)) << error;
    }
    ASSERT_TRUE(world_.RunUntil([&] { return Active() == c.loaded; }, 2, c.loaded));
    world_.RunSeconds(0.5f);
    // At most one, not exactly one, so the check does not depend on whether the asynchronous path
    // writes this line.
    EXPECT_LE(world_.Log().Count("LoadScene : "), 1);
    EXPECT_EQ(world_.Log().Count("replaced"), 0) << world_.Log().Dump();
  }
}

}  // namespace
}  // namespace flowtest
