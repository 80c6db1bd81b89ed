#pragma once
// Engine: starts the modules and a backend in a fixed order and runs the frame loop.
//
// Start-up order (Start):
//   1  the random generator is seeded (the given seed, or one from the system)
//   2  the content roots are set (when given; otherwise Resources keeps its default roots)
//   3  every engine module's types and loaders are registered (RegisterEngineTypes); the game
//      registers its own before or after Start, but before the first frame
//   4  the backend opens: window or surface, painter, sound device (or muted), the display's
//      density; then the desktop stand-in of the native plug-in is registered with the bridge
//   5  the modules' phase handlers are installed (InstallEnginePhases) and the render pass is
//      given the backend's painter; headless, it is given the painter only for the frames that
//      are saved (Run's screenshot, SaveScreenshot), the others run the same update unpainted
//   6  the start scene is requested; it is built at the first frame's scene-load point
//
// A frame (RunFrame): the backend's events are queued as input, World::Step runs with the
// backend's step (every phase, input first and render near the end), then the picture is shown
// and the backend waits until the next frame is due.
//
// Shut-down: the world is reset first (objects' OnDisable and OnDestroy run while every module
// still works), then the stand-in plug-in is unregistered, the render pass lets go of the
// painter and the backend closes.
#include "engine/platform/backend.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineOptions {
  bool headless = false;
  BackendOptions window;
  std::vector<std::filesystem::path> contentRoots;  // empty: Resources' default roots
  std::optional<uint32_t> seed;                     // none: a seed from the system
  std::string startScene;                           // empty: no scene
};

class Engine {
 public:
  Engine() = default;
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // False, with a log line, when the backend cannot open or the start scene does not exist.
  bool Start(const EngineOptions& options);
  // The same with a backend made by the caller (tests).
  bool Start(const EngineOptions& options, std::unique_ptr<Backend> backend);

  void RunFrame();
  // Runs frames until the window closes or Application::Quit() is called (the frame that asks
  // still completes), or `maxFrames` have run (0: no limit). With a screenshot path set, the
  // last frame's picture is saved there before it is shown. Returns the process exit code: 0, or
  // 1 when the screenshot could not be written.
  int Run(int maxFrames = 0);
  void SetScreenshotPath(std::filesystem::path file) { screenshot_ = std::move(file); }
  // Saves what the painter holds now (call between World::Step and the frame being shown);
  // headless, the world is painted first.
  bool SaveScreenshot(const std::filesystem::path& file);

  void Shutdown();

  bool IsRunning() const { return backend_ != nullptr; }
  Backend* GetBackend() const { return backend_.get(); }
  int FramesRun() const { return frames_; }

 private:
  void StepFrame();

  std::unique_ptr<Backend> backend_;
  std::filesystem::path screenshot_;
  int frames_ = 0;
};

}  // namespace engine
