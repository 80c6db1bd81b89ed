// The shared harness itself: its frames, its pointer in world coordinates, its recorders. Other
// modules' tests lean on these, so a fault here would hide faults there.
#include "harness/headless_world.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Input;
using engine::Vec2;

namespace {

// Writes what the pointer did each frame, in world coordinates, as the game would read it.
class PointerLog : public engine::Component {
 public:
  struct Frame {
    char state;  // D down, H held, U up, - nothing
    Vec2 world;
  };
  std::vector<Frame> frames;

  std::string States() const {
    std::string s;
    for (const Frame& f : frames) s += f.state;
    return s;
  }

 protected:
  // Runs once a frame. The mouse is asked first, and the fingers count when no mouse is present;
  // with neither, the entry is '-'. The main camera does the conversion, so it has to exist before
  // the first update.
  void OnUpdate() override {
    Vec2 screen;
    char state = '-';
    if (Input::MousePresent()) {
      // Down is asked before held, so a frame that reports both logs D; up comes last and shows
      // when the button is neither newly down nor held.
      state = Input::GetMouseButtonDown(0) ? 'D' : Input::GetMouseButton(0) ? 'H' : Input::GetMouseButtonUp(0) ? 'U' : '-';
      screen = Input::MousePosition();
    } else if (Input::TouchCount() > 0) {
      const engine::Touch t = Input::GetTouch(0);
      state = t.phase == engine::TouchPhase::Began   ? 'D'
              : t.phase == engine::TouchPhase::Ended ? 'U'
                                                     : 'H';
      screen = t.position;
    }
    const engine::Vec3 w = engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    frames.push_back({state, {w.x, w.y}});
  }
};

class Harness : public ::testing::Test {
 protected:
  // The order matters: the camera must be in the world before RunFrames lets the log convert its
  // first point, and the log is emptied afterwards so that a test's gesture starts at frames[0].
  void SetUp() override {
    // Off-centre and zoomed, so a conversion that ignores the camera shows.
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({2, -1, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 3;
    log_ = engine::GameObject::Create("pointer")->AddComponent<PointerLog>();
    world_.RunFrames(1);  // the log's first update
    log_->frames.clear();
  }
  harness::HeadlessWorld world_;
  // Owned by its game object in world_, so it is good as long as that object lives.
  PointerLog* log_ = nullptr;
};

// The points went from world to screen and back, so they are compared within a thousandth of a
// unit and not exactly.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

TEST_F(Harness, TapPressesAndReleasesAtTheWorldPoint) {
  world_.Tap({3.5f, 0.25f});
  ASSERT_EQ(log_->States(), "DU");
  ExpectNear(log_->frames[0].world, {3.5f, 0.25f}, "press");
  ExpectNear(log_->frames[1].world, {3.5f, 0.25f}, "release");
}

TEST_F(Harness, DragMovesEvenlyAlongThePathByLength) {
  // Two legs of lengths 3 and 1 over 4 frames: one unit a frame, turning the corner on frame 3.
  world_.Drag({{0, 0}, {3, 0}, {3, 1}}, 4);
  ASSERT_EQ(log_->States(), "DHHHHU");
  // Press at the start, four moves, then a release that repeats the last point. The path is 4
  // long, so each move covers 4 / 4 = 1 unit and the third lands on the corner.
  const Vec2 expected[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 1}};
  for (size_t i = 0; i < 6; ++i) ExpectNear(log_->frames[i].world, expected[i], std::to_string(i).c_str());
}

// A single point makes a path of length zero, with no distance to share out; the three frames must
// still pass as held ones.
TEST_F(Harness, DragWithOnePointHoldsStill) {
  world_.Drag({{1, 1}}, 3);
  EXPECT_EQ(log_->States(), "DHHHU");
  for (const auto& f : log_->frames) ExpectNear(f.world, {1, 1}, "still");
}

TEST_F(Harness, HoldCountsThePressFrameInItsSeconds) {
  world_.Hold({0, 0}, 1.0f);
  // At 30 frames a second, 1.0 s is 30 frames: the press and 29 held. The release takes a frame of
  // its own, the 31st.
  EXPECT_EQ(log_->States(), "D" + std::string(29, 'H') + "U");
}

TEST_F(Harness, TouchPointerUsesTheFirstFingerAndNoMouse) {
  world_.UsePointer(harness::Pointer::Touch);
  world_.Drag({{-1, 0}, {1, 0}}, 2);
  EXPECT_FALSE(Input::MousePresent());
  ASSERT_EQ(log_->States(), "DHHU");
  ExpectNear(log_->frames[2].world, {1, 0}, "moved");
  ExpectNear(log_->frames[3].world, {1, 0}, "lifted where it was");
}

// RunSeconds counts scaled time. At scale 1 a second takes 30 frames; at 0.5 each frame adds half
// as much, so the same second takes 60.
TEST_F(Harness, RunSecondsFollowsTheTimeScale) {
  const int start = engine::Time::FrameCount();
  world_.RunSeconds(1.0f);
  EXPECT_EQ(engine::Time::FrameCount() - start, 30);
  engine::Time::SetTimeScale(0.5f);
  world_.RunFrames(1);  // the scale takes effect from the next frame
  const int mid = engine::Time::FrameCount();
  world_.RunSeconds(1.0f);
  EXPECT_EQ(engine::Time::FrameCount() - mid, 60);
}

TEST_F(Harness, RunUntilReturnsOnceTheConditionHoldsAndFailsTheTestOnTimeOut) {
  const int start = engine::Time::FrameCount();
  EXPECT_TRUE(world_.RunUntil([&] { return engine::Time::FrameCount() - start >= 5; }, 1.0f));
  // Exactly five: no extra frame runs once the condition is true.
  EXPECT_EQ(engine::Time::FrameCount() - start, 5);
  // The macro catches the failure that RunUntil reports, so this passes if one non-fatal failure
  // with this text turns up and fails if there is none.
  EXPECT_NONFATAL_FAILURE(world_.RunUntil([] { return false; }, 0.5f, "the impossible"),
                          "waiting for the impossible");
}

// The scopes end the first world before the second is built, so the second sequence has to come
// from seeding again and not from running on.
TEST(HarnessWorld, TheSameSeedGivesTheSameRandomNumbers) {
  harness::HeadlessWorldOptions options;
  options.seed = 99;
  std::vector<int> first, second;
  {
    harness::HeadlessWorld world(options);
    for (int i = 0; i < 8; ++i) first.push_back(engine::random::Range(0, 1000));
  }
  {
    harness::HeadlessWorld world(options);
    for (int i = 0; i < 8; ++i) second.push_back(engine::random::Range(0, 1000));
  }
  EXPECT_EQ(first, second);
}

TEST(HarnessWorld, EachWorldStartsClean) {
  {
    harness::HeadlessWorld world;
    engine::GameObject::Create("left over");
    Input::PressMouse({1, 1});
    engine::Time::SetTimeScale(0);
    world.RunFrames(3);
  }
  harness::HeadlessWorld world;
  EXPECT_EQ(engine::World::ObjectCount(), 0u);
  EXPECT_EQ(engine::Time::FrameCount(), 0);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  world.RunFrames(1);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(HarnessWorld, RecordersSeeLogLinesAndSounds) {
  harness::HeadlessWorld world;
  engine::LogWarning("the {} is missing", "clip");
  engine::LogError("the {} broke", "sprite");
  EXPECT_TRUE(world.Log().HasErrors());
  EXPECT_EQ(world.Log().Count("missing"), 1);
  // With a level given, Count leaves out lines of other levels: this text came as a warning.
  EXPECT_EQ(world.Log().Count("missing", engine::LogLevel::Error), 0);
  EXPECT_EQ(world.Log().Find("broke").value_or(""), "the sprite broke");
  world.Log().Clear();
  EXPECT_FALSE(world.Log().HasErrors());

  const float samples[] = {0.1f, -0.1f, 0.2f};
  engine::Mixer::Main().Play(engine::AudioClip::FromSamples("beep", samples, 1));
  world.RunFrames(1);
  EXPECT_EQ(world.Sounds().Played(), std::vector<std::string>{"beep"});
  EXPECT_TRUE(world.Sounds().WasPlayed("beep"));
  EXPECT_FALSE(world.Sounds().WasPlayed("boop"));
}

// ---- one reset of the process-wide state: a fresh launch, a relaunch ----

#include "engine/native/bridge.h"
#include "engine/native/fake_plugin.h"
#include "engine/prefs.h"
#include "harness/process_reset.h"
#include "harness/scratch_dir.h"

namespace {

TEST(ProcessReset, FreshLaunchForgetsEverythingAndARelaunchKeepsWhatThePhoneKeeps) {
  harness::ScratchDir prefs("hp-process-reset");
  std::vector<harness::Launch> seen;
  int selected = 3;  // a game module's static, say the chosen character
  // The callback holds references to two locals, so it must be removed before the test returns.
  harness::AddProcessReset("chosen character", [&](harness::Launch launch) {
    seen.push_back(launch);
    selected = 0;
  });

  struct Case {
    harness::Launch launch;
    bool prefsKept;
  } cases[] = {{harness::Launch::Relaunch, true}, {harness::Launch::Fresh, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launch == harness::Launch::Fresh ? "fresh" : "relaunch");
    {
      harness::HeadlessWorld world;
      engine::Prefs::SetDirectory(prefs);
      engine::Prefs::Shared().SetInt("language_prefs", 1);
      engine::GameObject::Create("Left over");
      engine::Input::SetPointerCaptured(true);
      engine::native::FakePlugin::InstallFor({"com.example.Util"});
      selected = 3;
      world.RunFrames(1);
    }
    harness::ResetProcessState({c.launch, prefs.Path()});
    std::vector<engine::GameObject*> roots;
    engine::World::Roots(roots);
    EXPECT_TRUE(roots.empty());
    EXPECT_FALSE(engine::Input::IsPointerCaptured());
    EXPECT_EQ(engine::native::Bridge::Find("com.example.Util"), nullptr);
    EXPECT_EQ(selected, 0);
    // The second pass writes the key again, so its absence after a fresh launch is the reset's
    // doing.
    EXPECT_EQ(engine::Prefs::Shared().HasKey("language_prefs"), c.prefsKept);
  }
  // Two worlds were built and ended as well, yet the list has two entries: building and ending a
  // world does not run the callback.
  EXPECT_EQ(seen, (std::vector<harness::Launch>{harness::Launch::Relaunch, harness::Launch::Fresh}));
  harness::RemoveProcessReset("chosen character");
  // If the callback were still registered, this call would add a third entry.
  harness::ResetProcessState();
  EXPECT_EQ(seen.size(), 2u) << "removed resets no longer run";
}

}  // namespace
