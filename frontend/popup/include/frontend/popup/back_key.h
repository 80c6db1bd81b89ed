#pragma once
// BackKey: the device's back key (Escape or AC Back on a desktop) closes the innermost open layer.
//
// One process-wide stack of entries {origin, action}: an enabled BackKey component pushes one for
// its object and removes it when disabled; code may push and remove entries of its own objects.
// The key is read once per frame in one place (the world's update phase, after every OnUpdate):
// a release runs only the top-most entry whose origin is active in the hierarchy. Entries whose
// origin was destroyed are dropped at that point and never run.
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/reflect.h"

#include <functional>
#include <vector>

struct BackKeyConfiguration {
  engine::Ref<engine::GameObject> origin;
  std::function<void()> action;
};

class BackKey : public engine::Component {
 public:
  // What the back key does for this object (scene data).
  engine::Event<> action;

  // The stack, top last.
  static inline std::vector<BackKeyConfiguration> backKeys;

  void AddBackKey();
  void RemoveBackKey();
  static void AddBackKey(engine::GameObject* origin, std::function<void()> action);
  // Removes the top-most entry of origin (only that one) and lets the popup module forget a
  // popup that goes away with it.
  static void RemoveBackKey(engine::GameObject* origin);

  // The once-a-frame check; installed on the current world by the first entry pushed.
  static void CheckBackKey();
  static void Install();
  // Forgets the stack (a new process in tests).
  static void Reset();

  static void Reflect(engine::TypeBuilder<BackKey>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
