/*
 * Support for tests that touch global engine state or the environment. BaseTest resets the world
 * before and after each test, points the preferences at a temporary folder and collects log lines
 * of warning level and above; ScopedEnv changes one variable and puts it back in its destructor.
 * Fixtures that override SetUp or TearDown must call the BaseTest versions.
 */
#pragma once
// A clean world and a private preference store for each test, with the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "temp_dir.h"

namespace basetest {

class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    prefsDir_ = MakeTempDir("core-base-prefs");
    engine::Prefs::SetDirectory(prefsDir_);
    engine::log::SetConsoleEnabled(false);
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) warnings_.emplace_back(text);
    });
  }
  void TearDown() override {
    // The sink captures this, so it must go before the fixture does.
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
    engine::World::Reset();
    std::filesystem::remove_all(prefsDir_);
  }

  // Warnings and errors logged so far.
  const std::vector<std::string>& Warnings() const { return warnings_; }
  const std::filesystem::path& PrefsDir() const { return prefsDir_; }

 private:
  std::filesystem::path prefsDir_;
  std::vector<std::string> warnings_;
  int sink_ = 0;
};

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, because setenv may overwrite the memory that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a pointer: the name must outlive this object.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace basetest
