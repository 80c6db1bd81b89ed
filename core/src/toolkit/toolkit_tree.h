#pragma once
// What the toolkit's sources share: a component stands for its game object, and the tree of an
// object is read with inactive descendants included.
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace toolkit_detail {

inline engine::GameObject* ObjectOf(const engine::Component* component) {
  return component ? component->gameObject() : nullptr;
}

// False, with a warning naming the operation, for a missing object.
inline bool Usable(const engine::GameObject* obj, std::string_view operation) {
  if (obj && !obj->IsDestroyed()) return true;
  engine::LogWarning("VorlinExtensionMethod.{}: no object", operation);
  return false;
}

template <class T>
std::vector<T*> Tree(const engine::GameObject* obj) {
  return obj->GetComponentsInChildren<T>(/*includeInactive=*/true);
}

}  // namespace toolkit_detail
