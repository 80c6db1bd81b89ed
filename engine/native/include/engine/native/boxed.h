#pragma once
// Boxed: one argument or result of a call into the native plug-in, as the bridge carries it.
// The kinds are what the plug-in's methods take and give: strings, ints, bools, floats, longs,
// the current activity, and a class's singleton object.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::native {

class JavaObject;

// The running activity, as "init" calls hand it to the plug-in.
struct ActivityToken {
  constexpr bool operator==(const ActivityToken&) const = default;
};

// A plug-in object: the singleton of the named class (what "getInstance" gives).
struct InstanceToken {
  std::string className;
  bool operator==(const InstanceToken&) const = default;
};

// monostate: no value (a void result, or a none object).
using Boxed = std::variant<std::monostate, bool, int, int64_t, float, std::string, ActivityToken, InstanceToken>;

// "text" (quoted), 12, 12L, 1.5f, true, <activity>, <com.x.Y>, <none>: for log lines.
std::string Describe(const Boxed& value);

// A JavaObject as an argument: the activity, the plug-in object, or monostate for none.
Boxed BoxObject(const JavaObject& object);

// Boxes a C++ argument. Strings of any form become strings, bool stays bool, ints and longs
// keep their width, double narrows to float (the plug-in takes floats).
template <class A>
Boxed Box(A&& arg) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, Boxed>) {
    return std::forward<A>(arg);
  } else if constexpr (std::is_same_v<D, JavaObject>) {
    return BoxObject(arg);
  } else if constexpr (std::is_same_v<D, bool>) {
    return arg;
  } else if constexpr (std::is_same_v<D, ActivityToken> || std::is_same_v<D, InstanceToken>) {
    return std::forward<A>(arg);
  } else if constexpr (std::is_pointer_v<std::remove_reference_t<A>> && std::is_convertible_v<A, const char*>) {
    return arg ? std::string(arg) : std::string();  // a null C string is an empty one, not a crash
  } else if constexpr (std::is_convertible_v<A, std::string_view>) {
    return std::string(std::string_view(arg));
  } else if constexpr (std::is_integral_v<D> && sizeof(D) <= sizeof(int) && !std::is_same_v<D, char>) {
    return int(arg);
  } else if constexpr (std::is_integral_v<D> && !std::is_same_v<D, char>) {
    return int64_t(arg);
  } else if constexpr (std::is_floating_point_v<D>) {
    return float(arg);
  } else {
    static_assert(sizeof(D) == 0, "this type cannot be passed to the plug-in");
  }
}

}  // namespace engine::native
