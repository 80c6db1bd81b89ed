/*
 * Runs the engine without a window, frame by frame on the calling thread, and feeds it pointer
 * input. The constructor resets the engine's global state, then sets up content, types, phases and
 * screen; the destructor resets it again. Pointer methods turn world points into screen points,
 * hand them to the input system and run a frame so that the game sees each step. Waits and loads
 * that fail are reported as test failures with the log attached.
 */
#include "harness/headless_world.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/modules.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/pointer_router.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace harness {

using engine::Vec2;

namespace {

// Runs at both ends of a HeadlessWorld's life, because this state is global: two of them alive at
// once would wipe each other's.
void ResetEverything() {
  engine::World::Reset();
  engine::Input::Reset();
  engine::ui::PointerRouter::Reset();
  engine::TweenManager::Reset();
  engine::Mixer::Main().Reset();
  engine::Application::ClearQuitRequest();
  engine::RenderPass::SetPainter(nullptr);
}

}  // namespace

HeadlessWorld::HeadlessWorld(HeadlessWorldOptions options)
    : options_(std::move(options)), log_(options_.silenceLog) {
  // `log_` is already recording here, so lines logged by the reset and the set-up below are kept
  // too.
  ResetEverything();
  sounds_ = std::make_unique<SoundRecorder>();
  engine::random::Seed(options_.seed);
  engine::Resources::SetContentRoots(options_.contentRoots.empty()
                                         ? std::vector<std::filesystem::path>{HP_CONTENT_DIR, HP_GENERATED_DIR}
                                         : options_.contentRoots);
  engine::RegisterEngineTypes();
  if (options_.registerTypes) options_.registerTypes();
  engine::InstallEnginePhases();
  engine::Screen::SetSize(options_.width, options_.height);
  if (options_.drawEachFrame) {
    painter_ = engine::Painter::CreateOffscreen(options_.width, options_.height);
    if (!painter_) ADD_FAILURE() << "no software painter for " << options_.width << "x" << options_.height;
    engine::RenderPass::SetPainter(painter_.get());
  }
}

HeadlessWorld::~HeadlessWorld() {
  // The reset takes the painter out of the render pass before `painter_` is freed, so the pass is
  // not left with a dangling pointer.
  ResetEverything();
  sounds_.reset();
  painter_.reset();
  engine::Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
}

void HeadlessWorld::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::InstallEnginePhases();  // a test may have reset the world in between
    engine::World::Step();
  }
}

void HeadlessWorld::RunSeconds(float seconds) {
  // Game time gained per frame: at a 1/30 s step and time scale 0.5, one second takes 60 frames.
  const float step = engine::Time::FixedStep() * engine::Time::TimeScale();
  if (!(step > 0)) {
    ADD_FAILURE() << "RunSeconds(" << seconds << ") with the time scale at 0: game time does not move";
    RunFrames(1);
    return;
  }
  // A hair under whole frames: 1.0 s at 1/30 is 30 frames, not 31 from rounding.
  RunFrames(std::max(1, int(std::ceil(seconds / step - 1e-3f))));
}

// The condition is tested before the first frame, so one that already holds costs none, and again
// after the last frame before time runs out. The limit counts unscaled time, so slowing the game
// does not stretch it.
bool HeadlessWorld::RunUntil(const std::function<bool()>& condition, float maxSeconds, std::string_view what) {
  const float start = engine::Time::UnscaledTime();
  while (!condition()) {
    if (engine::Time::UnscaledTime() - start >= maxSeconds) {
      ADD_FAILURE() << "timed out after " << maxSeconds << " s waiting for " << what << "\nlog:\n" << log_.Dump();
      return false;
    }
    RunFrames(1);
  }
  return true;
}

// For conditions met by other threads, such as an HTTP reply: the limit is real time, and the
// short sleep per frame leaves those threads room to work.
bool HeadlessWorld::PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallLimit,
                              std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + wallLimit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "timed out after " << wallLimit.count() << " ms of real time waiting for " << what << "\nlog:\n"
                    << log_.Dump();
      return false;
    }
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool HeadlessWorld::LoadScene(const std::string& name) {
  engine::SceneManager::LoadScene(name);
  RunFrames(1);
  if (engine::SceneManager::ActiveSceneName() != name) {
    ADD_FAILURE() << "scene \"" << name << "\" did not load\nlog:\n" << log_.Dump();
    return false;
  }
  return true;
}

// Switch only while nothing is pressed: PointerUp goes by the current choice, so a press begun
// with the mouse would end as a touch.
void HeadlessWorld::UsePointer(Pointer pointer) {
  pointer_ = pointer;
  engine::Input::SetMousePresent(pointer == Pointer::Mouse);
}

// Aims at the z = 0 plane. Without a camera the failure is recorded and the result is (0, 0), so
// the caller's press still goes out there.
Vec2 HeadlessWorld::ToScreen(Vec2 world) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    ADD_FAILURE() << "no main camera to aim the pointer with";
    return {};
  }
  const engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

