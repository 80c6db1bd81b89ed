#pragma once
// A fresh world, bridge and message queue per test, and a recorder of warning and error lines.
#include "engine/log.h"
#include "harness/log_recorder.h"
#include "engine/native/bridge.h"
#include "engine/native/messages.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace nativetest {

inline constexpr const char* kUtil = "com.vorlin.plugin.Util";
inline constexpr const char* kAds = "com.vorlin.plugin.AdmobManager";

class NativeTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }
  static void Fresh() {
    engine::World::Reset();
    engine::native::Bridge::Clear();
    engine::native::NativeMessages::Clear();
    engine::native::NativeMessages::SetObserver(nullptr);
  }

  harness::LogRecorder log{engine::LogLevel::Info, false};
};

}  // namespace nativetest
