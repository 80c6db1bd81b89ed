#include <gtest/gtest.h>

#include <string>

#include "core/native/push_data.h"

namespace {

using Vorlin::Module::Core::PushData;

// Keys in field order; floats in their shortest form with a decimal point; text escaped as JSON.
TEST(PushData, SavesTheExactJsonText) {
  struct Case {
    PushData data;
    std::string json;
  } cases[] = {
      {{"k", "t", "c", 60, 0, false},
       R"({"key":"k","title":"t","contents":"c","duration":60.0,"renewTime":0.0,"isTest":false})"},
      {{"약 먹을 시간", "\"Doctor\"", "line\nbreak", 0.1f, 86400.5f, true},
       R"({"key":"약 먹을 시간","title":"\"Doctor\"","contents":"line\nbreak",)"
       R"("duration":0.1,"renewTime":86400.5,"isTest":true})"},
      {{"", "", "", -1.25f, 1e10f, false},
       R"({"key":"","title":"","contents":"","duration":-1.25,"renewTime":10000000000.0,"isTest":false})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.data.SaveToJson(), c.json);
}

}  // namespace
