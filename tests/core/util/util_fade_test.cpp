// The screen fade: one reversible routine, the last end action, game time, scene loads.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core_util_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/render_pass.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"

namespace utiltest {
namespace {

// Drives the screen fade through FadeOut and FadeIn and reads its progress from the alpha of the
// overlay image, 0 for a clear screen and 1 for black. A request moves the alpha by game time from
// where it stands and calls its end action on arrival; a newer request takes over the running fade
// and drops the older action. The overlay and isFading belong to the one Util service, so later
// requests in a test start from what earlier ones left behind. Rendering, pointer hits, pauses and
// scene loads are checked against that same state.
float Darkness() { return Util::Instance()->fadeDarkObj->color.a; }

// Frames until `done` holds, at most `limit`; limit + 1 when it never does.
template <class F>
int FramesUntil(F done, int limit) {
  // The condition is tested before the step, so one that already holds gives 0 without running a
  // frame.
  for (int n = 0; n <= limit; ++n) {
    if (done()) return n;
    engine::World::Step();
  }
  return done() ? limit : limit + 1;
}

TEST_F(UtilTest, TheOverlayIsABlackOverlayCanvasUnderThePersistentService) {
  Util* util = Util::Instance();
  engine::GameObject* service = util->gameObject();
  EXPECT_EQ(service->Name(), "Util");
  EXPECT_TRUE(service->IsPersistent());
  EXPECT_EQ(Util::Instance(), util);

  engine::ui::Image* image = util->fadeDarkObj.Get();
  ASSERT_NE(image, nullptr);
  engine::GameObject* dark = image->gameObject();
  EXPECT_EQ(dark->Name(), "Dark Canvas");
  EXPECT_EQ(dark->transform()->Parent(), service->transform());
  auto* canvas = dark->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(canvas->sortingLayerName, "Default");
  EXPECT_EQ(canvas->sortingOrder, 50);
  // Without a raycaster the overlay takes no pointer hits, however dark it is.
  EXPECT_EQ(dark->GetComponent<engine::ui::UIRaycaster>(), nullptr);
  EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 0}));
  auto* rect = dark->GetComponent<engine::ui::UIRect>();
  ASSERT_NE(rect, nullptr);
  // Anchors at opposite corners and no extra size stretch the rect over the whole screen at any
  // resolution.
  EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(rect->SizeDelta(), (engine::Vec2{0, 0}));
}

