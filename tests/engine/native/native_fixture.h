#pragma once
// A fresh world, bridge and message queue per test, and a recorder of warning and error lines.
#include "engine/log.h"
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

class LogRecorder {
 public:
  LogRecorder() {
    id_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Info) lines.emplace_back(text);
    });
  }
  ~LogRecorder() { engine::log::RemoveSink(id_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  int Count(std::string_view part) const {
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  bool Has(std::string_view part) const { return Count(part) > 0; }
  std::string All() const {
    std::string all;
    for (auto& l : lines) all += l + "\n";
    return all;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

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

  LogRecorder log;
};

}  // namespace nativetest
