// The frame loop and the backends: exact headless frames, quitting, screenshots, the modules'
// per-frame work, and the SDL backend's window and events under the dummy video driver.
#include "engine/platform/engine.h"

#include "engine/audio/audio_settings.h"
#include "engine/audio/mixer.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/platform/application.h"
#include "engine/platform/backend.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/world.h"
#include "harness/log_recorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace engine;

namespace {

// Runs a function in its OnUpdate each frame.
class Probe : public Component {
 public:
  // May be left empty, since a test sets it only after AddComponent has returned. Calling an empty
  // std::function throws, hence the check in OnUpdate.
  std::function<void()> onUpdate;

 protected:
  void OnUpdate() override {
    if (onUpdate) onUpdate();
  }
};

std::filesystem::path OutputDir() {
  std::filesystem::path dir = std::filesystem::path(HP_TEST_OUTPUT_DIR);
  std::filesystem::create_directories(dir);
  return dir;
}

// Counts the frames that paint it.
class PaintCounter : public Renderer {
 public:
  // Mutable because Draw is const but still has to count.
  mutable int paints = 0;
  Bounds WorldBounds() const override { return {transform()->Position(), {1, 1, 0}}; }
  void Draw(const RenderContext&) const override { ++paints; }
};

EngineOptions Headless() {
  EngineOptions o;
  o.headless = true;
  o.seed = 7;
  return o;
}

class EngineLoop : public ::testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test early, and also after tests that shut the engine down
  // themselves, so Shutdown has to accept a second call. The quit request is held by Application,
  // not by engine_, and is cleared so that it does not carry over into the next test.
  void TearDown() override {
    engine_.Shutdown();
    Application::ClearQuitRequest();
  }
  // Declared before engine_, so it is built first and destroyed last and is still there while the
  // engine is torn down.
  harness::LogRecorder log_;
  Engine engine_;
};

}  // namespace

TEST_F(EngineLoop, HeadlessFramesAreExactSteps) {
  ASSERT_TRUE(engine_.Start(Headless()));
  EXPECT_TRUE(engine_.GetBackend()->IsHeadless());
  EXPECT_EQ(engine_.Run(90), 0);
  EXPECT_EQ(engine_.FramesRun(), 90);
  EXPECT_EQ(Time::FrameCount(), 90);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 30);
  // 90 frames of 1/30 s make 3 seconds, however long the run really took.
  EXPECT_NEAR(Time::UnscaledTime(), 3.0, 1e-4);
  // No sound device headless: the frame loop moved the audio clock by the same steps.
  EXPECT_FALSE(Mixer::Main().HasDevice());
  EXPECT_NEAR(AudioSettings::DspTime(), 3.0, 1e-3);
}

TEST_F(EngineLoop, QuitEndsTheLoopAfterTheFrameThatAsked) {
  ASSERT_TRUE(engine_.Start(Headless()));
  auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
  int updates = 0;
  // The lambda holds a reference to a local that is gone by the time TearDown runs, so no frame
  // may run after the test body ends.
  probe->onUpdate = [&] {
    if (++updates == 3) Application::Quit();
  };
  // Without a frame count, Run goes on until a quit is asked for. The third frame is still
  // finished and counted, and a quit is a normal end with code 0.
  EXPECT_EQ(engine_.Run(), 0);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(engine_.FramesRun(), 3);
}

TEST_F(EngineLoop, EveryModulesFrameWorkIsInstalled) {
  ASSERT_TRUE(engine_.Start(Headless()));
  // Input queued before a frame reaches that frame's updates.
  auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
  bool sawPress = false;
  // Latches the press, because GetMouseButtonDown is true only in the frame where the button goes
  // down.
  probe->onUpdate = [&] { sawPress = sawPress || Input::GetMouseButtonDown(0); };
  engine_.RunFrame();
  Input::PressMouse({10, 10});
  engine_.RunFrame();
  EXPECT_TRUE(sawPress);

  // Tweens step with the frames.
  Transform* t = probe->transform();
  tween::Move(t, {3, 0, 0}, 1.0f);
  // 15 frames are 0.5 s, half of the one-second move. The wide bounds leave room for easing; 20
  // more frames bring it to about 1.17 s, past the end, where the target must be hit.
  engine_.Run(15);
  EXPECT_GT(t->Position().x, 0.5f);
  EXPECT_LT(t->Position().x, 2.5f);
  engine_.Run(20);
  EXPECT_FLOAT_EQ(t->Position().x, 3.0f);

  // The render pass draws into the backend's painter and keeps the screen size with it.
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
}

