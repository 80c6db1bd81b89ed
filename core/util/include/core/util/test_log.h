#pragma once
// TestLog: a development aid that shows text on a UI label while the game runs.
#include <functional>
#include <string>

#include "core/persistent_singleton.h"
#include "engine/reflect.h"
#include "engine/ui/text.h"

class TestLog : public PersistentSingleton<TestLog> {
 public:
  engine::Ref<engine::ui::Text> log;
  std::function<bool()> _testFunc;  // a condition; nothing uses it

  // Replace or extend the label's text (nothing without a label).
  void SetText(const std::string& txt);
  void AddText(const std::string& txt);

  static void Reflect(engine::TypeBuilder<TestLog>& t);

 protected:
  void OnStart() override;
};
