/*
 * Puts process-wide engine state back to where a new launch can start, without ending the process.
 * Named hooks are kept in one shared list; a reset clears the engine's own modules first, then
 * runs the hooks in the order their names were first added, and turns to the preferences last.
 */
#include "harness/process_reset.h"

#include "engine/audio/mixer.h"
#include "engine/http.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/native/bridge.h"
#include "engine/native/messages.h"
#include "engine/platform/application.h"
#include "engine/prefs.h"
#include "engine/render/font.h"
#include "engine/render/render_pass.h"
#include "engine/render/text.h"
#include "engine/resources.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/pointer_router.h"
#include "engine/world.h"

#include <exception>
#include <system_error>
#include <utility>
#include <vector>

namespace harness {
namespace {

// Built on first use, so a registration made by a static initialiser in another file still finds
// the list ready.
std::vector<std::pair<std::string, std::function<void(Launch)>>>& Resets() {
  static std::vector<std::pair<std::string, std::function<void(Launch)>>> resets;
  return resets;
}

}  // namespace

// A name already listed keeps its place and takes the new function, so registering twice does not
// run two resets.
void AddProcessReset(std::string name, std::function<void(Launch)> reset) {
  for (auto& [n, r] : Resets()) {
    if (n == name) {
      r = std::move(reset);
      return;
    }
  }
  Resets().emplace_back(std::move(name), std::move(reset));
}

void RemoveProcessReset(const std::string& name) {
  std::erase_if(Resets(), [&](const auto& entry) { return entry.first == name; });
}

void ResetProcessState(const LaunchOptions& options) {
  // Objects first: their OnDisable and OnDestroy still find every module working.
  engine::World::Reset();
  engine::Http::Instance().CancelAll();  // a reply meant for the last launch never arrives
  engine::Input::Reset();
  engine::ui::PointerRouter::Reset();
  engine::TweenManager::Reset();
  engine::Mixer::Main().Reset();
  engine::Application::ClearQuitRequest();
  engine::RenderPass::SetPainter(nullptr);
  engine::native::Bridge::Clear();
  engine::native::NativeMessages::Clear();
  engine::Resources::ClearCache();
  engine::TextCache::Clear();
  engine::Font::ClearCache();
  // A hook must not add or remove entries, because this loop is walking the vector. One that
  // throws is logged and the next still runs.
  for (const auto& [name, reset] : Resets()) {
    try {
      if (reset) reset(options.launch);
    } catch (const std::exception& e) {
      engine::LogError("process reset \"{}\" threw: {}", name, e.what());
    }
  }
  if (options.prefsDirectory) {
    if (options.launch == Launch::Fresh) {
      // The error_code form keeps a failed removal from throwing.
      std::error_code ec;
      std::filesystem::remove(*options.prefsDirectory / "prefs.json", ec);
    }
    engine::Prefs::SetDirectory(*options.prefsDirectory);
  }
}

}  // namespace harness