TEST_F(EngineLoop, TheLastFrameIsSavedAsAScreenshot) {
  ASSERT_TRUE(engine_.Start(Headless()));
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->backgroundColor = Color::FromBytes(10, 200, 30);
  const auto file = OutputDir() / "engine_last_frame.png";
  // A picture left by an earlier run would let the load below succeed even if nothing was saved.
  std::filesystem::remove(file);
  engine_.SetScreenshotPath(file);
  EXPECT_EQ(engine_.Run(3), 0);
  auto image = Image::Load(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
  // The centre pixel. Nothing else is in the scene, so it must be the camera's background colour
  // exactly, and opaque.
  EXPECT_EQ(image->At(640, 360), (Rgba8{10, 200, 30, 255}));
}

TEST_F(EngineLoop, HeadlessFramesArePaintedOnlyWhenSaved) {
  struct Case {
    const char* what;
    bool screenshot;
    int quitAfter;  // 0: run all 5 frames
    int paints;
  };
  const Case cases[] = {
      {"no screenshot", false, 0, 0},
      {"the last of five frames", true, 0, 1},
      {"a quit in the third frame", true, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(engine_.Start(Headless()));
    GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->SetTag("MainCamera");
    auto* counter = GameObject::Create("counted")->AddComponent<PaintCounter>();
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    int updates = 0;
    probe->onUpdate = [&] {
      // The counter is raised before the comparison, so it is at least 1 and a quitAfter of 0
      // never matches.
      if (++updates == c.quitAfter) Application::Quit();
    };
    const auto file = OutputDir() / "engine_painted_frames.png";
    std::filesystem::remove(file);
    // Set in every round, as the same engine is used again; an empty path means no screenshot.
    engine_.SetScreenshotPath(c.screenshot ? file : std::filesystem::path());
    EXPECT_EQ(engine_.Run(5), 0);
    // The counter belongs to the world, so it has to be read before Shutdown destroys the objects.
    // In the quit case the one paint is that of the third frame, which turned out to be the last.
    EXPECT_EQ(counter->paints, c.paints);
    EXPECT_EQ(std::filesystem::exists(file), c.screenshot);
    // TearDown comes only after the whole loop, so each round clears up for the next Start. A quit
    // request left standing would reach the next round.
    engine_.Shutdown();
    Application::ClearQuitRequest();
  }
}

TEST_F(EngineLoop, AScreenshotThatCannotBeWrittenIsExitCodeOne) {
  ASSERT_TRUE(engine_.Start(Headless()));
  // Folders cannot be created under /proc, so the write fails even if the writer makes missing
  // parent folders.
  engine_.SetScreenshotPath("/proc/no-such-place/shot.png");
  EXPECT_EQ(engine_.Run(1), 1);
  EXPECT_TRUE(log_.HasErrors());
}

TEST_F(EngineLoop, AMissingStartSceneIsRefusedWithALogLine) {
  EngineOptions o = Headless();
  o.startScene = "NoSuchSceneAnywhere";
  EXPECT_FALSE(engine_.Start(o));
  EXPECT_FALSE(engine_.IsRunning());
  EXPECT_TRUE(log_.Contains("NoSuchSceneAnywhere", LogLevel::Error));
}

TEST_F(EngineLoop, TheNativeStandInAnswersWhileTheEngineRuns) {
  ASSERT_TRUE(engine_.Start(Headless()));
  EXPECT_NE(native::Bridge::Find(native::kUtilClass), nullptr);
  EXPECT_NE(native::Bridge::Find(native::kAdManagerClass), nullptr);
  engine_.Shutdown();
  EXPECT_EQ(native::Bridge::Find(native::kUtilClass), nullptr);
  EXPECT_EQ(native::Bridge::Find(native::kAdManagerClass), nullptr);
}

TEST_F(EngineLoop, ShutdownDestroysTheWorldWhileTheModulesStillWork) {
  ASSERT_TRUE(engine_.Start(Headless()));
  GameObject::Create("kept");
  engine_.Run(2);
  EXPECT_GT(World::ObjectCount(), 0u);
  engine_.Shutdown();
  EXPECT_EQ(World::ObjectCount(), 0u);
  EXPECT_FALSE(engine_.IsRunning());
  EXPECT_EQ(engine_.Run(5), 1) << "nothing to run once shut down";
  // Starting again after a shut-down works from a clean slate.
  ASSERT_TRUE(engine_.Start(Headless()));
  EXPECT_EQ(engine_.Run(2), 0);
  // Two, not four: the frames run before the shut-down are not carried over.
  EXPECT_EQ(Time::FrameCount(), 2);
}

// ---- the SDL backend, on the dummy video driver (no display needed) ----

TEST(SdlBackend, OpensAWindowWithASoftwareFallbackAndClosesCleanly) {
  harness::LogRecorder log;
  auto backend = CreateSdlBackend();
  BackendOptions options;
  options.width = 640;
  options.height = 360;
  ASSERT_TRUE(backend->Open(options)) << log.Dump();
  EXPECT_FALSE(backend->IsHeadless());
  ASSERT_NE(backend->GetPainter(), nullptr);
  EXPECT_EQ(backend->GetPainter()->Width(), 640);
  EXPECT_EQ(backend->GetPainter()->Height(), 360);
  // There is no earlier frame to measure from, so the step is the nominal period.
  EXPECT_NEAR(backend->BeginFrame(), 1.0f / Time::TargetFrameRate(), 1e-4) << "the first frame is one period";
  backend->Close();
  backend->Close();  // twice is harmless
  EXPECT_EQ(backend->GetPainter(), nullptr);
}

// Sizes are whole steps of 16x9, limited by the tighter side. For 1366x705, 705 / 9 gives 78
// steps, hence 1248x702; for 1023x700, 1023 / 16 gives 63, hence 1008x567. The 320x180 minimum
// wins over the area, so 200x100 gets a window larger than itself.
TEST(SdlBackend, WindowSizeIsTheLargest16By9ThatFitsTheUsableArea) {
  struct Case {
    WindowSize usable, largest, expected;
  } cases[] = {
      {{1920, 1040}, {1280, 720}, {1280, 720}},  // a big display: the largest asked for
      {{1280, 720}, {1280, 720}, {1280, 720}},
      {{1024, 738}, {1280, 720}, {1024, 576}},   // 1024x768 less a task bar
      {{1366, 705}, {1280, 720}, {1248, 702}},   // too short for 720 rows
      {{800, 1280}, {1280, 720}, {800, 450}},    // a display standing up
      {{1023, 700}, {1280, 720}, {1008, 567}},   // whole 16x9 steps, never past the area
      {{200, 100}, {1280, 720}, {320, 180}},     // the window's minimum
      {{1920, 1080}, {640, 360}, {640, 360}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowSizeFor(c.usable, c.largest), c.expected) << c.usable.width << "x" << c.usable.height;
  }
}

// The dummy driver's display is 1024x768: a 1280x720 window would run off it.
TEST(SdlBackend, TheWindowOpensWithinTheDisplay) {
  harness::LogRecorder log;
  auto backend = CreateSdlBackend();
  ASSERT_TRUE(backend->Open(BackendOptions{})) << log.Dump();
  SDL_Rect usable{};
  // Asked between Open and Close, because SDL answers display queries only while its video
  // subsystem is running.
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const WindowSize expected = WindowSizeFor({usable.w, usable.h}, {1280, 720});
  EXPECT_EQ(backend->GetPainter()->Width(), expected.width);
  EXPECT_EQ(backend->GetPainter()->Height(), expected.height);
  EXPECT_LE(expected.width, usable.w);
  backend->Close();
}

TEST(SdlBackend, EventsBecomeNextFramesInputAndClosingTheWindowAsksToQuit) {
  harness::LogRecorder log;
  // Input is shared by the whole test program, so it is reset here and again at the end, where the
  // button is still held down.
  Input::Reset();
  auto backend = CreateSdlBackend();
  BackendOptions options;
  options.width = 640;
  options.height = 360;
  ASSERT_TRUE(backend->Open(options)) << log.Dump();
  // Flushing drops only what is already in SDL's queue, so pending events are pumped into it
  // first.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 10;
  press.button.y = 20;
  ASSERT_EQ(SDL_PushEvent(&press), 1);
  backend->PollEvents();
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "nothing changes before the frame begins";
  // PollEvents only queues the press; this is the step that makes it visible to the game.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // SDL counts y down from the top and Input counts it up from the bottom: 360 - 20 = 340.
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 340));
  EXPECT_FALSE(backend->QuitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend->PollEvents();
  EXPECT_TRUE(backend->QuitRequested());
  backend->Close();
  Input::Reset();
}
