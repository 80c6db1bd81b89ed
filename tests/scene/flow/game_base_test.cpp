// Step and scene chaining: NextGame's delay, guard and retargeting, NextScene's fade and load,
// the time scales after a switch, the opening fade with and without an interstitial.
#include "flow_fixture.h"

namespace flowtest {
namespace {

// Puts three steps, A to B to C by their nextGame references and only A active at first, through
// the calls that leave a step or a scene. Each call is made by InFrame, so it lands in an update
// phase, and the checks then count frames at 30 a second until a step, the darkness or the active
// scene changes. Loads are told by the scene's name and by counting "LoadScene : " lines in the
// log. Tests with several cases reuse the world, so each pass first restores what the one before
// it changed.
class GameBaseTest : public FlowTest {
 protected:
  // The scene files must exist before the load, and the load must come before the build, since
  // loading a scene takes the ordinary objects of the old one with it.
  GameBaseTest() {
    WriteScene("Hospital");
    WriteScene("Lobby");
    world_.LoadScene("Hospital");
    engine::GameObject* steps = Build(R"({"name": "Steps", "children": [
        {"name": "A", "components": [{"TestStep": {"nextGame": {"ref": "Steps/B"}}}]},
        {"name": "B", "active": false, "components": [{"TestStep": {"nextGame": {"ref": "Steps/C"}}}]},
        {"name": "C", "active": false, "components": [{"TestStep": {}}]}]})");
    a_ = steps->transform()->Find("A")->gameObject()->GetComponent<TestStep>();
    b_ = steps->transform()->Find("B")->gameObject()->GetComponent<TestStep>();
    c_ = steps->transform()->Find("C")->gameObject()->GetComponent<TestStep>();
  }
  // Reads the object's own flag, so a step under a switched-off parent still counts as on.
  static bool On(TestStep* step) { return step->gameObject()->ActiveSelf(); }
  static const std::string& Active() { return engine::SceneManager::ActiveSceneName(); }

  TestStep* a_ = nullptr;
  TestStep* b_ = nullptr;
  TestStep* c_ = nullptr;
};

TEST_F(GameBaseTest, TheSwitchComesAfterTheDelayInGameTimeAndAtLeastAFrame) {
  const struct {
    float delay;
    int frames;
  } cases[] = {{0, 1}, {-1, 1}, {0.5f, 15}, {1, 30}, {2, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delay);
    // The last pass left A off and B on; without this reset the next one would find B on at frame
    // 0.
    b_->gameObject()->SetActive(false);
    a_->gameObject()->SetActive(true);
    InFrame([&] { a_->NextGame(nullptr, c.delay); });
    // FramesUntil tests before it runs a frame, so 0 would mean a switch inside the call's own
    // frame. A delay of 2 gives 2 * 30 = 60, while 0 and -1 both give 1.
    EXPECT_EQ(FramesUntil([&] { return On(b_); }, 100), c.frames);
    EXPECT_FALSE(On(a_));
    EXPECT_FALSE(a_->Changing());
  }
}

TEST_F(GameBaseTest, NextGameTwiceInAFrameActivatesTheNextStepOnce) {
  InFrame([&] {
    a_->NextGame(nullptr, 0);
    a_->NextGame(nullptr, 0);
  });
  // A full second leaves time for a second switch to show, either as another enable of B or as C
  // coming on.
  world_.RunSeconds(1);
  EXPECT_TRUE(On(b_));
  EXPECT_EQ(b_->enables, 1);
  EXPECT_FALSE(On(c_)) << "the second call did not chain on";
}

TEST_F(GameBaseTest, ARootGivenWhileASwitchIsPendingBecomesItsTarget) {
  InFrame([&] { a_->NextGame(nullptr, 2); });
  world_.RunSeconds(1);
  InFrame([&] { a_->NextGame(c_->gameObject(), 0); });
  // By the end of these frames 30 + 1 + 2 = 33 of the 60 have passed, so a delay restarted at 0
  // would have switched already. The further second makes 63, just past the first call's 2 s.
  world_.RunFrames(2);
  EXPECT_TRUE(On(a_)) << "the pending switch keeps its own delay";
  EXPECT_FALSE(On(c_));
  world_.RunSeconds(1);
  EXPECT_TRUE(On(c_));
  EXPECT_FALSE(On(b_));
  EXPECT_FALSE(On(a_));
}

