/*
 * Runs the engine's frame as a fixed sequence of phases over the one WorldState that State()
 * returns. Step moves the clock, then for each phase records it, does any built-in work (starts,
 * updates, routines, sweep, scene loads) and last calls the handlers registered for it. Handlers
 * may add or remove handlers while they run, so removal during a run is only marked and tidied
 * afterwards. Step and Reset both refuse to run inside a frame.
 */
#include "engine/world.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "world_state.h"

#include <cmath>
#include <exception>

namespace engine {

using detail::Lifecycle;
using detail::State;

const char* PhaseName(Phase phase) {
  static const char* names[kPhaseCount] = {"Input",  "Update",     "Routines",    "Tweens",    "LateUpdate",
                                           "Render", "EndOfFrame", "Destruction", "SceneLoad", "Messages"};
  int i = int(phase);
  return i >= 0 && i < kPhaseCount ? names[i] : "?";
}

namespace {
void RunHandlers(Phase phase) {
  detail::WorldState& w = State();
  auto& list = w.handlers[int(phase)];
  const size_t count = list.size();  // handlers added now wait for the next frame
  w.handlersRunning[int(phase)] = true;
  for (size_t i = 0; i < count; ++i) {
    // Each handler sits in its own allocation, so this reference stays good when h.fn() adds a
    // handler and the vector moves its storage.
    detail::PhaseHandler& h = *list[i];
    if (h.removed) continue;
    // An exception ends only its own handler: the rest still run, and the running flag below is
    // still cleared.
    try {
      h.fn();
    } catch (const std::exception& e) {
      LogError("{} phase handler threw: {}", PhaseName(phase), e.what());
    } catch (...) {
      LogError("{} phase handler threw a non-standard exception", PhaseName(phase));
    }
  }
  w.handlersRunning[int(phase)] = false;
  if (w.handlersNeedCompact[int(phase)]) {
    std::erase_if(list, [](const auto& h) { return h->removed; });
    w.handlersNeedCompact[int(phase)] = false;
  }
}

void Enter(Phase phase) { State().phase = phase; }
}  // namespace

void World::Step() { Step(Time::FixedStep()); }

void World::Step(float unscaledDelta) {
  detail::WorldState& w = State();
  if (w.inFrame) {
    LogError("World::Step called inside a frame ({} phase); ignored", PhaseName(w.phase));
    return;
  }
  // The negated test also catches NaN, for which every comparison is false; infinity passes it and
  // is caught by isfinite. Zero is accepted.
  if (!(unscaledDelta >= 0) || !std::isfinite(unscaledDelta)) {
    LogError("frame step {} refused; using {}", unscaledDelta, Time::FixedStep());
    unscaledDelta = Time::FixedStep();
  }
  Time::Advance(unscaledDelta);
  w.inFrame = true;

  Enter(Phase::Input);
  RunHandlers(Phase::Input);

  Enter(Phase::Update);
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates(false);
  RunHandlers(Phase::Update);

  Enter(Phase::Routines);
  w.routines.TickUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
  RunHandlers(Phase::Routines);

  Enter(Phase::Tweens);
  RunHandlers(Phase::Tweens);

  Enter(Phase::LateUpdate);
  Lifecycle::RunUpdates(true);
  RunHandlers(Phase::LateUpdate);

  Enter(Phase::Render);
  RunHandlers(Phase::Render);

  Enter(Phase::EndOfFrame);
  w.routines.TickEndOfFrame();
  RunHandlers(Phase::EndOfFrame);

  Enter(Phase::Destruction);
  // Comes after rendering and end-of-frame work, so objects destroyed earlier in the frame stay
  // allocated until here. True takes in the delayed destructions too.
  Lifecycle::Sweep(true);
  RunHandlers(Phase::Destruction);

  Enter(Phase::SceneLoad);
  detail::RunSceneLoadPhase();
  RunHandlers(Phase::SceneLoad);

  Enter(Phase::Messages);
  RunHandlers(Phase::Messages);

  w.inFrame = false;
}

PhaseHandlerId World::AddPhaseHandler(Phase phase, std::function<void()> handler) {
  int i = int(phase);
  if (i < 0 || i >= kPhaseCount || !handler) {
    LogError("AddPhaseHandler: no phase {} or no handler", i);
    // Ids start at 1, so 0 can't belong to a handler.
    return 0;
  }
  detail::WorldState& w = State();
  auto h = std::make_unique<detail::PhaseHandler>();
  h->id = w.nextHandlerId++;
  h->fn = std::move(handler);
  PhaseHandlerId id = h->id;
  w.handlers[i].push_back(std::move(h));
  return id;
}

void World::RemovePhaseHandler(PhaseHandlerId id) {
  detail::WorldState& w = State();
  for (int i = 0; i < kPhaseCount; ++i) {
    auto& list = w.handlers[i];
    for (auto& h : list) {
      if (h->id != id || h->removed) continue;
      h->removed = true;
      // Erasing during a run would shift the entries under RunHandlers' index and leave its saved
      // count past the end, so the entry is only marked and erased when that pass finishes.
      if (w.handlersRunning[i]) {
        w.handlersNeedCompact[i] = true;
      } else {
        std::erase_if(list, [](const auto& p) { return p->removed; });
      }
      return;
    }
  }
}

void World::Reset() {
  detail::WorldState& w = State();
  if (w.inFrame) {
    LogError("World::Reset called inside a frame; ignored");
    return;
  }
  w.routines.StopAll();
  // Handlers run (modules unregister); what they create in turn is destroyed by the next round.
  for (int round = 0; round < 4 && !w.roots.empty(); ++round) {
    // Iterates over a copy because destroy handlers may change the root list.
    std::vector<Transform*> roots = w.roots;
    for (Transform* t : roots) Lifecycle::DestroyNow(*t->gameObject());
    Lifecycle::Sweep(false);
  }
  // Takes whatever is left if handlers were still creating objects after the fourth round.
  Lifecycle::FreeEverything();
  // Stops routines that the teardown's handlers may have started since the first call.
  w.routines.StopAll();
  for (int i = 0; i < kPhaseCount; ++i) {
    // Modules must add their handlers again after a reset. nextHandlerId is not rewound, so an id
    // kept from before can't remove a newer handler.
    w.handlers[i].clear();
    w.handlersNeedCompact[i] = false;
  }
  detail::ResetScenes();
  Resources::ClearCache();
  Time::Reset();
  ++w.generation;
}

uint64_t World::Generation() { return State().generation; }
bool World::InFrame() { return State().inFrame; }
// Between frames this stays at the last phase entered, Messages after a full step; InFrame() tells
// whether a frame is running.
Phase World::CurrentPhase() { return State().phase; }

// Two passes put persistent roots last and keep the order within each group: A, P (persistent), B
// comes out as A, B, P.
void World::Roots(std::vector<GameObject*>& out) {
  out.clear();
  auto& roots = State().roots;
  for (Transform* t : roots)
    if (!t->gameObject()->IsPersistent()) out.push_back(t->gameObject());
  for (Transform* t : roots)
    if (t->gameObject()->IsPersistent()) out.push_back(t->gameObject());
}

size_t World::ObjectCount() { return State().objects.size(); }

RoutineScheduler& World::Routines() { return State().routines; }

}  // namespace engine
