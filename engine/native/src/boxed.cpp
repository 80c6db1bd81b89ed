/*
 * Turns boxed values and whole calls into text for log lines, and turns a JavaObject into the
 * token that stands for it as an argument. A call's text is built from the texts of its arguments.
 */
#include "engine/native/boxed.h"

#include "engine/native/bridge.h"
#include "engine/native/plugin.h"

#include <fmt/format.h>

namespace engine::native {

std::string Describe(const Boxed& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "<none>"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(int64_t l) const { return std::to_string(l) + "L"; }
    std::string operator()(float f) const { return fmt::format("{}f", f); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(ActivityToken) const { return "<activity>"; }
    std::string operator()(const InstanceToken& t) const { return "<" + t.className + ">"; }
  };
  return std::visit(Visitor{}, value);
}

Boxed BoxObject(const JavaObject& object) {
  if (object.IsActivity()) return ActivityToken{};
  if (object.IsNone()) return std::monostate{};
  // Only the class name goes into the token; the object's link to its plug-in stays behind.
  return InstanceToken{object.ClassName()};
}

std::string NativeCall::Describe() const {
  std::string text = className + "." + method + "(";
  // Qualified because the member Describe hides the free one here.
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + native::Describe(args[i]);
  return text + ")";
}

}  // namespace engine::native
