#pragma once
// A clean world per test with the tweens stepped in their phase, exact 1/30 s frames, a seeded
// random stream and the log captured; the utilities service is made on demand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/util/util.h"
#include "core/util/util_module.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_module.h"
#include "engine/world.h"

namespace utiltest {

class UtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::TweenManager::Reset();
    engine::InstallTweenPhase();
    engine::Input::Reset();
    engine::Input::Install();
    engine::Time::SetTimeScale(1);
    engine::random::Seed(7);
    RegisterCoreUtilTypes();
    engine::log::SetConsoleEnabled(false);
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) warnings_.emplace_back(text);
    });
  }
  void TearDown() override {
    engine::log::RemoveSink(sink_);
    engine::log::SetConsoleEnabled(true);
    engine::World::Reset();
    engine::TweenManager::Reset();
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
  }

  // A component to start routines on, as a scene step would.
  struct Step : engine::Component {};

  static void Frames(int n) { engine::World::StepFrames(n); }
  // Runs one frame with `work` done in its update phase, where the game's steps make their calls.
  // (Work started between frames belongs to the frame after the next.)
  template <class F>
  static void RunInFrame(F work) {
    const engine::PhaseHandlerId id = engine::World::AddPhaseHandler(engine::Phase::Update, [&work] { work(); });
    engine::World::Step();
    engine::World::RemovePhaseHandler(id);
  }
  // The time scale takes effect from the next frame on.
  static void SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

  static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  }

  // Warnings and errors logged so far.
  const std::vector<std::string>& Warnings() const { return warnings_; }
  bool Logged(std::string_view part) const {
    for (const auto& w : warnings_)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  std::vector<std::string> warnings_;
  int sink_ = 0;
};

}  // namespace utiltest