TEST_F(GameBaseTest, ASwitchResetsBothTimeScales) {
  engine::Time::SetTimeScale(0.5f);
  engine::TweenManager::SetTimeScale(0.2f);
  InFrame([&] { a_->NextGame(nullptr, 1); });
  // One game second at half speed takes 60 frames. Had the delay followed the tween scale of 0.2,
  // it would need 150 and run into the limit of 100.
  EXPECT_EQ(FramesUntil([&] { return On(b_); }, 100), 60) << "the delay runs in slowed game time";
  EXPECT_EQ(engine::TweenManager::TimeScale(), 1);
  world_.RunFrames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameBaseTest, AStepOnItsWayOutIgnoresTheOtherKindOfChange) {
  // A pending switch ignores NextScene.
  InFrame([&] { a_->NextGame(nullptr, 1); });
  InFrame([&] { a_->NextScene(EScene::Lobby, true); });
  // Past the 1 s delay but inside a 2 s fade, so a scene change wrongly begun would show as
  // darkness even before it loads.
  world_.RunSeconds(1.5f);
  EXPECT_TRUE(On(b_));
  EXPECT_FLOAT_EQ(Darkness(), 0);
  EXPECT_EQ(world_.Log().Count("LoadScene : "), 0);

  // A step leaving the scene ignores NextGame, and a second NextScene.
  InFrame([&] { b_->NextScene(EScene::Lobby, true); });
  InFrame([&] {
    b_->NextGame(nullptr, 0);
    b_->NextScene(EScene::Hospital, false);
  });
  // Halfway through the fade: a switch with no delay would have turned C on by now, and a load
  // without a fade would have taken these steps away.
  world_.RunSeconds(1);
  EXPECT_FALSE(On(c_));
  EXPECT_TRUE(On(b_));
  ASSERT_TRUE(world_.RunUntil([] { return Active() == "Lobby"; }, 3, "the lobby"));
  EXPECT_EQ(world_.Log().Count("LoadScene : "), 1);
}

