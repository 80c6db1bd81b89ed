/*
 * Runs the engine without a window: frames are drawn on a software surface, and time advances by
 * the fixed step whatever the clock says. It never asks to quit by itself, so Engine::Run ends
 * through its frame limit or Application::Quit. Opening a link only logs it and reports success.
 */
#include "engine/log.h"
#include "engine/time.h"
#include "engine/platform/application.h"
#include "engine/platform/backend.h"
#include "engine/render/painter.h"

namespace engine {

namespace {

class HeadlessBackend final : public Backend {
 public:
  ~HeadlessBackend() override { Close(); }
  std::string_view Name() const override { return "headless"; }

  bool Open(const BackendOptions& options) override {
    painter_ = Painter::CreateOffscreen(options.width, options.height);
    if (!painter_) {
      LogError("headless: no {}x{} software surface", options.width, options.height);
      return false;
    }
    Application::SetUrlOpener([](const std::string& url) {
      Log("headless: not opening {}", url);
      return true;
    });
    return true;
  }

  // The painter doubles as the sign of being open. A repeated Close, or one after a failed Open,
  // returns early and leaves the URL opener as it is.
  void Close() override {
    if (!painter_) return;
    Application::SetUrlOpener(nullptr);
    painter_.reset();
  }

  void PollEvents() override {}  // input comes only through injection
  bool QuitRequested() const override { return false; }
  float BeginFrame() override { return Time::FixedStep(); }
  void EndFrame() override {
    if (painter_) painter_->Present();
  }
  Painter* GetPainter() override { return painter_.get(); }
  bool IsHeadless() const override { return true; }

 private:
  std::unique_ptr<Painter> painter_;
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
