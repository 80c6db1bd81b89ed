/*
 * Plays a scripted native plugin and records the calls it gets. On finds or creates a rule for a
 * method, and the chained Rule setters say what it returns, which messages it sends or that the
 * method is missing. Call records first, then follows the rule that Find picks, and falls back to
 * defaults when there is none. CallsOf, CountOf and Transcript read the record back.
 */
#include "engine/native/fake_plugin.h"

#include "engine/native/bridge.h"

namespace engine::native {

FakePlugin::Rule& FakePlugin::Rule::Returns(Boxed value) {
  result = std::move(value);
  return *this;
}

// Adds to the rule's messages, so repeated use sends several in that order, whereas a second
// Returns replaces the first result.
FakePlugin::Rule& FakePlugin::Rule::Sends(std::string objectName, std::string methodName, std::string argument) {
  messages.push_back({std::move(objectName), std::move(methodName), std::move(argument)});
  return *this;
}

FakePlugin::Rule& FakePlugin::Rule::Missing() {
  missing = true;
  return *this;
}

std::shared_ptr<FakePlugin> FakePlugin::InstallFor(std::initializer_list<std::string> classNames) {
  auto fake = std::make_shared<FakePlugin>();
  for (const std::string& name : classNames) Bridge::Register(name, fake);
  return fake;
}

// The same method and class give back the existing rule, so a later On extends it instead of
// adding a rival.
FakePlugin::Rule& FakePlugin::On(std::string method, std::string className) {
  for (Rule& r : rules_)
    if (r.method == method && r.className == className) return r;
  Rule& rule = rules_.emplace_back();
  rule.method = std::move(method);
  rule.className = std::move(className);
  return rule;
}

// A rule for the exact class beats one with an empty class name, whichever was added first; that
// is why the loop goes on after noting anyClass.
const FakePlugin::Rule* FakePlugin::Find(const NativeCall& call) const {
  const Rule* anyClass = nullptr;
  for (const Rule& r : rules_) {
    if (r.method != call.method) continue;
    if (r.className == call.className) return &r;
    if (r.className.empty()) anyClass = &r;
  }
  return anyClass;
}

std::optional<Boxed> FakePlugin::Call(const NativeCall& call) {
  calls_.push_back(call);
  const Rule* rule = Find(call);
  if (rule) {
    // A missing method sends none of its rule's messages, though the call has been recorded.
    if (rule->missing) return std::nullopt;
    // The messages are queued, not delivered here, so the caller has the result before a receiver
    // hears of them. They are copied because the rule answers later calls too.
    for (const NativeMessage& m : rule->messages) NativeMessages::Send(m.objectName, m.method, m.argument);
    return rule->result;
  }
  // Comes before the strict_ test, so a strict fake still hands out instances without a rule. With
  // instance_ off the answer is an empty value, not a missing method.
  if (call.isStatic && call.method == "getInstance") {
    if (!instance_) return Boxed{};
    return Boxed{InstanceToken{call.className}};
  }
  if (strict_) return std::nullopt;
  return Boxed{};
}

// An empty className matches calls to any class; the copies keep the order of the calls.
std::vector<NativeCall> FakePlugin::CallsOf(std::string_view method, std::string_view className) const {
  std::vector<NativeCall> out;
  for (const NativeCall& c : calls_)
    if (c.method == method && (className.empty() || c.className == className)) out.push_back(c);
  return out;
}

int FakePlugin::CountOf(std::string_view method, std::string_view className) const {
  return int(CallsOf(method, className).size());
}

std::string FakePlugin::Transcript() const {
  std::string out;
  for (const NativeCall& c : calls_) {
    NativeCall shortName = c;
    // Keeps what follows the last dot: "a.b.Util" is written as "Util", and a name without a dot
    // stays whole.
    if (size_t dot = c.className.rfind('.'); dot != std::string::npos) shortName.className = c.className.substr(dot + 1);
    out += (out.empty() ? "" : "|") + shortName.Describe();
  }
  return out;
}

}  // namespace engine::native
