#pragma once
// Plugin: what answers the game's calls into a native class. The bridge maps class names
// ("com.vorlin.plugin.Util") to implementations: the desktop stand-in, a scriptable fake in
// tests, and on a phone the layer that forwards to the real plug-in.
//
// Calls arrive on the main thread and must return at once; a plug-in answers later by sending
// messages (messages.h), which the game receives between frames.
#include "engine/native/boxed.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::native {

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<Boxed> args;
  bool isStatic = false;

  // The argument at `index` if it is a T; null when missing or of another kind.
  template <class T>
  const T* Arg(size_t index) const {
    return index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
  }
  // "com.x.Util.init(<activity>, false)" for log lines.
  std::string Describe() const;
};

class Plugin {
 public:
  virtual ~Plugin() = default;
  // The result (monostate for a void method), or nullopt when the class has no such method.
  // Static "getInstance" answers an InstanceToken, or monostate when the object is missing.
  virtual std::optional<Boxed> Call(const NativeCall& call) = 0;
};

}  // namespace engine::native
