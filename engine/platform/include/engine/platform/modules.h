#pragma once
// The engine's modules, wired once for the app and for test harnesses alike.
namespace engine {

// Registers the scene-data types and asset loaders of every engine module. Again is harmless.
void RegisterEngineTypes();

// Installs the per-frame work of every module in the current world:
//   Input       input applied (engine/input), then UI pointer routing
//   Tweens      the tween manager stepped
//   LateUpdate  UI layout
//   Render      the render pass draws (UI overlays after the world); audio field writes, the
//               device-less clock and reaping
//   Messages    HTTP transfers polled and their callbacks run
// Idempotent; call it again after World::Reset, which forgets phase handlers.
void InstallEnginePhases();

}  // namespace engine
