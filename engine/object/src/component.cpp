/*
 * Ties a component to its game object, the type registry and the routine scheduler kept in the
 * shared world state. Naming and tag calls are passed on to the game object, enable changes go to
 * Lifecycle, which decides which hooks run, and routines are filed under the component's handle
 * key so they can be stopped as a group.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "world_state.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While the object is still being built just the flag is stored; the hooks follow from that flag
  // on activation.
  if (gameObject_ && !gameObject_->building_) detail::Lifecycle::UpdateEnabledState(*this);
}

const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

std::string Component::TypeName() const {
  // The registered name comes first so that log lines use the name scene data uses.
  if (const TypeInfo* type = Registry::TypeOf(*this)) return type->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
  // __cxa_demangle returns a malloc'ed buffer, or null on failure, which free accepts.
  std::free(demangled);
  return name;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !gameObject_->ActiveInHierarchy()) {
    LogError("{} on \"{}\": a routine cannot start while the object is inactive or destroyed", TypeName(),
             gameObject_->Path());
    return {};
  }
  return detail::State().routines.Start(Handle().Key(), std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { detail::State().routines.Stop(handle); }

void Component::StopAllRoutines() { detail::State().routines.StopOwner(Handle().Key()); }

}  // namespace engine
