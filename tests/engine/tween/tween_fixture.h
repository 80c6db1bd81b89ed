#pragma once
// Tween tests run at exact frames of 1/30 s against a clean manager, with log lines captured.
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tween_test {

inline constexpr float kFrame = 1.0f / 30.0f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TweenManager::Reset();
    engine::random::Seed(1234);
    engine::log::SetConsoleEnabled(false);
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
    engine::TweenManager::Reset();
  }

  // One frame of game time (scaled by `time_scale`, as the engine would pass it) and real time.
  void Frame(float time_scale = 1) { engine::TweenManager::Update(kFrame * time_scale, kFrame); }
  void Frames(int n, float time_scale = 1) {
    for (int i = 0; i < n; ++i) Frame(time_scale);
  }

  // A float the tests tween, with a count of setter calls.
  engine::Tween TweenValue(float end, float duration) {
    return engine::tween::To<float>([this] { return value; }, [this](float v) { value = v, ++writes; }, end,
                                    duration);
  }

  float value = 0;
  int writes = 0;
  std::vector<std::string> warnings;

 private:
  int sink_ = 0;
};

}  // namespace tween_test
