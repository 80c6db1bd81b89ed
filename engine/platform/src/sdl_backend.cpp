/*
 * Runs the game in an SDL window, turning SDL events into engine input and holding the loop to the
 * target frame rate. Open builds up video, window, painter, sound and pacer in that order, and
 * Close takes them down again, also after an Open that failed halfway. Within a frame, PollEvents
 * feeds Input, BeginFrame gives the time step, and EndFrame shows the picture and sleeps until the
 * next frame is due. The window size comes from a separate pure function that keeps it at 16:9.
 */
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/native/device.h"
#include "engine/native/web_address.h"
#include "engine/platform/application.h"
#include "engine/platform/backend.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/time.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { Close(); }
  std::string_view Name() const override { return "sdl"; }

  bool Open(const BackendOptions& options) override {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      LogError("sdl: cannot start video: {}", SDL_GetError());
      return false;
    }
    // Set before anything else can fail: Close returns at once without it, and the error paths
    // below rely on Close to undo the subsystem start.
    initialised_ = true;
    // A child's first tap on a window without focus should count, not only focus the window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Hidden until it has its size: the borders are only known once the window exists.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
      LogError("sdl: cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError());
      Close();
      return false;
    }
    FitToDisplay(options);
    SDL_ShowWindow(window_);
    SDL_SetWindowMinimumSize(window_, 320, 180);
    painter_ = Painter::CreateForWindow(window_);
    if (!painter_) {
      LogError("sdl: no renderer for the window: {}", SDL_GetError());
      Close();
      return false;
    }
    Log("sdl: {} on the {} video driver, {} renderer", options.title, SDL_GetCurrentVideoDriver(),
        painter_->IsSoftware() ? "software" : "accelerated");
    Screen::SetDpi(native::DisplayDpi(std::max(0, SDL_GetWindowDisplayIndex(window_))));

    if (!Mixer::Main().OpenDevice()) Log("sdl: no sound device; the game runs muted");
    Application::SetUrlOpener(native::OpenWithSystemHandler);
    // A fresh pacer, so the first frame after opening stands for one period rather than for the
    // time spent loading.
    pacer_ = FramePacer(Time::TargetFrameRate());
    return true;
  }

  void Close() override {
    if (!initialised_) return;
    Application::SetUrlOpener(nullptr);
    Mixer::Main().CloseDevice();
    // The painter draws through a renderer made for this window, so it goes before the window
    // does.
    painter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(kSubsystems);
    initialised_ = false;
  }

  void PollEvents() override {
    if (!window_ || !painter_) return;
    // Read anew on each poll, because a resize can change both the window and the output size.
    WindowMapping mapping;
    SDL_GetWindowSize(window_, &mapping.windowWidth, &mapping.windowHeight);
    mapping.outputWidth = painter_->Width();
    mapping.outputHeight = painter_->Height();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      events_.clear();
      // Quit latches: later events are still translated, and nothing here clears the flag.
      if (translator_.Translate(event, mapping, events_)) quit_ = true;
      for (const InputEvent& e : events_) Input::Inject(e);
    }
  }

  bool QuitRequested() const override { return quit_; }

  float BeginFrame() override {
    // A due time already set stands; the new period spaces the ones after it.
    if (pacer_.FrameRate() != Time::TargetFrameRate()) pacer_.SetFrameRate(Time::TargetFrameRate());
    return pacer_.BeginFrame(Now());
  }

  void EndFrame() override {
    // Presenting comes before the clock is read, so its cost shortens the sleep: at 30 frames per
    // second, a first frame done after 20 ms waits about 13 ms.
    if (painter_) painter_->Present();
    const double wait = pacer_.WaitBeforeNextFrame(Now());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }

  Painter* GetPainter() override { return painter_.get(); }
  bool IsHeadless() const override { return false; }

 private:
  void FitToDisplay(const BackendOptions& options) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
      Log("sdl: no usable display area ({}); the window keeps {}x{}", SDL_GetError(), options.width, options.height);
      return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    // SDL sizes a window without its borders, so they are taken off the usable area; unknown
    // borders count as zero.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const WindowSize size = WindowSizeFor({usable.w - left - right, usable.h - top - bottom},
                                          {options.width, options.height});
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    Log("sdl: window {}x{} for a usable area of {}x{}", size.width, size.height, usable.w, usable.h);
  }

  bool initialised_ = false;
  bool quit_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Painter> painter_;
  FramePacer pacer_;
  SdlEventTranslator translator_;
  std::vector<InputEvent> events_;
};

}  // namespace

// The largest whole multiple of 16x9 that fits both sizes. For a usable 1366x728 and a largest
// 1920x1080 the candidates are 120, 120, 85 and 80, giving 1280x720. The minimum wins even when
// the usable area is smaller.
WindowSize WindowSizeFor(WindowSize usable, WindowSize largest) {
  constexpr int kMinimumSteps = 20;  // 320x180
  const int steps = std::max(kMinimumSteps, std::min({largest.width / 16, largest.height / 9, usable.width / 16,
                                                      usable.height / 9}));
  return {16 * steps, 9 * steps};
}

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
