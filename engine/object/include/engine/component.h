#pragma once
// Component: behaviour attached to a game object.
//
// Hooks, in the order they run (protected, empty by default; the world calls them):
//   OnCreate      once. Inside AddComponent, Instantiate or the scene load when the object is active
//                 in the hierarchy, otherwise at the object's first activation. Scene-data fields are
//                 already applied. May create other objects and components (nested creation works).
//   OnEnable      each time it becomes active-and-enabled (own flag or the object's hierarchy).
//   OnStart       once, at the start of the next update phase after it first became
//                 active-and-enabled (a component created during the update phase starts next frame),
//                 and before its first OnUpdate.
//   OnUpdate      each frame while active-and-enabled, after it started; creation order.
//   OnLateUpdate  likewise, in the late-update phase.
//   OnDisable     each time it stops being active-and-enabled, and before OnDestroy when an enabled
//                 component is destroyed.
//   OnDestroy     once, when destroyed (only if OnCreate ran).
//   OnCloned      on a copy made by Instantiate, after its registered fields were copied and before
//                 its OnCreate: the place to carry over run-time state that is not scene data.
// Within one object all components get OnCreate, then all get OnEnable; objects go parent first.
//
// Routines started on a component are stopped silently (frames destroyed, no code after the wait
// runs) when its object stops being active in the hierarchy or the component is destroyed.
// Disabling only the component leaves them running. Starting one on an inactive object is refused
// with a log line.
#include "engine/object.h"
#include "engine/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const { return enabledState_; }

  const std::string& Name() const override;
  void SetName(std::string name) override;
  bool CompareTag(std::string_view tag) const;

  // Lookups forwarded to the game object (see game_object.h).
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // Runs the routine's first segment now, up to its first wait, owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // The name the type registry knows this component by ("?" when unregistered).
  std::string TypeName() const;

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCloned(const Component& original) {}

 private:
  friend struct detail::Lifecycle;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  int updateIndex_ = -1;        // slot in the world's update list
  bool enabled_ = true;         // the own flag, as scene data and SetEnabled set it
  bool created_ = false;        // OnCreate ran
  bool enabledState_ = false;   // OnEnable ran without a matching OnDisable yet
  bool started_ = false;        // OnStart ran
  bool startQueued_ = false;
};

}  // namespace engine

#include "engine/game_object.h"
