#pragma once
// One place that puts the process-wide state back, so a test can start as the game starts.
//
//   Fresh     a first launch: every singleton, static and cache the engine keeps is reset, the
//             registered resets of the game's modules run, and the preference store (when a
//             directory is given) starts empty
//   Relaunch  the game started again on the same device: the same, except that what a phone
//             keeps between launches stays: the preferences are read back from their directory
// Either way the wall clock (engine::Clock) is left as the test set it, so days can pass between
// a launch and the next.
//
// The engine's part: the world (objects, scenes, routines, time), HTTP requests still running
// (cancelled: their callbacks never run), input and a pointer capture,
// UI pointer routing, tweens, the mixer, the quit request, the render pass's painter, cached
// resources, text and fonts, the native bridge's plug-ins and queued messages. Modules of the
// game register their own statics here (a selected character, "initialized" flags, the back-key
// stack), once, from their test support; each reset runs in the order registered.
//
// Afterwards a HeadlessWorld (or Engine::Start) sets the modules up again, as at start-up.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace harness {

enum class Launch { Fresh, Relaunch };

struct LaunchOptions {
  Launch launch = Launch::Fresh;
  // The preference store's directory: emptied for a fresh launch, read back for a relaunch.
  // None leaves the store as it is.
  std::optional<std::filesystem::path> prefsDirectory;
};

void ResetProcessState(const LaunchOptions& options = {});

// Adds (or, under the same name, replaces) a reset of the game's own state.
void AddProcessReset(std::string name, std::function<void(Launch)> reset);
void RemoveProcessReset(const std::string& name);

}  // namespace harness
