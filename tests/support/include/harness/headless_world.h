#pragma once
// HeadlessWorld: a clean world for one test, the way the game runs it but without a window.
//
// Construction resets the world, input, tweens, the mixer and the quit flag, seeds the random
// generator, registers every engine module's types (and the test's own, through registerTypes)
// and installs their phase handlers. Frames are exact steps of Time::FixedStep(); nothing waits
// on the wall clock. Destruction resets it all again and puts the content roots back. The
// native bridge's plug-ins and the preference store are left as the fixture set them, before or
// after the world was made.
//
// The pointer helpers take WORLD coordinates and turn them into screen pixels through the main
// camera, as a child's finger would land there. Each helper runs the frames it describes, so
// after Tap() the press and the release have both been seen by the game.
#include "engine/math.h"
#include "engine/render/golden.h"
#include "engine/render/image.h"
#include "harness/log_recorder.h"
#include "harness/sound_recorder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Painter;
class Camera;
class GameObject;
}

namespace harness {

struct HeadlessWorldOptions {
  uint32_t seed = 1;
  int width = 1280, height = 720;  // the screen the camera maps to
  // Draw every frame through a software painter (benchmarks, frame-cost checks). Screenshots
  // work without it.
  bool drawEachFrame = false;
  std::vector<std::filesystem::path> contentRoots;  // empty: the default roots
  std::function<void()> registerTypes;              // the module under test's own types
  bool silenceLog = true;
};

enum class Pointer { Mouse, Touch };

class HeadlessWorld {
 public:
  explicit HeadlessWorld(HeadlessWorldOptions options = {});
  ~HeadlessWorld();
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  // ---- building ----
  // The camera every scene has: tagged "MainCamera", at (0, 0, -10).
  engine::Camera* CreateMainCamera();
  // One object tree from scene data ({"name": ..., "components": [...]} or a template instance);
  // a test failure when it does not parse or logs an error.
  engine::GameObject* Build(const std::string& objectJson);

  // ---- time ----
  void RunFrames(int frames = 1);
  // Enough whole frames to cover `seconds` of game time at the current time scale (at least one).
  void RunSeconds(float seconds);
  // Runs frames until `condition` holds (checked before each frame); false, and a test failure
  // naming `what`, when `maxSeconds` of unscaled time pass first.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, std::string_view what = "the condition");

  // For tests that wait on real sockets or threads: runs frames (each an exact step, with a
  // millisecond's sleep between them so replies can arrive) until `condition` holds, checked
  // before each frame; false, and a test failure naming `what`, when `wallLimit` of real time
  // passes first.
  bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallLimit,
                 std::string_view what = "the condition");

  // Requests the scene and runs the frame that builds it; false (with a test failure) when it
  // did not become the active scene.
  bool LoadScene(const std::string& name);

  // ---- pointer, in world coordinates ----
  // Mouse (the default) or the first finger on a screen without a mouse.
  void UsePointer(Pointer pointer);
  engine::Vec2 ToScreen(engine::Vec2 world) const;
  void Press(engine::Vec2 world);          // the press, and the frame that sees it
  void MoveTo(engine::Vec2 world);         // a move, and its frame
  void Release();                          // where the pointer is, and its frame
  void Tap(engine::Vec2 world);            // press, release
  // Presses on path[0], moves along the path (evenly by length) over `frames` frames, releases
  // at its end. A path of one point is a press, `frames` frames held still, and a release.
  void Drag(std::span<const engine::Vec2> path, int frames);
  void Drag(std::initializer_list<engine::Vec2> path, int frames) { Drag(std::span(path.begin(), path.size()), frames); }
  // Presses and releases so that the pointer reads held for `seconds` of game time, counting the
  // press frame.
  void Hold(engine::Vec2 world, float seconds);

  // ---- pointer, in screen pixels (bottom-left origin), for UI on an overlay canvas ----
  void PressScreen(engine::Vec2 screen);
  void MoveToScreen(engine::Vec2 screen);
  void TapScreen(engine::Vec2 screen);

  // ---- pictures ----
  engine::Image Screenshot() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;
  // Compares a screenshot with a golden PNG (engine/render's check; HP_UPDATE_GOLDEN=1 rewrites
  // it). The actual picture goes to `actualOut` on a mismatch.
  engine::GoldenResult CheckGolden(const std::filesystem::path& golden, const std::filesystem::path& actualOut,
                                   engine::GoldenOptions options = {}) const;

  LogRecorder& Log() { return log_; }
  SoundRecorder& Sounds() { return *sounds_; }
  const HeadlessWorldOptions& Options() const { return options_; }

 private:
  void PointerDown(engine::Vec2 screen);
  void PointerMove(engine::Vec2 screen);
  void PointerUp();

  HeadlessWorldOptions options_;
  LogRecorder log_;
  std::unique_ptr<SoundRecorder> sounds_;
  std::unique_ptr<engine::Painter> painter_;
  Pointer pointer_ = Pointer::Mouse;
  engine::Vec2 lastScreen_;
};

}  // namespace harness
