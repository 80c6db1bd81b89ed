#pragma once
// The engine's modules, wired once for the app and for test harnesses alike.
namespace engine {

// Registers the scene-data types and asset loaders of every engine module. Again is harmless.
void RegisterEngineTypes();

// Installs the per-frame work of every module in the current world:
//   Input     input applied (engine/input)
//   Tweens    the tween manager stepped
//   Render    the render pass draws; audio field writes, the device-less clock and reaping
//   Messages  HTTP transfers polled and their callbacks run
// Idempotent; call it again after World::Reset, which forgets phase handlers.
void InstallEnginePhases();

}  // namespace engine
