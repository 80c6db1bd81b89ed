/*
 * Lets a test object be the target of native messages and records each one it gets. Register puts
 * the type into the reflection registry, with its receiving methods under the names that messages
 * carry. Each of these methods goes through Note, which stamps the entry with the world's current
 * phase and then runs the optional hook. Journal and hook are static, shared by all instances and
 * kept between tests, so a test has to clear them itself.
 */
#pragma once
// A registered component that writes the plug-in messages it receives into a journal, as
// "<method>(<argument>)@<phase>", so tests can see what arrived, in which order and when.
#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/world.h"

#include <functional>
#include <string>
#include <vector>

namespace nativetest {

class MessageReceiver : public engine::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  // Joins the entries with spaces and empties the journal, so each check sees only what has
  // arrived since the one before. No entries give an empty string.
  static std::string TakeJournal() {
    std::string s;
    for (auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
    Journal().clear();
    return s;
  }
  // Runs inside a receiver, after the entry is written (re-entrant cases).
  static std::function<void(const std::string& method)>& OnReceive() {
    static std::function<void(const std::string&)> hook;
    return hook;
  }

  void OnInitAdmob(std::string arg) { Note("OnInitAdmob", arg); }
  void OnSuccessAddBanner(std::string arg) { Note("OnSuccessAddBanner", arg); }
  void OnFailedAddBanner(std::string arg) { Note("OnFailedAddBanner", arg); }
  void BannerHeight(std::string arg) { Note("BannerHeight", arg); }
  void OpenInterstitial(std::string arg) { Note("OpenInterstitial", arg); }
  void ClosedInterstitial(std::string arg) { Note("ClosedInterstitial", arg); }
  void OnIntroVideoFinished() { Note("OnIntroVideoFinished", ""); }

  static void Reflect(engine::TypeBuilder<MessageReceiver>& t) {
    t.Method("OnInitAdmob", &MessageReceiver::OnInitAdmob)
        .Method("OnSuccessAddBanner", &MessageReceiver::OnSuccessAddBanner)
        .Method("OnFailedAddBanner", &MessageReceiver::OnFailedAddBanner)
        .Method("BannerHeight", &MessageReceiver::BannerHeight)
        .Method("OpenInterstitial", &MessageReceiver::OpenInterstitial)
        .Method("ClosedInterstitial", &MessageReceiver::ClosedInterstitial)
        .Method("OnIntroVideoFinished", &MessageReceiver::OnIntroVideoFinished);
  }
  static void Register() { engine::Registry::Register<MessageReceiver>("NativeTestReceiver"); }

 private:
  void Note(const char* method, const std::string& arg) {
    Journal().push_back(std::string(method) + "(" + arg + ")@" + engine::PhaseName(engine::World::CurrentPhase()));
    // Calling an empty std::function throws, hence the test. The hook may destroy this very
    // receiver, so nothing after it may use the object.
    if (OnReceive()) OnReceive()(method);
  }
};

}  // namespace nativetest
