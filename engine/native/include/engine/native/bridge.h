#pragma once
// The bridge: game code calls native classes by name with boxed arguments, the way it would on
// a phone, and the bridge hands each call to the Plugin registered for that class.
//
//   JavaObject util = JavaClass("com.vorlin.plugin.Util").GetInstance();
//   util.Call("init", CurrentActivity());
//   int version = util.CallInt("getVersion");
//
// Nothing throws and nothing waits: a call to a class nobody registered, a method the plug-in
// does not have, a result of the wrong kind or a plug-in that throws is a log line and the
// result's default (0, false, "", a none object).
#include "engine/native/boxed.h"
#include "engine/native/plugin.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::native {

class Bridge {
 public:
  // Later registrations of a class replace earlier ones; objects obtained from the old plug-in
  // stop answering (a log line per call).
  static void Register(std::string className, std::shared_ptr<Plugin> plugin);
  static void Unregister(std::string_view className);
  static void Clear();
  static std::shared_ptr<Plugin> Find(std::string_view className);
};

// Results a call can be read as.
template <class R>
inline constexpr bool kIsCallResult = std::is_void_v<R> || std::is_same_v<R, bool> || std::is_same_v<R, int> ||
                                      std::is_same_v<R, int64_t> || std::is_same_v<R, float> ||
                                      std::is_same_v<R, std::string> || std::is_same_v<R, JavaObject>;

namespace detail {
struct Target {
  enum class Kind { None, Activity, Class, Instance } kind = Kind::None;
  std::string className;
  std::weak_ptr<Plugin> plugin;  // Class and Instance
};
// The call's result, or nullopt after logging why there is none.
std::optional<Boxed> Invoke(const Target& target, std::string_view method, std::vector<Boxed> args);
// Reads a result as R; false (out untouched) when it is of another kind.
bool Unbox(const Boxed& value, bool& out);
bool Unbox(const Boxed& value, int& out);
bool Unbox(const Boxed& value, int64_t& out);
bool Unbox(const Boxed& value, float& out);
bool Unbox(const Boxed& value, std::string& out);
bool Unbox(const Boxed& value, JavaObject& out);
void LogWrongResult(const Target& target, std::string_view method, const Boxed& got, std::string_view wanted);
template <class R>
constexpr std::string_view ResultName() {
  if constexpr (std::is_same_v<R, bool>) return "bool";
  else if constexpr (std::is_same_v<R, int>) return "int";
  else if constexpr (std::is_same_v<R, int64_t>) return "long";
  else if constexpr (std::is_same_v<R, float>) return "float";
  else if constexpr (std::is_same_v<R, std::string>) return "string";
  else return "object";
}
template <class R, class... A>
R Call(const Target& target, std::string_view method, A&&... args) {
  static_assert(kIsCallResult<R>, "calls give void, bool, int, int64_t, float, std::string or JavaObject");
  std::vector<Boxed> boxed;
  boxed.reserve(sizeof...(A));
  (boxed.push_back(Box(std::forward<A>(args))), ...);
  std::optional<Boxed> result = Invoke(target, method, std::move(boxed));
  if constexpr (!std::is_void_v<R>) {
    R out{};
    if (result && !Unbox(*result, out)) LogWrongResult(target, method, *result, ResultName<R>());
    return out;
  }
}
}  // namespace detail

// An object on the native side: a plug-in singleton, the current activity, or none.
class JavaObject {
 public:
  JavaObject() = default;  // none

  bool IsNone() const { return target_.kind == detail::Target::Kind::None; }
  explicit operator bool() const { return !IsNone(); }
  bool IsActivity() const { return target_.kind == detail::Target::Kind::Activity; }
  // The class it is an instance of; empty for none and the activity.
  const std::string& ClassName() const { return target_.className; }

  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const {
    return detail::Call<R>(target_, method, std::forward<A>(args)...);
  }
  template <class... A> int CallInt(std::string_view method, A&&... args) const {
    return Call<int>(method, std::forward<A>(args)...);
  }
  template <class... A> bool CallBool(std::string_view method, A&&... args) const {
    return Call<bool>(method, std::forward<A>(args)...);
  }
  template <class... A> std::string CallString(std::string_view method, A&&... args) const {
    return Call<std::string>(method, std::forward<A>(args)...);
  }

 private:
  friend JavaObject CurrentActivity();
  friend bool detail::Unbox(const Boxed&, JavaObject&);
  detail::Target target_;
};

// A native class by name; its static methods, and its singleton through "getInstance".
class JavaClass {
 public:
  explicit JavaClass(std::string className);

  const std::string& Name() const { return target_.className; }
  // Whether a plug-in answers for this class.
  bool Exists() const;

  template <class R = void, class... A>
  R CallStatic(std::string_view method, A&&... args) const {
    return detail::Call<R>(target_, method, std::forward<A>(args)...);
  }
  // The static "getInstance": the class's singleton, or none when the plug-in has none.
  JavaObject GetInstance() const { return CallStatic<JavaObject>("getInstance"); }

 private:
  detail::Target target_;
};

// The running activity, to pass to the plug-in's "init" calls.
JavaObject CurrentActivity();

}  // namespace engine::native
