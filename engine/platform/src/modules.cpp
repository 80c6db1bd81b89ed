/*
 * Connects the engine's modules to the type registry and to the world's frame phases.
 * Engine::Start calls both functions; Engine::StepFrame calls the phase part again each frame, so
 * that the handlers come back after a world reset.
 */
#include "engine/platform/modules.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_module.h"
#include "engine/http.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/ui_module.h"
#include "engine/world.h"

#include <limits>

namespace engine {

void RegisterEngineTypes() {
  RegisterRenderTypes();
  RegisterPhysicsTypes();
  RegisterAudioTypes();
  RegisterTweenTypes();
  RegisterAnimTypes();  // after the render types: clips draw through mesh renderers
  ui::RegisterUITypes();
}

void InstallEnginePhases() {
  Input::Install();
  ui::InstallUI();  // routes pointers after input has applied the frame
  InstallTweenPhase();
  InstallAudioPhase();
  RenderPass::Install();
  static uint64_t httpGeneration = std::numeric_limits<uint64_t>::max();
  // Adds the poll handler only when the generation has changed, not once per frame. The maximum as
  // starting value lets the first call through.
  if (httpGeneration != World::Generation()) {
    httpGeneration = World::Generation();
    World::AddPhaseHandler(Phase::Messages, [] { Http::Instance().Poll(); });
  }
}

}  // namespace engine
