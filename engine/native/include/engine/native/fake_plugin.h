#pragma once
// FakePlugin: a scriptable plug-in for tests. It records every call it gets (class, method,
// arguments), answers with scripted results, and sends scripted messages, which arrive between
// frames like the real plug-in's.
//
//   auto fake = FakePlugin::InstallFor({"com.vorlin.plugin.Util", "com.vorlin.plugin.AdmobManager"});
//   fake->On("getVersion").Returns(42);
//   fake->On("init", "com.vorlin.plugin.AdmobManager").Sends("AndroidManager", "OnInitAdmob", "ok");
//
// Unscripted methods are void methods that exist, unless the fake is strict; "getInstance"
// gives the class's object unless WithoutInstance() says the plug-in is missing.
#include "engine/native/messages.h"
#include "engine/native/plugin.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::native {

class FakePlugin : public Plugin {
 public:
  class Rule {
   public:
    Rule& Returns(Boxed value);
    Rule& Sends(std::string objectName, std::string method, std::string argument = {});
    // The method does not exist (the bridge logs and gives the default).
    Rule& Missing();

   private:
    friend class FakePlugin;
    std::string className;  // empty: any class
    std::string method;
    Boxed result;
    std::vector<NativeMessage> messages;
    bool missing = false;
  };

  // Registers a new fake for each of the classes; returns it.
  static std::shared_ptr<FakePlugin> InstallFor(std::initializer_list<std::string> classNames);

  // The rule for a method, of one class or of any class; a class's own rule wins.
  Rule& On(std::string method, std::string className = {});
  // Only scripted methods (and "getInstance") exist.
  void SetStrict(bool strict) { strict_ = strict; }
  // "getInstance" gives none, as when the plug-in is not in the build.
  void WithoutInstance() { instance_ = false; }

  std::optional<Boxed> Call(const NativeCall& call) override;

  const std::vector<NativeCall>& Calls() const { return calls_; }
  // The calls of one method, in order (of any class unless one is named).
  std::vector<NativeCall> CallsOf(std::string_view method, std::string_view className = {}) const;
  int CountOf(std::string_view method, std::string_view className = {}) const;
  // "Util.init(<activity>)|AdmobManager.init(<activity>, false)": the calls with the last part of
  // each class name, for one-line expectations.
  std::string Transcript() const;
  void ClearCalls() { calls_.clear(); }

 private:
  const Rule* Find(const NativeCall& call) const;

  std::vector<Rule> rules_;
  std::vector<NativeCall> calls_;
  bool strict_ = false;
  bool instance_ = true;
};

}  // namespace engine::native
