#pragma once
// PushData: a local notification as the plug-in's "setLocalPush" takes it, one JSON text with
// the keys in field order.
#include <string>

namespace Vorlin::Module::Core {

struct PushData {
  std::string key;
  std::string title;
  std::string contents;
  float duration = 0;
  float renewTime = 0;
  bool isTest = false;

  PushData() = default;
  PushData(std::string key, std::string title, std::string contents, float duration, float renewTime,
           bool isTest);

  // {"key":"k","title":"t","contents":"c","duration":60.0,"renewTime":0.0,"isTest":false}
  std::string SaveToJson() const;

  static void JsonFields(auto& r, auto& f) {
    f("key", r.key);
    f("title", r.title);
    f("contents", r.contents);
    f("duration", r.duration);
    f("renewTime", r.renewTime);
    f("isTest", r.isTest);
  }
};

}  // namespace Vorlin::Module::Core