TEST_F(UtilTest, TheOverlayDarkensTheWholeScreenBarsIncluded) {
  auto* camera = Make("Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::White();
  camera->viewportRect = {0.1f, 0, 0.8f, 1};  // letterboxed: black bars left and right
  Util* util = Util::Instance();
  Frames(1);
  auto at = [](const engine::Image& image, int x, int y) { return image.At(x, y); };

  engine::Image clear = engine::RenderWorldToImage(320, 180);
  EXPECT_EQ(at(clear, 160, 90), (engine::Rgba8{255, 255, 255, 255}));

  util->FadeOut(1);
  Frames(14);  // about half way
  engine::Image half = engine::RenderWorldToImage(320, 180);
  // Black of alpha a over white leaves 255 x (1 - a), about 127 at half way; the 2 allows for
  // rounding.
  EXPECT_NEAR(at(half, 160, 90).r, 255 * (1 - Darkness()), 2);
  // Without this the check above would also pass with no fade at all, as alpha 0 predicts plain
  // white.
  EXPECT_GT(Darkness(), 0.4f);

  util->FadeOut(0);  // the running fade takes the new speed at its next step
  Frames(1);
  engine::Image dark = engine::RenderWorldToImage(320, 180);
  // The bars are 0.1 x 320 = 32 pixels wide, so four of these points lie in them and (160, 90)
  // lies in the camera's picture.
  for (auto [x, y] : {std::pair{0, 0}, {319, 179}, {5, 90}, {160, 90}, {314, 0}})
    EXPECT_EQ(at(dark, x, y).r + at(dark, x, y).g + at(dark, x, y).b, 0) << x << ", " << y;
}

TEST_F(UtilTest, AnOpaqueOverlayNeverCountsAsUIUnderThePointer) {
  Util* util = Util::Instance();
  util->FadeOut(0);
  // A hit-testing canvas elsewhere on the screen shows that the test itself can say yes.
  engine::GameObject* panel = Make("Panel");
  panel->AddComponent<engine::ui::Canvas>();
  panel->AddComponent<engine::ui::UIRaycaster>();
  engine::GameObject* button = Make("Button", panel);
  auto* rect = button->AddComponent<engine::ui::UIRect>();
  // Anchors and pivot at 0 put the button's 100 x 100 square in the corner at the origin: (640,
  // 360) misses it and (50, 50) hits it.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({100, 100});
  button->AddComponent<engine::ui::Image>();

  engine::Input::MoveMouse({640, 360});
  Frames(1);
  EXPECT_EQ(Darkness(), 1.0f);
  EXPECT_FALSE(Util::IsPointerOverUIObject());
  engine::Input::MoveMouse({50, 50});
  Frames(1);
  EXPECT_TRUE(Util::IsPointerOverUIObject());
}

// The first fade is cut off half way, so its end action must never run, neither at the turn nor
// later.
TEST_F(UtilTest, AFadeTurnsBackFromWhereItIsAndOnlyTheLastEndActionRuns) {
  Util* util = Util::Instance();
  int first = 0, second = 0;
  util->FadeOut(1, [&] { ++first; });
  Frames(15);
  EXPECT_NEAR(Darkness(), 0.5f, 0.04f);
  util->FadeIn(1, [&] { ++second; });
  EXPECT_TRUE(util->isFading);
  // Only half the way is left, so a fade time of 1 s needs about 15 frames and not 30. The bounds
  // leave room for the frame in which the request counts its first step.
  const int frames = FramesUntil([&] { return second > 0; }, 30);
  EXPECT_GE(frames, 13);
  EXPECT_LE(frames, 16);
  EXPECT_EQ(Darkness(), 0.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(util->isFading);
  // Longer than a whole fade, so a late or repeated end action would show in the counts.
  Frames(40);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(UtilTest, AFadeThatHasNothingToDoEndsInsideTheRequest) {
  struct Case {
    const char* what;
    float timeScale;
    bool fadeOut;
    float fadeTime;
  };
  const Case cases[] = {
      {"fade in over a clear screen", 1, false, 1},
      {"fade out of no length", 1, true, 0},
      // An infinite speed times a paused frame's step of 0 must not make the alpha NaN and
      // leave the routine running for ever.
      {"fade out of no length while paused", 0, true, 0},
      {"fade out of a negative length", 1, true, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Util* util = Util::Instance();
    // The row before may have left the screen black; this clears it at once.
    util->FadeIn(0);
    SetTimeScale(c.timeScale);
    // A new time scale takes effect with the next frame, so one has to pass before the request for
    // the paused row to be paused.
    Frames(1);
    int ended = 0;
    if (c.fadeOut) {
      util->FadeOut(c.fadeTime, [&] { ++ended; });
    } else {
      util->FadeIn(c.fadeTime, [&] { ++ended; });
    }
    // No frame is stepped after the request, so a count of 1 means the end action ran inside the
    // call.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Darkness(), c.fadeOut ? 1.0f : 0.0f);
    EXPECT_FALSE(util->isFading);
    SetTimeScale(1);
  }
  // A negative fade time acts like 0 but is reported in the log.
  EXPECT_TRUE(Logged("fade time -2"));
}

TEST_F(UtilTest, AnEndActionMayStartTheNextFade) {
  Util* util = Util::Instance();
  std::vector<std::string> order;
  util->FadeOut(0.2f, [&] {
    order.push_back("out");
    // Requested while the first fade is still ending. That ending must not overwrite the new
    // fade's state, or "in" would never be recorded.
    util->FadeIn(0.2f, [&] { order.push_back("in"); });
  });
  FramesUntil([&] { return order.size() == 2; }, 30);
  EXPECT_EQ(order, (std::vector<std::string>{"out", "in"}));
  EXPECT_EQ(Darkness(), 0.0f);
  EXPECT_FALSE(util->isFading);
}

// Fades, the service's delays and a step's DelaySec-style delay, at several time scales.
class TimeScaleTest : public UtilTest, public ::testing::WithParamInterface<float> {};

TEST_P(TimeScaleTest, FadesAndDelaysCountGameTime) {
  const float scale = GetParam();
  Util* util = Util::Instance();
  engine::GameObject* stepObject = Make("Step");
  auto* step = stepObject->AddComponent<Step>();
  // Set before the frame that makes the requests, so that frame already counts at the new scale.
  SetTimeScale(scale);

  int faded = 0, delayed = 0, stepDelayed = 0;
  RunInFrame([&] {
    util->FadeOut(1, [&] { ++faded; });
    util->DelayCallback(1, [&] { ++delayed; });
    step->StartRoutine(Util::DelayCallbackCoroutine(1, [&] { ++stepDelayed; }));
  });

  if (scale == 0) {
    Frames(90);
    // The fade's first step ran inside the request, but with a paused frame's step of 0, so the
    // alpha has not moved.
    EXPECT_EQ(Darkness(), 0.0f);
    EXPECT_EQ(faded + delayed + stepDelayed, 0);
    // Time runs again: both go on from where they stood.
    SetTimeScale(1);
    // 29 frames are just short of the second that the delays wait for; the next two take them past
    // it.
    Frames(29);
    EXPECT_EQ(delayed + stepDelayed, 0);
    Frames(2);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(stepDelayed, 1);
    EXPECT_EQ(faded, 1);
    return;
  }
  // The delays resume on the frame that completes a second of game time; the fade's first step
  // ran inside the request with the frame's step, so it is a frame ahead.
  const int expected = static_cast<int>(std::ceil(30 / scale));
  // At scale 1 this is 28 frames; with the step inside the request the fade has made 29, so the
  // alpha is 29/30. At scale 2 it is 13 + 1 = 14 steps of 2/30, so 28/30.
  Frames(expected - 2);
  EXPECT_EQ(faded + delayed + stepDelayed, 0);
  EXPECT_NEAR(Darkness(), (expected - 1) * scale / 30, 1e-4f);
  // The fade may arrive on this frame, one ahead of the delays, so only the delays are checked
  // here.
  Frames(1);
  EXPECT_EQ(delayed + stepDelayed, 0);
  Frames(1);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(stepDelayed, 1);
  EXPECT_EQ(faded, 1);
  EXPECT_EQ(Darkness(), 1.0f);
}

// 0 takes the paused branch; 1 and 2 share the frame arithmetic, with 30 and 15 frames to the
// second.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest, ::testing::Values(0.0f, 1.0f, 2.0f));

TEST_F(UtilTest, AFadeStoppedWithItsObjectDoesNotHoldUpTheNext) {
  Util* util = Util::Instance();
  util->FadeOut(1);
  Frames(5);
  util->gameObject()->SetActive(false);
  // Deactivating the object stops the routine, and the flag has to drop with it at once, before
  // another frame.
  EXPECT_FALSE(util->isFading);
  util->gameObject()->SetActive(true);
  int ended = 0;
  // Starts from the part of the way that the stopped fade had covered, so it ends well within the
  // ten frames allowed.
  util->FadeIn(0.1f, [&] { ++ended; });
  FramesUntil([&] { return ended > 0; }, 10);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Darkness(), 0.0f);
}

// Writes two one-object scenes into a directory of its own and makes that the content root, so
// that LoadScene finds them by name. The earlier roots are put back afterwards.
class SceneLoadTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    roots_ = engine::Resources::ContentRoots();
    // The process id keeps test processes that run at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("hp-core-util-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "scenes");
    for (const char* name : {"First", "Second"}) {
      // Gives the root object the scene's name plus "Root", for example FirstRoot. The stream is a
      // temporary, so the file is closed at the end of the statement, before a test loads it.
      std::ofstream(dir_ / "scenes" / (std::string(name) + ".json"))
          << R"({"objects": [{"name": ")" << name << R"(Root"}]})";
    }
    engine::Resources::SetContentRoots({dir_});
  }
  void TearDown() override {
    // The world is reset first, while the content roots and the scene files are still in place.
    UtilTest::TearDown();
    engine::Resources::SetContentRoots(roots_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::vector<std::filesystem::path> roots_;
  std::filesystem::path dir_;
};

TEST_F(SceneLoadTest, TheScreenStaysBlackThroughALoadUntilTheNextSceneFadesIn) {
  engine::SceneManager::LoadScene("First");
  Frames(1);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "First");
  Util* util = Util::Instance();
  int delayed = 0;
  // 3 s are 90 frames and the fade to black takes 60, so this delay is still waiting when the
  // first scene goes.
  util->DelayCallback(3, [&] { ++delayed; });
  util->FadeOut(2, [] { engine::SceneManager::LoadScene("Second"); });
  FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "Second"; }, 70);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
  EXPECT_EQ(engine::GameObject::Find("FirstRoot"), nullptr);
  EXPECT_EQ(Util::Instance(), util);
  Frames(10);
  // Ten frames into the new scene nothing has asked for a fade in, so the screen must still be
  // fully black.
  EXPECT_EQ(Darkness(), 1.0f);

  int cleared = 0;
  util->FadeIn(1, [&] { ++cleared; });
  Frames(15);
  EXPECT_NEAR(Darkness(), 0.5f, 0.04f);
  // Black to clear adds about 30 frames to the 60 of the fade out and the 10 in between, which
  // takes the total past the delay's 90.
  FramesUntil([&] { return cleared > 0; }, 20);
  EXPECT_EQ(Darkness(), 0.0f);
  EXPECT_EQ(delayed, 1);  // the service's own delay outlived the load
}

}  // namespace
}  // namespace utiltest
