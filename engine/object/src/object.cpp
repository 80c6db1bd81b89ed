/*
 * Gives each object a slot in a shared table and a handle made of the slot's index and generation,
 * so a stale handle can be told from a current one. Destroy either marks the object now through
 * Lifecycle or stores a handle with a due time for Sweep. The memory itself is released later.
 */
#include "engine/object.h"

#include "engine/log.h"
#include "engine/time.h"
#include "world_state.h"

#include <cmath>

namespace engine {

namespace {
int g_nextInstanceId = 1;
std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>();
  return *slots;
}
}  // namespace

Object::Object() {
  auto& slots = detail::Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = uint32_t(slots.size());
    slots.push_back({});
  }
  detail::Slot& s = slots[index];
  s.object = this;
  s.live = true;
  handle_ = {index, s.generation};
  instanceId_ = g_nextInstanceId++;
}

Object::~Object() {
  detail::Slot& s = detail::Slots()[handle_.index];
  s.object = nullptr;
  s.live = false;
  // A handle taken at generation 5 no longer matches once the reused slot is at 6.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;  // 0 stays "never valid"
  FreeSlots().push_back(handle_.index);
}

void Destroy(Object* object, float delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  // A zero, negative, NaN or infinite delay falls through and destroys at once.
  if (delaySeconds > 0 && std::isfinite(delaySeconds)) {
    detail::State().delayed.push_back({object->Handle(), Time::GameTimePrecise() + delaySeconds});
    return;
  }
  detail::Lifecycle::DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  if (object->transform()->Parent()) {
    LogWarning("DontDestroyOnLoad: \"{}\" is not a root object; mark its root instead", object->Path());
    return;
  }
  detail::Lifecycle::SetPersistent(*object, true);
}

void DontDestroyOnLoad(Component* component) {
  if (component) DontDestroyOnLoad(component->gameObject());
}

}  // namespace engine
