#include "engine/platform/engine.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/platform/application.h"
#include "engine/platform/modules.h"
#include "engine/random.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <random>

namespace engine {

Engine::~Engine() { Shutdown(); }

bool Engine::Start(const EngineOptions& options) {
  return Start(options, options.headless ? CreateHeadlessBackend() : CreateSdlBackend());
}

bool Engine::Start(const EngineOptions& options, std::unique_ptr<Backend> backend) {
  Shutdown();
  const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
  random::Seed(seed);
  if (!options.contentRoots.empty()) Resources::SetContentRoots(options.contentRoots);
  RegisterEngineTypes();

  if (!backend || !backend->Open(options.window)) {
    LogError("engine: the {} backend did not open", backend ? backend->Name() : "missing");
    return false;
  }
  backend_ = std::move(backend);
  Application::ClearQuitRequest();
  native::DesktopPluginOptions plugin = native::DesktopPluginOptions::ForThisProcess();
  plugin.headless = backend_->IsHeadless();
  plugin.dpi = Screen::Dpi();  // the backend has asked the display already
  native::DesktopPlugin::Install(std::move(plugin));
  InstallEnginePhases();
  // Headless, nobody looks at a frame unless it is saved: frames run the same update unpainted.
  if (Painter* painter = backend_->GetPainter()) Screen::SetSize(painter->Width(), painter->Height());
  RenderPass::SetPainter(backend_->IsHeadless() ? nullptr : backend_->GetPainter());

  if (!options.startScene.empty()) {
    if (!Resources::FindScene(options.startScene)) {
      LogError("engine: there is no scene \"{}\" in the content roots", options.startScene);
      Shutdown();
      return false;
    }
    SceneManager::LoadScene(options.startScene);
  }
  Log("engine: {} backend, seed {}, start scene \"{}\"", backend_->Name(), seed, options.startScene);
  return true;
}

// Stops short of EndFrame so that Run can save the picture first. Callers check backend_
// beforehand.
void Engine::StepFrame() {
  backend_->PollEvents();
  InstallEnginePhases();  // nothing after the first time, unless the world was reset
  const float step = backend_->BeginFrame();
  World::Step(step);
  ++frames_;
}

void Engine::RunFrame() {
  if (!backend_) return;
  StepFrame();
  backend_->EndFrame();
}

int Engine::Run(int maxFrames) {
  if (!backend_) return 1;
  int code = 0;
  const bool drawOnlySaved = backend_->IsHeadless();
  for (int n = 1;; ++n) {
    // The frame known to be the last is painted in its render phase, as a windowed one would be.
    const bool painted = !drawOnlySaved || (!screenshot_.empty() && maxFrames > 0 && n >= maxFrames);
    if (drawOnlySaved) RenderPass::SetPainter(painted ? backend_->GetPainter() : nullptr);
    StepFrame();
    const bool last = (maxFrames > 0 && n >= maxFrames) || backend_->QuitRequested() ||
                      Application::IsQuitRequested();
    // After a quit that came during an unpainted frame, SaveScreenshot paints what it left.
    if (last && !screenshot_.empty() && !SaveScreenshot(screenshot_)) code = 1;
    if (drawOnlySaved) RenderPass::SetPainter(nullptr);
    backend_->EndFrame();
    if (last) break;
  }
  return code;
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
  Painter* painter = backend_ ? backend_->GetPainter() : nullptr;
  if (!painter) {
    LogError("engine: no picture to save to {}", file.string());
    return false;
  }
  // Headless frames go unpainted unless asked for: paint this one now.
  if (RenderPass::CurrentPainter() != painter) RenderPass::RenderFrame(*painter);
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  if (!painter->SavePng(file)) {
    LogError("engine: could not write the screenshot {}", file.string());
    return false;
  }
  Log("engine: screenshot saved to {}", file.string());
  return true;
}

void Engine::Shutdown() {
  if (!backend_) return;
  World::Reset();
  Input::Reset();
  native::Bridge::Unregister(native::kUtilClass);
  native::Bridge::Unregister(native::kAdManagerClass);
  // The backend owns the painter and destroys it in Close, so the render pass must let go of it
  // first.
  RenderPass::SetPainter(nullptr);
  backend_->Close();
  backend_.reset();
  frames_ = 0;
}

}  // namespace engine