TEST_F(GameBaseTest, ADroppedSwitchLeavesTheStepReadyForItsNextVisit) {
  using Drop = std::function<void(TestStep*)>;
  const struct {
    const char* name;
    bool askWhileOff;
    Drop drop;
  } cases[] = {
      {"switched off during the delay", false, [](TestStep* s) { s->gameObject()->SetActive(false); }},
      {"its parent switched off during the delay", false,
       [](TestStep* s) { s->transform()->Parent()->gameObject()->SetActive(false); }},
      {"asked while already off", true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* steps = a_->transform()->Parent()->gameObject();
    steps->SetActive(true);
    a_->gameObject()->SetActive(!c.askWhileOff);
    b_->gameObject()->SetActive(false);
    // The scale doubles as a marker, since a switch that ran would set it back to 1. It also
    // stretches the 0.5 s delay to 30 frames, so a drop after 5 falls inside it and the 2 s that
    // follow run past its end.
    engine::Time::SetTimeScale(0.5f);
    InFrame([&] { a_->NextGame(nullptr, 0.5f); });
    if (c.drop) {
      world_.RunFrames(5);
      c.drop(a_);
    }
    world_.RunSeconds(2);
    EXPECT_FALSE(On(b_)) << "the dropped switch activated nothing";
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "nor reset the time scales";
    EXPECT_FALSE(a_->Changing());

    // The cases switch off either the step or its parent, so both come back on. A guard left set
    // by the dropped switch would make the next call do nothing.
    steps->SetActive(true);
    a_->gameObject()->SetActive(true);  // the visit comes back to this step
    InFrame([&] { a_->NextGame(nullptr, 0); });
    world_.RunFrames(1);
    EXPECT_TRUE(On(b_)) << "the step hands over again";
  }
}

TEST_F(GameBaseTest, AStepDestroyedDuringTheDelaySwitchesNothing) {
  InFrame([&] { a_->NextGame(nullptr, 0.5f); });
  world_.RunFrames(3);
  engine::Destroy(a_->gameObject());
  // The a_ pointer must not be used from here on, so the checks go through B and the log.
  world_.RunSeconds(1);
  EXPECT_FALSE(On(b_));
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(GameBaseTest, NextGameWithNoStepToGoToDoesNothing) {
  InFrame([&] { c_->gameObject()->SetActive(true); });
  // C is the end of the chain: no root is passed and its nextGame is unset. The guard has to stay
  // clear, or the step could never change later.
  InFrame([&] { c_->NextGame(nullptr, 0); });
  world_.RunFrames(3);
  EXPECT_TRUE(On(c_));
  EXPECT_FALSE(c_->Changing());
  EXPECT_FALSE(world_.Log().HasErrors());
}

TEST_F(GameBaseTest, NextSceneFadesToBlackOverTwoSecondsThenLoads) {
  InFrame([&] { a_->NextScene(EScene::Lobby, true); });
  world_.RunSeconds(1);
  // The fade darkens by 1/60 a frame, so the margin of 0.05 allows three frames either way.
  EXPECT_NEAR(Darkness(), 0.5f, 0.05f);
  EXPECT_EQ(Active(), "Hospital");
  ASSERT_TRUE(world_.RunUntil([] { return Active() == "Lobby"; }, 1.5f, "the lobby"));
  EXPECT_GE(engine::Time::GameTime(), 2.0f);
  EXPECT_TRUE(world_.Log().Contains("LoadScene : Lobby"));
  EXPECT_FLOAT_EQ(Darkness(), 1) << "the overlay stays black through the load";
  EXPECT_EQ(world_.Log().Count("LoadScene : "), 1);
}

TEST_F(GameBaseTest, NextSceneWithoutAFadeLoadsAtOnce) {
  InFrame([&] { a_->NextScene(EScene::Lobby, false); });
  // No frame is run after the call's own, so the load has to be complete within it.
  EXPECT_EQ(Active(), "Lobby");
  EXPECT_FLOAT_EQ(Darkness(), 0);
}

// Another fade request during NextScene's fade drops its end action; the scene change must not
// be lost with it (only a load that someone else asked for meanwhile takes its place).
TEST_F(GameBaseTest, ASceneChangeSurvivesAnotherFadeReplacingItsEndAction) {
  const struct {
    const char* name;
    std::function<void()> request;
    const char* scene;
    float maxSeconds;
  } cases[] = {
      {"a fade back in", [] { Util::Instance()->FadeIn(1); }, "Lobby", 3},
      {"a fade out of its own", [] { Util::Instance()->FadeOut(0.5f, [] {}); }, "Lobby", 2},
      {"an exit fade that loads another scene",
       [] {
         Util::Instance()->FadeOut(0.5f, [] { SceneLoadManager::Instance()->LoadScene(EScene::Hospital); });
       },
       "Hospital", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The load removes the previous case's step, so each case builds its own. The instant fade-in
    // clears the darkness left behind, and emptying the log makes the count below this case's
    // alone.
    world_.LoadScene("Hospital");
    Util::Instance()->FadeIn(0);
    TestStep* step =
        Build(R"({"name": "Leaving", "components": [{"TestStep": {}}]})")->GetComponent<TestStep>();
    world_.Log().Clear();
    InFrame([&] { step->NextScene(EScene::Lobby, true); });
    // Half of the 2 s fade, so the request arrives while the end action is still waiting.
    world_.RunSeconds(1);
    InFrame(c.request);
    world_.RunSeconds(c.maxSeconds);
    EXPECT_EQ(Active(), c.scene);
    // In the last case Hospital is active from the start, so the name alone proves nothing; the
    // count of one shows that its load ran and Lobby's did not.
    EXPECT_EQ(world_.Log().Count("LoadScene : "), 1) << world_.Log().Dump();
    world_.RunSeconds(1);
    EXPECT_EQ(Active(), c.scene) << "no second load follows";
  }
}

TEST_F(GameBaseTest, TheOpeningFadeBeginsAFrameLaterOrAfterTheInterstitial) {
  const struct {
    const char* name;
    bool due;
    int framesToFade;
  } cases[] = {{"no interstitial due", false, 1}, {"an interstitial due", true, 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.due) {
      AdvanceClock(120);
    } else {
      AdmobController::ShowInterstitialAds();  // one was just shown
    }
    // Forgets the show made just above to use up the interstitial, so that only one asked for by
    // InterstitialWithFade is counted.
    plugin_->ClearCalls();
    Util::Instance()->FadeOut(0);
    int ended = 0;
    InFrame([&] { a_->InterstitialWithFade([&ended] { ++ended; }); });
    EXPECT_EQ(plugin_->CountOf("showInterstitial"), c.due ? 1 : 0);
    // With an interstitial the fade waits 60 frames, or 2 s, on top of the usual one.
    EXPECT_EQ(FramesUntil([] { return Darkness() < 1; }, 100), c.framesToFade);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(FramesUntil([&] { return ended > 0; }, 100), 29) << "a 1 s fade, its first step taken at once";
    EXPECT_FLOAT_EQ(Darkness(), 0);
    world_.RunFrames(5);
    EXPECT_EQ(ended, 1);
  }
}

}  // namespace
}  // namespace flowtest
