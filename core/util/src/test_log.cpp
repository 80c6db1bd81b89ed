/*
 * Logs the object's y position on start, and sets or extends a label's text by handing the whole
 * new string to the label's own SetText.
 */
#include "core/util/test_log.h"

#include "engine/log.h"
#include "engine/transform.h"

void TestLog::OnStart() { engine::Log("{}", transform()->Position().y); }

void TestLog::SetText(const std::string& txt) {
  if (engine::ui::Text* label = log.Get()) label->SetText(txt);
}

void TestLog::AddText(const std::string& txt) {
  if (engine::ui::Text* label = log.Get()) label->SetText(label->text + txt);
}

void TestLog::Reflect(engine::TypeBuilder<TestLog>& t) {
  t.Field("log", &TestLog::log).Method("SetText", &TestLog::SetText).Method("AddText", &TestLog::AddText);
}
