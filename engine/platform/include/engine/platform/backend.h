#pragma once
// Backend: what the frame loop needs from the platform. Two exist:
//   SDL       a real resizable window, its events as input, the window's renderer (accelerated,
//             else software), frames paced at Time::TargetFrameRate() with a measured step, the
//             sound device (a device that will not open means running muted), the system's URL
//             handler.
//   headless  no window and no device: exact frames of Time::FixedStep(), the software painter on
//             an off-screen surface, the audio clock moved by the frame loop, input only injected.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Painter;

struct BackendOptions {
  // The largest window; SDL opens the largest 16:9 size within it that fits the display's
  // usable area (WindowSizeFor).
  int width = 1280, height = 720;
  std::string title = "hospital-play";
};

struct WindowSize {
  int width = 0, height = 0;
  constexpr bool operator==(const WindowSize&) const = default;
};
// The largest 16:9 size (whole multiples of 16x9) no larger than `largest` and no larger than the
// usable area (the display less its task bars and the window's borders); never below 320x180.
WindowSize WindowSizeFor(WindowSize usable, WindowSize largest);

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string_view Name() const = 0;

  // Opens the window or surface, the painter and (SDL) the sound device. False, with a log line,
  // when the game cannot run at all.
  virtual bool Open(const BackendOptions& options) = 0;
  // Releases what Open made. Called again, or without Open, it does nothing.
  virtual void Close() = 0;

  // Moves the platform's events into Input's queue, for the next frame's Input phase.
  virtual void PollEvents() = 0;
  // The window was closed (or the system asked the program to end).
  virtual bool QuitRequested() const = 0;

  // At the start of a frame: the real seconds it stands for.
  virtual float BeginFrame() = 0;
  // After the frame is drawn: shows it and waits until the next one is due.
  virtual void EndFrame() = 0;

  // Where the render pass draws; null before Open.
  virtual Painter* GetPainter() = 0;
  virtual bool IsHeadless() const = 0;
};

std::unique_ptr<Backend> CreateSdlBackend();
std::unique_ptr<Backend> CreateHeadlessBackend();

}  // namespace engine
