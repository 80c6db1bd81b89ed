#pragma once
// World: owns every object, the loaded scene and the persistent objects, and runs the frame.
//
// One frame (Step), always in this order:
//   1 Input        phase handlers (input backends)
//   2 Update       OnStart of components due, then OnUpdate in creation order, then handlers
//   3 Routines     routine waits on game time, unscaled time, next frame and conditions resume
//   4 Tweens       phase handlers (tweens)
//   5 LateUpdate   OnLateUpdate in creation order, then handlers
//   6 Render       phase handlers (renderers, audio bookkeeping)
//   7 EndOfFrame   end-of-frame routine waits resume, then handlers
//   8 Destruction  delayed destroys that are due fire, then destroyed objects are freed, then handlers
//   9 SceneLoad    a requested scene load (sync, or async once allowed) unloads and builds here
//  10 Messages     phase handlers (queued native messages, HTTP completion callbacks)
// Within a phase the world's own work comes first, then handlers in registration order. A
// handler added while its own phase runs first runs in the next frame; one removed is skipped from
// then on. Anything thrown by a hook or handler is logged and the frame goes on.
#include "engine/object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class RoutineScheduler;

enum class Phase { Input, Update, Routines, Tweens, LateUpdate, Render, EndOfFrame, Destruction, SceneLoad, Messages };
inline constexpr int kPhaseCount = 10;
const char* PhaseName(Phase phase);

using PhaseHandlerId = uint64_t;

class World {
 public:
  // One frame with the headless step (Time::FixedStep()), or with a measured real step.
  static void Step();
  static void Step(float unscaledDelta);
  static void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }

  static PhaseHandlerId AddPhaseHandler(Phase phase, std::function<void()> handler);
  static void RemovePhaseHandler(PhaseHandlerId id);

  // Destroys every object (handlers run), forgets scenes, delayed destroys, routines, phase
  // handlers and time. Registered types and resource loaders stay. Modules that install phase
  // handlers lazily compare Generation() to notice a reset.
  static void Reset();
  static uint64_t Generation();

  static bool InFrame();
  static Phase CurrentPhase();

  // Root objects: the current scene's, then the persistent ones, each in order.
  static void Roots(std::vector<GameObject*>& out);
  static size_t ObjectCount();  // including destroy-marked ones not yet freed

  // The routines of every component, keyed by component; ticked in phases 3 and 7.
  static RoutineScheduler& Routines();
};

}  // namespace engine
