#pragma once
// The world's state and the lifecycle machinery shared by the object model's sources.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine/scheduler.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

struct PhaseHandler {
  PhaseHandlerId id = 0;
  std::function<void()> fn;
  bool removed = false;
};

struct DelayedDestroy {
  ObjectHandle target;
  double due = 0;  // game time
};

struct WorldState {
  std::vector<std::unique_ptr<GameObject>> objects;  // ownership; order is not meaningful
  std::vector<Transform*> roots;                     // scene and persistent roots, in order
  std::vector<Component*> updateList;                // creation order; null where freed
  bool updateListHoles = false;
  std::vector<ObjectHandle> startQueue, startPass;
  std::vector<DelayedDestroy> delayed, delayedPass;
  std::vector<ObjectHandle> pendingFree, freePass;
  std::vector<std::unique_ptr<PhaseHandler>> handlers[kPhaseCount];
  bool handlersRunning[kPhaseCount] = {};
  bool handlersNeedCompact[kPhaseCount] = {};
  PhaseHandlerId nextHandlerId = 1;
  RoutineScheduler routines;
  bool inFrame = false;
  Phase phase = Phase::Input;
  uint64_t generation = 1;
};

WorldState& State();

// Everything that needs the private parts of objects and components.
struct Lifecycle {
  // Creation and ownership.
  static GameObject* NewObject(std::string name, Transform* parent, bool building);
  static Component* AttachBuilt(GameObject& g, std::unique_ptr<Component> c);
  static void SetBuilding(GameObject& g, bool building) { g.building_ = building; }
  static void SetEnabledFlag(Component& c, bool enabled) { c.enabled_ = enabled; }
  static void SetPersistent(GameObject& g, bool persistent) { g.persistent_ = persistent; }
  static void SetActiveSelfRaw(GameObject& g, bool active) { g.activeSelf_ = active; }

  // Activation: recompute the effective active state of these subtrees, then run the hooks.
  static void RefreshActive(GameObject& g);
  static void RefreshActive(const std::vector<GameObject*>& roots);
  static void UpdateEnabledState(Component& c);
  static void CreateIfDue(Component& c);

  // Destruction: mark and run handlers now; free at the sweep.
  static void DestroyNow(Object& o);
  static void Sweep(bool includeDelayed);
  static void FreeEverything();

  // Frame passes.
  static void RunStarts();
  static void RunUpdates(bool late);

  static void Hook(Component& c, void (Component::*hook)(), const char* name);
  static void Cloned(Component& copy, const Component& original);
  static void MarkDestroyed(Object& o);
  static uint64_t Key(const Component& c) { return c.Handle().Key(); }
  static std::vector<Transform*>& Children(Transform& t) { return t.children_; }
  static Transform*& ParentRef(Transform& t) { return t.parent_; }
  static void SetLocalRaw(Transform& t, Vec3 p, Vec3 e, Vec3 s);

 private:
  static void FreeObject(GameObject& g);
  static void FreeComponent(Component& c);
  static void QueueStart(Component& c);
  static void StopRoutines(GameObject& g);
};

// Scene loads run in the scene-load phase (scene.cpp).
void RunSceneLoadPhase();
void ResetScenes();

}  // namespace engine::detail
