/*
 * Keeps the table of plug-ins by class name and carries calls from a JavaClass or JavaObject to
 * them. Invoke picks the plug-in from the target, runs it and turns failures into a log line and
 * nullopt; Unbox then reads the answer as the type the caller wants. An object starts as an
 * InstanceToken, which Unbox ties to the plug-in registered at that moment. The table has no lock,
 * so its users must share one thread.
 */
#include "engine/native/bridge.h"

#include "engine/log.h"

#include <exception>
#include <unordered_map>

namespace engine::native {

namespace {

// Together with equal_to<>, lets the table be searched by string_view without building a string
// for each lookup.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

std::unordered_map<std::string, std::shared_ptr<Plugin>, StringHash, std::equal_to<>>& Plugins() {
  // Allocated once and not deleted, so the table still works for calls made while other statics
  // are being destroyed.
  static auto* plugins = new std::unordered_map<std::string, std::shared_ptr<Plugin>, StringHash, std::equal_to<>>();
  return *plugins;
}

std::string TargetName(const detail::Target& t) {
  switch (t.kind) {
    case detail::Target::Kind::None: return "<none>";
    case detail::Target::Kind::Activity: return "<activity>";
    default: return t.className;
  }
}

}  // namespace

void Bridge::Register(std::string className, std::shared_ptr<Plugin> plugin) {
  // A null plug-in removes the class, so an entry in the table is never null.
  if (!plugin) {
    Unregister(className);
    return;
  }
  Plugins()[std::move(className)] = std::move(plugin);
}

void Bridge::Unregister(std::string_view className) {
  auto& plugins = Plugins();
  if (auto it = plugins.find(className); it != plugins.end()) plugins.erase(it);
}

void Bridge::Clear() { Plugins().clear(); }

std::shared_ptr<Plugin> Bridge::Find(std::string_view className) {
  auto& plugins = Plugins();
  auto it = plugins.find(className);
  return it == plugins.end() ? nullptr : it->second;
}

JavaClass::JavaClass(std::string className) {
  target_.kind = detail::Target::Kind::Class;
  target_.className = std::move(className);
}

bool JavaClass::Exists() const { return Bridge::Find(target_.className) != nullptr; }

JavaObject CurrentActivity() {
  JavaObject activity;
  activity.target_.kind = detail::Target::Kind::Activity;
  return activity;
}

namespace detail {

std::optional<Boxed> Invoke(const Target& target, std::string_view method, std::vector<Boxed> args) {
  NativeCall call{target.className, std::string(method), std::move(args), target.kind == Target::Kind::Class};
  std::shared_ptr<Plugin> plugin;
  switch (target.kind) {
    case Target::Kind::None:
    case Target::Kind::Activity:
      LogWarning("native call {}.{}: not a plug-in object; ignored", TargetName(target), method);
      return std::nullopt;
    case Target::Kind::Class:
      plugin = Bridge::Find(target.className);
      if (!plugin) {
        LogWarning("native call {}: no native class \"{}\"", call.Describe(), target.className);
        return std::nullopt;
      }
      break;
    case Target::Kind::Instance:
      plugin = target.plugin.lock();
      // The old plug-in may still be alive through another owner, so lock() is not enough: the
      // table must hold that same one. Registering B over A makes objects obtained from A fail
      // here even while A exists.
      if (!plugin || Bridge::Find(target.className) != plugin) {
        LogWarning("native call {}: the object's plug-in is gone", call.Describe());
        return std::nullopt;
      }
      break;
  }
  LogVerbose("native call {}{}", call.isStatic ? "static " : "", call.Describe());
  std::optional<Boxed> result;
  try {
    // The local shared_ptr keeps the plug-in alive even if the call unregisters its own class.
    result = plugin->Call(call);
  } catch (const std::exception& e) {
    LogError("native call {}: the plug-in threw: {}", call.Describe(), e.what());
    return std::nullopt;
  } catch (...) {
    LogError("native call {}: the plug-in threw", call.Describe());
    return std::nullopt;
  }
  // A monostate inside the optional is a void result and passes silently; only nullopt means there
  // is no such method.
  if (!result) LogWarning("native call {}: {} has no method \"{}\"", call.Describe(), target.className, method);
  return result;
}

template <class T, class Out>
bool Take(const Boxed& value, Out& out) {
  const T* held = std::get_if<T>(&value);
  if (!held) return false;
  out = *held;
  return true;
}

bool Unbox(const Boxed& value, bool& out) { return Take<bool>(value, out); }
bool Unbox(const Boxed& value, int& out) { return Take<int>(value, out); }
// An int widens to a long without loss; nothing else converts.
bool Unbox(const Boxed& value, int64_t& out) { return Take<int64_t>(value, out) || Take<int>(value, out); }
bool Unbox(const Boxed& value, float& out) { return Take<float>(value, out); }
bool Unbox(const Boxed& value, std::string& out) { return Take<std::string>(value, out); }

bool Unbox(const Boxed& value, JavaObject& out) {
  if (std::holds_alternative<std::monostate>(value)) {  // a none object is an answer, not a fault
    out = JavaObject();
    return true;
  }
  if (std::holds_alternative<ActivityToken>(value)) {
    out = CurrentActivity();
    return true;
  }
  const auto* instance = std::get_if<InstanceToken>(&value);
  if (!instance) return false;
  // Cleared first, so an unregistered class leaves a none object. That still counts as read, which
  // spares the caller a second log line from LogWrongResult.
  out = JavaObject();
  std::shared_ptr<Plugin> plugin = Bridge::Find(instance->className);
  if (!plugin) {
    LogWarning("native object of class \"{}\": no native class by that name; none", instance->className);
    return true;
  }
  out.target_.kind = Target::Kind::Instance;
  out.target_.className = instance->className;
  out.target_.plugin = plugin;
  return true;
}

void LogWrongResult(const Target& target, std::string_view method, const Boxed& got, std::string_view wanted) {
  // Reached only when a plug-in did answer: CallInt on a method that gives 1.5f logs "gave 1.5f,
  // expected int" and returns 0.
  LogError("native call {}.{}: gave {}, expected {}; using the default", TargetName(target), method, Describe(got),
           wanted);
}

}  // namespace detail
}  // namespace engine::native
