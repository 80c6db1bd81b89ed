#pragma once
// Value: the argument of an operation called by name (scene-data event bindings, SendMessage).
#include "engine/math.h"
#include "engine/ref.h"

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// monostate = no argument.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vec2, Vec3>;

// The Value an event argument of type A turns into; monostate when A has no Value form.
template <class A>
Value ToValue(const A& a) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    return a;
  } else if constexpr (std::is_enum_v<D>) {
    return int(a);
  } else if constexpr (std::is_integral_v<D>) {
    return int(a);
  } else if constexpr (std::is_floating_point_v<D>) {
    return float(a);
  } else if constexpr (std::is_convertible_v<const D&, std::string>) {
    return std::string(a);
  } else if constexpr (std::is_same_v<D, Vec2> || std::is_same_v<D, Vec3>) {
    return a;
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    return Ref<Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(a));
  } else if constexpr (requires { a.Handle(); a.Get(); }) {
    return Ref<Object>::FromHandle(a.Handle());
  } else {
    return std::monostate{};
  }
}

}  // namespace engine
