#pragma once
// A fresh world per test, a recorder of log lines, a journal that components write their hooks
// into, and a scratch content root for scene files.
#include "engine/component.h"
#include "engine/log.h"
#include "harness/log_recorder.h"
#include "harness/scratch_dir.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace objtest {

// Hooks append "<label>:<hook>" here.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

inline std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

// Takes what the journal holds and empties it.
inline std::string TakeJournal() {
  std::string s = Joined(Journal());
  Journal().clear();
  return s;
}

class Recorder : public engine::Component {
 public:
  std::string label;         // empty: the object's name
  bool recordFrames = true;  // OnUpdate/OnLateUpdate entries
  void Note(std::string_view hook) { Journal().push_back((label.empty() ? Name() : label) + ":" + std::string(hook)); }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    if (recordFrames) Note("update");
  }
  void OnLateUpdate() override {
    if (recordFrames) Note("late");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    Journal().clear();
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
    Journal().clear();
  }

  // A scratch content root; files are written relative to it ("scenes/A.json").
  void UseScratchContent() {
    scratch_.emplace("hp-object-test");
    engine::Resources::SetContentRoots({scratch_->Path()});
  }
  void WriteFile(const std::string& relative, std::string_view text) {
    auto path = *scratch_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  harness::LogRecorder log{engine::LogLevel::Warning, false};
  std::optional<harness::ScratchDir> scratch_;
};

}  // namespace objtest