void HeadlessWorld::PointerDown(Vec2 screen) {
  // Kept for PointerUp, which is given no position of its own.
  lastScreen_ = screen;
  if (pointer_ == Pointer::Mouse) {
    engine::Input::MoveMouse(screen);
    engine::Input::PressMouse(screen);
  } else {
    engine::Input::BeginTouch(0, screen);
  }
}

void HeadlessWorld::PointerMove(Vec2 screen) {
  lastScreen_ = screen;
  if (pointer_ == Pointer::Mouse) {
    engine::Input::MoveMouse(screen);
  } else {
    engine::Input::MoveTouch(0, screen);
  }
}

void HeadlessWorld::PointerUp() {
  if (pointer_ == Pointer::Mouse) {
    engine::Input::ReleaseMouse(lastScreen_);
  } else {
    engine::Input::EndTouch(0, lastScreen_);
  }
}

void HeadlessWorld::Press(Vec2 world) {
  PointerDown(ToScreen(world));
  RunFrames(1);
}

void HeadlessWorld::MoveTo(Vec2 world) {
  PointerMove(ToScreen(world));
  RunFrames(1);
}

void HeadlessWorld::Release() {
  PointerUp();
  RunFrames(1);
}

void HeadlessWorld::PressScreen(Vec2 screen) {
  PointerDown(screen);
  RunFrames(1);
}

void HeadlessWorld::MoveToScreen(Vec2 screen) {
  PointerMove(screen);
  RunFrames(1);
}

// Takes two frames, one with the pointer down and one after it is up, so the press and the release
// are never fed to the same frame.
void HeadlessWorld::TapScreen(Vec2 screen) {
  PressScreen(screen);
  Release();
}

void HeadlessWorld::Tap(Vec2 world) {
  Press(world);
  Release();
}

// Spreads the moves evenly by length, whatever the number of points. For (0,0), (3,0), (3,1) the
// length is 4: with 2 frames the moves go to (2,0) and (3,1), so a corner can be passed over. More
// frames follow the path more closely; 0 frames press and release at the first point.
void HeadlessWorld::Drag(std::span<const Vec2> path, int frames) {
  if (path.empty()) {
    ADD_FAILURE() << "Drag with an empty path";
    return;
  }
  Press(path[0]);
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Vec2::Distance(path[i - 1], path[i]);
  for (int f = 1; f <= frames; ++f) {
    // The point a fraction f / frames along the path, by length.
    float want = total * float(f) / float(std::max(frames, 1));
    // Stands for a path of one point, and when rounding leaves `want` a hair over the last
    // segment's length.
    Vec2 at = path.back();
    for (size_t i = 1; i < path.size(); ++i) {
      const float len = Vec2::Distance(path[i - 1], path[i]);
      // Repeated points give a segment of length 0, which is skipped to avoid dividing by it.
      if (want <= len && len > 0) {
        at = Vec2::Lerp(path[i - 1], path[i], want / len);
        break;
      }
      want -= len;
    }
    MoveTo(at);
  }
  Release();
}

void HeadlessWorld::Hold(Vec2 world, float seconds) {
  Press(world);  // the press frame is the first held one
  // At 1/30 s a frame, holding for 1 s is the press frame plus 29 more. A hold no longer than one
  // frame adds none.
  const float rest = seconds - engine::Time::FixedStep() * engine::Time::TimeScale();
  if (rest > 1e-4f) RunSeconds(rest);
  Release();
}

// Renders the world as it stands at the size in the options, so it does not need `drawEachFrame`.
engine::Image HeadlessWorld::Screenshot() const {
  return engine::RenderWorldToImage(options_.width, options_.height);
}

bool HeadlessWorld::SaveScreenshot(const std::filesystem::path& file) const {
  if (file.has_parent_path()) {
    // An error in making the directory is dropped here; the result is that of SavePng alone.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  return Screenshot().SavePng(file);
}

engine::GoldenResult HeadlessWorld::CheckGolden(const std::filesystem::path& golden,
                                                const std::filesystem::path& actualOut,
                                                engine::GoldenOptions options) const {
  return engine::CheckGolden(Screenshot(), golden, actualOut, options);
}

engine::Camera* HeadlessWorld::CreateMainCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  // Ten units back from the z = 0 plane that ToScreen aims at.
  camera->transform()->SetPosition({0, 0, -10});
  return camera->AddComponent<engine::Camera>();
}

// Wraps one object's JSON in a scene's "objects" list and instantiates it. The error check covers
// the whole log so far, so an error logged before this call fails here too; the object is returned
// even then.
engine::GameObject* HeadlessWorld::Build(const std::string& objectJson) {
  auto source = engine::Template::Parse("test.json", "{\"objects\": [" + objectJson + "]}");
  if (!source) {
    ADD_FAILURE() << "the fixture's scene data does not parse";
    return nullptr;
  }
  engine::GameObject* built = engine::Instantiate(source);
  EXPECT_FALSE(Log().HasErrors()) << Log().Dump();
  return built;
}

}  // namespace harness
